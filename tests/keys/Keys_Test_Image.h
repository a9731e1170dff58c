#pragma once
// A small image holding whole blocks given as bytes, indexed without a file, and the helpers
// the key, menu and protection tests share: random blocks, the English translator, and the
// check that a load and store without edits moves only a page's own bytes.

#include "image/Data_File_Read_Write.h"
#include "image/Memory_Map.h"
#include "tests/common/Test_Run_Folder.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSet>
#include <QTranslator>
#include <memory>

struct Keys_Test_Image
{
    DATA_FILE_READ_WRITE Image{QString()};

    // Each block as one record; lower_case writes its digits in lower case, as another tool might.
    void Set(const Memory_Block &block, const QByteArray &bytes, bool lower_case = false)
    {
        QString digits = QString::fromLatin1(bytes.toHex());
        if (!lower_case)
            digits = digits.toUpper();
        const QString line = QStringLiteral("%1%2%3\n")
                                 .arg(block.Addr, 8, 16, QLatin1Char('0'))
                                 .arg(bytes.size(), 4, 16, QLatin1Char('0'))
                                 .toUpper()
                                 .arg(digits);
        Records.insert(block.Addr, line);
        Image.Ram_Data.clear();
        for (const QString &record : std::as_const(Records))
            Image.Ram_Data += record;
        Image.Addr_Index.clear();
        Ensure_Addr_Index_Ready(&Image);
    }
    QByteArray Get(const Memory_Block &block) { return Read_Bytes_From_Ram_File(&Image, block.Addr, block.Len); }
    QString Get_Text(const Memory_Block &block) { return Read_String_From_Ram_File(&Image, block.Addr, block.Len); }

    static QByteArray Random_Bytes(int count, quint32 seed)
    {
        QRandomGenerator random(seed);
        QByteArray bytes(count, 0);
        for (char &b : bytes)
            b = char(random.bounded(256));
        return bytes;
    }

private:
    QMap<int, QString> Records;  // by address, so the lines stand in address order
};

// The program's English texts for the time of a test.
struct English_Texts
{
    QTranslator Translator;
    bool Loaded = false;
    English_Texts()
    {
        Loaded = Translator.load(Test_Run_Folder::Run_Dir() + QStringLiteral("/Config/English.qm"));
        QCoreApplication::installTranslator(&Translator);
    }
    ~English_Texts() { QCoreApplication::removeTranslator(&Translator); }
};

// The offsets of a block whose bytes differ between two copies.
inline QSet<int> Changed_Offsets(const QByteArray &before, const QByteArray &after)
{
    QSet<int> changed;
    for (int i = 0; i < qMax(before.size(), after.size()); ++i)
        if (i >= before.size() || i >= after.size() || before[i] != after[i])
            changed.insert(i);
    return changed;
}
