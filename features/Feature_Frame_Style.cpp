#include "features/Feature_Frame_Style.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace
{
const char kFrame_Style[] =
    "QLabel[frameRole=\"title\"] {font: bold 14pt \"微软雅黑\"; color: rgb(255, 255, 255);"
    " background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, stop:0.0113636 rgba(248, 255, 255, 255),"
    " stop:0.5 rgba(85, 0, 180, 255), stop:1 rgba(255, 255, 255, 255));}"
    "QLabel[frameRole=\"section\"] {font-size: 12pt; padding: 2px; color: rgb(255, 255, 255);"
    " background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, stop:0 rgba(85, 0, 180, 255),"
    " stop:1 rgba(255, 255, 255, 255));}"
    "QLabel[frameRole=\"subsection\"] {font-size: 11pt; padding: 2px; color: rgb(255, 255, 255);"
    " background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, stop:0 rgba(85, 0, 180, 180),"
    " stop:1 rgba(255, 255, 255, 180));}"
    "QLabel[frameRole=\"row\"] {font: 11pt \"Microsoft YaHei\"; color: rgb(56, 245, 250);"
    " background-color: rgba(76, 76, 76, 255);}"
    "QLabel[frameRole=\"blank\"] {background: transparent;}"
    "QComboBox[frameRole=\"field\"], QLineEdit[frameRole=\"field\"] {font: 11pt \"Microsoft YaHei\";"
    " color: rgb(0, 0, 0); background-color: rgb(255, 255, 255); border: none;}"
    "QComboBox[frameRole=\"field\"]:disabled, QLineEdit[frameRole=\"field\"]:disabled {color: rgb(150, 150, 150);"
    " background-color: rgb(235, 235, 235);}"
    "QLineEdit[frameRole=\"preset\"] {font: bold 10pt \"Segoe UI\"; color: rgb(0, 0, 0);"
    " background-color: rgb(255, 255, 255); border: none;}"
    "QCheckBox[frameRole=\"check\"] {font-size: 9pt;}";

const char kScroll_Style[] =
    "QScrollBar:vertical {width: 12px; background: transparent; margin: 0px;}"
    "QScrollBar:horizontal {height: 12px; background: transparent; margin: 0px;}"
    "QScrollBar::handle:vertical {background: rgba(200, 200, 200, 255); width: 8px; min-height: 60px;"
    " border-radius: 4px; margin: 0px 2px;}"
    "QScrollBar::handle:horizontal {background: rgba(200, 200, 200, 255); height: 8px; min-width: 60px;"
    " border-radius: 4px; margin: 2px 0px;}"
    "QScrollBar::handle:hover, QScrollBar::handle:pressed {background: rgb(0, 0, 0);}"
    "QScrollBar::add-line, QScrollBar::sub-line {width: 0px; height: 0px; border: none; background: none;}"
    "QScrollBar::add-page, QScrollBar::sub-page {background: transparent;}";
}  // namespace

void Apply_Feature_Frame_Style(QWidget *page)
{
    if (page)
        page->setStyleSheet(QString::fromUtf8(kFrame_Style));
}

void Style_Feature_Scroll_Bars(QScrollArea *area)
{
    if (!area)
        return;
    area->verticalScrollBar()->setStyleSheet(QString::fromLatin1(kScroll_Style));
    area->horizontalScrollBar()->setStyleSheet(QString::fromLatin1(kScroll_Style));
}
