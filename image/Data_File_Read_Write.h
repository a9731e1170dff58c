#pragma once
// The tool's image of the radio's configuration memory: the whole data-file text held in
// memory, indexed by absolute radio-memory address. Pages read and patch blocks as hex text
// through it; only the image itself ever creates a record.

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

struct Addr_Index_Entry
{
    qint32 Start_Addr = 0;   // start address of the record
    qint32 Line_Offset = 0;  // character offset of the record's line in Ram_Data
};

// What a load found wrong with a data file. A damaged file still loads (the user may go on),
// but the user is told what the file lacked.
struct Data_File_Damage
{
    int Skipped_Lines = 0;    // lines that are not record lines (blank lines aside)
    int Damaged_Records = 0;  // records whose data do not match their count or are not hex
    // The address ranges [first, last] the file's own records carry, merged and ascending.
    QVector<QPair<qint64, qint64>> Covered;

    // The parts of [start, stop] that no record of the file carries.
    QVector<QPair<qint64, qint64>> Uncovered(qint64 start, qint64 stop) const;
};

class DATA_FILE_READ_WRITE
{
public:
    explicit DATA_FILE_READ_WRITE(const QString &path);

    QString Current_File_Name;
    QString Ram_Data;
    QVector<Addr_Index_Entry> Addr_Index;
    Data_File_Damage Load_Damage;  // of the last file loaded
    // Writes that did not land whole, counted over the image's life: in-place writes refused
    // (text that is not hex, a byte no record covers, no usable index) and block views written
    // back with a field beyond what the image holds (Write_Block_View). Whoever runs a store
    // compares the count before and after it to learn whether all the store wrote landed.
    int Refused_Writes = 0;

    // Load a data file into the image (replaces everything); migrates to layout version 2.
    // Data pairs that are not hex digits are taken as FF (and counted in Load_Damage).
    bool Read_All_File_Data_To_Ram(const QString &path);

    // Overwrite bytes in place inside existing records; true only if every byte landed.
    // A text that holds anything but hex digits is refused whole. Every refusal is counted.
    bool Write_String_To_Ram_File(int addr, const QString &hex);

    // Replace whatever covers [addr, addr + bytes.size()) by one new record.
    bool Write_Block_To_Ram(int addr, const QByteArray &bytes);

    void Build_Addr_Index();
    int Find_Addr_Record(int addr) const;
    bool Has_Record_At(int addr) const;

    // Layout version 2 (its header is Memory_Map::Layout_Header) and its migration.
    quint16 Get_Ram_Layout_Version();
    bool NormalizeRamToLayoutV2();
    bool migrate_v1_ch_link_bitmaps_to_v2(const QByteArray &zoneWords, const QByteArray &scanWords);
    void Ensure_Scan_Edge_Block();
    static QByteArray Make_Default_Scan_Edge_Block();

    static QString Bytes_To_Hex_String(const QByteArray &bytes);
    static void Warn_Addr_Index_Unavailable(const char *operation);
};

bool Ensure_Addr_Index_Ready(DATA_FILE_READ_WRITE *image);
QString Read_String_From_Ram_File(DATA_FILE_READ_WRITE *image, int addr, int count);
QByteArray Read_Bytes_From_Ram_File(DATA_FILE_READ_WRITE *image, int addr, int count);
bool Write_All_Ram_Data_to_File(DATA_FILE_READ_WRITE *image, const QString &path);
