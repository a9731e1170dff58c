#pragma once
// The feature pages in the settings frame's look (widgets/Settings_Frame.h): a form marks each
// widget with its role in the dynamic property "frameRole" (title, section, subsection, row,
// field, preset, check, note, blank), and one walk over the page gives each its sheet and font.

class QWidget;

void Apply_Feature_Frame_Style(QWidget *page);
