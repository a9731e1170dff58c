#pragma once
// The look of the settings frame the feature pages share: title bar, section headings, row
// captions and plain white editors. A form marks each widget with its role in the dynamic
// property "frameRole" (title, section, subsection, row, field, preset, check, blank); one
// style sheet on the page dresses them all.

class QScrollArea;
class QWidget;

void Apply_Feature_Frame_Style(QWidget *page);
// Thin scroll bars without arrows: transparent track, grey rounded handle, black while used.
void Style_Feature_Scroll_Bars(QScrollArea *area);
