#pragma once
// Files dropped on a window are taken as a link where the source offers one, else as a copy.

class QDropEvent;

void Accept_Link_Or_Copy_Drop(QDropEvent *event);
