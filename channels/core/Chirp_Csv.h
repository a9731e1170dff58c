#pragma once
// Exchange of memory channels with CHIRP CSV files: the field conversions shared by export and
// import, the writing and splitting of CSV lines, and the model that maps between CSV rows and
// the values of a channel table row. No widgets: the channel page gathers and applies the cell
// values, everything about the file format lives here.
//
// File format as written: UTF-8 without a byte-order mark, CR LF after every line on every
// system, a header of the 21 CHIRP column names, one line of 21 fields per channel; a field is
// quoted only when it holds a comma, a double quote, CR or LF, with inner quotes doubled.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct Channel_Config;
struct Channel_Item_Lists;
class QIODevice;

// One memory channel in the terms of the channel table. Settings shown from translated item
// lists are held by their position in the list, so the model does not depend on the language;
// -1 means "not in the list" on export and "leave the new-channel default" on import. An empty
// text on import likewise means "leave the default".
struct Chirp_Csv_Channel
{
    int Location = -1;          // channel number, the table row
    QString Name;
    QString Rx_Freq;            // MHz text with six decimals
    QString Tx_Freq;            // used for split channels
    QString Offset;             // MHz text with six decimals
    int Offset_Mode = -1;       // 0 none, 1 minus, 2 plus, 3 split
    int Rx_Only = -1;           // 0 transmits, 1 receive only
    QString Channel_Mode;       // "FM", "FM-N", "AM", "AM-N" (the page maps its list by position)
    QString Step;               // "2.5k" .. "100k"
    int Power = -1;             // 0 low, 1 medium, 2 high
    int Scan_Mark = -1;         // 0 off, 1 skip, 2 priority
    int Squelch_Type = -1;      // 0 carrier, 1 CTCSS/DCS, 2.. signalling variants
    int Tone_Encode_Type = -1;  // 0 off, 1 CTCSS, 2 DCS
    int Tone_Decode_Type = -1;  // 0 off, 1 CTCSS, 2 DCS, 3 reverse CTCSS, 4 reverse DCS
    QString Encode_Tone;        // "88.5" or "023"
    QString Decode_Tone;
    int Dcs_Polarity = -1;      // 0 NN, 1 NR, 2 RN, 3 RR
};

// The seven CHIRP tone columns of one channel.
struct Chirp_Tone_Fields
{
    QString Tone;
    QString rToneFreq;
    QString cToneFreq;
    QString DtcsCode;
    QString DtcsPolarity;
    QString RxDtcsCode;
    QString CrossMode;
};

// What an import may put into the table: the number of memory channels, the tones the radio
// knows, and its receive range and transmit bands. A line outside them is skipped rather than
// changed into a channel nobody asked for.
struct Chirp_Csv_Limits
{
    int Channel_Count = 0;
    QStringList Ctcss_Tones;
    QStringList Dcs_Codes;
    qint64 Rx_Low = 1;                         // Hz, both ends included
    qint64 Rx_High = 0x7FFFFFFF;
    QList<QPair<qint64, qint64>> Tx_Bands;     // Hz; empty: any frequency the receive range allows

    static Chirp_Csv_Limits From_Item_Lists(const Channel_Item_Lists &lists, int channelCount);
    void Set_Frequency_Limits(const Channel_Config &config);
};

// Result of reading a file: the channels to import, one per Location in ascending order (a
// later line for the same Location replaces the earlier one), and the count of lines that were
// not imported (unusable, replaced by a later line, or a "#" comment line).
struct Chirp_Csv_Import
{
    QList<Chirp_Csv_Channel> Channels;
    int Skipped = 0;
};

// What an import reports to the user.
struct Chirp_Csv_Import_Counts
{
    int Imported = 0;  // channels written into the table
    int Skipped = 0;   // data lines not imported
};

enum class Chirp_Csv_Status
{
    Ok,
    Bad_Header,  // the first line is not a CHIRP header
};

// ---- Field conversions --------------------------------------------------------------------

QString Csv_Quote_Field(const QString &text);
QString Csv_Step_Text(const QString &stepText, const QString &modeText);
Chirp_Tone_Fields Csv_Tone_Fields(const Chirp_Csv_Channel &channel);
void Csv_Tone_Defaults(Chirp_Tone_Fields &fields);

// A frequency text (MHz, any number of decimals, the seventh and later dropped) as whole Hz;
// false when it is not a plain decimal number or does not fit 32 bits.
bool Chirp_Mhz_To_Hz(const QString &text, qint32 &hz);
// Whole Hz as MHz with six decimals ("145.500000", "0.600000").
QString Chirp_Hz_To_Mhz(qint64 hz);

// The CSV view of one channel table row (cell texts by column, as the page shows them).
Chirp_Csv_Channel Chirp_Channel_From_Cells(const QStringList &cells, int location,
                                           const Channel_Item_Lists &lists);
// The canonical mode name of a position in the channel-mode list, and back (-1: none).
QString Chirp_Mode_Name(int position);
int Chirp_Mode_Position(const QString &name);

// ---- Lines --------------------------------------------------------------------------------

QString Chirp_Csv_Header();                    // the 21 names, comma-separated
QStringList Chirp_Csv_Header_Names();
QStringList Chirp_Csv_Row_Fields(const Chirp_Csv_Channel &channel);  // the 21 fields of a line
QByteArray Chirp_Csv_Line(const QStringList &fields);                // quoted, joined, CR LF, UTF-8
QByteArray Chirp_Csv_Export_Text(const QList<Chirp_Csv_Channel> &channels);

// Fields of one line. A field that starts with a double quote is quoted: inside it commas are
// data and a doubled quote is one quote. Every field is trimmed of white space.
QStringList Csv_Split_Line(const QString &line);
// The records of a whole text: like Csv_Split_Line, and a line break inside quotes is data.
// CR LF, LF and CR end a record; blank lines give a record of one empty field.
QList<QStringList> Csv_Split_Records(const QString &text);

// ---- Import model -------------------------------------------------------------------------

// One data record (fields by header name) to channel values; false when the line is unusable:
// Location not a channel number below the limit, Frequency or Offset not a number, Frequency
// outside the receive range (0, CHIRP's empty memory, included), a split transmit frequency
// outside the transmit bands, Duplex not one of empty, "+", "-", "split", "off", or a tone the
// radio does not know. "+" or "-" without an offset means simplex.
bool Chirp_Csv_Channel_From_Record(const QStringList &header, const QStringList &record,
                                   const Chirp_Csv_Limits &limits, Chirp_Csv_Channel &channel);

// The radio's power level (0 low, 1 medium, 2 high) nearest to a CHIRP power field: a label
// ("Low", "Mid", "High" and their variants) or watts ("5W", "0.5 W", "500mW"); -1 when the field
// says neither.
int Chirp_Power_Level(const QString &field);

// Reads a whole file: checks the header (it must name Location and Frequency; other columns
// are optional), converts every data line, counts what is skipped. A line that begins with "#"
// is a comment, as CHIRP writes them, before the header or between rows: it is passed over and
// counted with the skipped lines. The file is read record by
// record, so memory holds only the channels kept, however long the file.
Chirp_Csv_Status Chirp_Csv_Parse(QIODevice &file, const Chirp_Csv_Limits &limits, Chirp_Csv_Import &result);
Chirp_Csv_Status Chirp_Csv_Parse(const QByteArray &data, const Chirp_Csv_Limits &limits,
                                 Chirp_Csv_Import &result);
