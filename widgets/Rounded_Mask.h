#pragma once
class QWidget;
// Gives a frameless dialog corners rounded by 4 px, at its current size.
void Set_Rounded_Mask(QWidget *widget);
