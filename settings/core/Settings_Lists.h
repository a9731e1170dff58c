#pragma once
// Item lists of settings pages, built in code in the current language: each list names the
// combo boxes it fills. Texts pass through the translator in the page's own context.

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <initializer_list>

struct Combo_List
{
    QStringList Widgets;  // object names of the combo boxes filled with Items
    QStringList Items;
};

// Each text translated in the context.
QStringList Tr_Items(const char *context, std::initializer_list<const char *> texts);
// A translated template ("%1秒") filled with each number.
QStringList Tr_Numbers(const char *context, const char *pattern, std::initializer_list<int> numbers);
QStringList Tr_Number_Range(const char *context, const char *pattern, int first, int last, int step = 1);
// Texts made in code ("0" .. "31", "50ms"), each passed through the translator in the context
// like every other item.
QStringList Tr_Texts(const char *context, const QStringList &texts);
