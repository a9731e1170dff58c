/*
 * Converts between channel-table rows and CHIRP-style CSV. Export turns cells into a
 * Chirp_Csv_Channel, maps its offset mode, mode, step, power and tones onto CHIRP columns through
 * lookup tables, and writes quoted UTF-8 lines ending in CR LF. Import streams a device through a
 * UTF-8 decoder into a character-by-character CSV state machine. The first record is taken as the
 * header, and each later record is converted by column name and checked against Chirp_Csv_Limits.
 * The last valid line for each Location is kept, and rejected lines, replaced duplicates and
 * comment lines are all counted as skipped.
 */
#include "channels/core/Chirp_Csv.h"

#include <QBuffer>
#include <QIODevice>
#include <QMap>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

#include "channels/core/Channel_Config.h"
#include "channels/core/Channel_Item_Lists.h"
#include "image/Name_Text.h"

#include "image/Freq_Text.h"

namespace
{
// The export's column order. Chirp_Csv_Row_Fields fills the first sixteen columns, up to Power,
// and pads the rest with empty fields.
const char *const Header_Names[] = {
    "Location", "Name",   "Frequency",    "Duplex",    "Offset",   "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode", "TStep",
    "Skip",     "Power",  "Comment",      "URCALL",    "RPT1CALL", "RPT2CALL", "DVCODE",
};
constexpr int Header_Count = int(sizeof(Header_Names) / sizeof(Header_Names[0]));
// A file is taken for a CHIRP file when its header names these columns; like CHIRP, the import
// gives every other column its default.
const char *const Required_Header_Names[] = {"Location", "Frequency"};

// The radio's power levels in watts, low to high, as the export writes them.
constexpr double Power_Level_Watts[] = {5.0, 10.0, 15.0};

// Indexed by the table's polarity position, both on export and on import.
const char *const Polarity_Texts[] = {"NN", "NR", "RN", "RR"};

// The channel modes in the order of the page's mode list.
const char *const Mode_Names[] = {"FM", "FM-N", "AM", "AM-N"};
// Must equal the number of entries in Mode_Names; both name lookups stop at this count.
constexpr int Mode_Name_Count = 4;

// Export of the step: the CHIRP step of each table step (CHIRP knows neither 3.125 nor 8.33).
struct Step_Out
{
    const char *Step;
    const char *TStep;
};
// Matched by exact text. A step found in no entry falls to the mode default in Csv_Step_Text.
const Step_Out Step_Out_Table[] = {
    {"2.5k", "2.50"},  {"3.125K", "2.50"}, {"5k", "5.00"},   {"6.25k", "6.25"},
    {"8.33k", "9.00"}, {"10k", "10.00"},   {"12.5k", "12.50"}, {"15k", "15.00"},
    {"20k", "20.00"},  {"25k", "25.00"},   {"50k", "50.00"},  {"100k", "100.00"},
};

// Import of the step: the table step for a CHIRP step, by channel mode.
struct Step_In
{
    const char *TStep;
    const char *Am;
    const char *Am_N;
    const char *Other;
};
// The column is chosen by the imported mode. For example, "9.00" gives "8.33k" for AM and AM-N but
// "10k" for FM. A TStep listed in no entry leaves the channel's step at its default.
const Step_In Step_In_Table[] = {
    {"1.00", "25k", "8.33k", "2.5k"},     {"2.50", "25k", "8.33k", "2.5k"},
    {"5.00", "25k", "8.33k", "5k"},       {"6.25", "25k", "8.33k", "6.25k"},
    {"9.00", "8.33k", "8.33k", "10k"},    {"10.00", "25k", "8.33k", "10k"},
    {"12.50", "25k", "8.33k", "12.5k"},   {"15.00", "25k", "8.33k", "15k"},
    {"20.00", "25k", "8.33k", "20k"},     {"25.00", "25k", "25k", "25k"},
    {"30.00", "25k", "8.33k", "25k"},     {"50.00", "50k", "50k", "50k"},
    {"100.00", "100k", "100k", "100k"},   {"200.00", "100k", "100k", "100k"},
};

// Import of the tone columns. Which tone value goes into each tone cell:
enum Tone_Source { None, R_Tone, C_Tone, Dtcs, Rx_Dtcs };
struct Tone_In
{
    const char *Tone;
    const char *Cross_Mode;  // nullptr: any
    int Encode_Type;         // -1: leave the default
    int Decode_Type;
    Tone_Source Encode_Tone;
    Tone_Source Decode_Tone;
};
// Cross_Mode is compared for equality, not by prefix, so "Tone->" matches only that exact text.
// The types mirror the tests of Csv_Tone_Fields: for example, a "DTCS-R" line imports as encode 0,
// decode 4 and exports back as DTCS-R.
const Tone_In Tone_In_Table[] = {
    {"Tone", nullptr, 1, 0, R_Tone, None},
    {"TSQL", nullptr, 1, 1, C_Tone, C_Tone},
    {"DTCS", nullptr, 2, 2, Dtcs, Dtcs},
    {"DTCS-R", nullptr, 0, 4, None, Dtcs},
    {"TSQL-R", nullptr, 0, 3, None, C_Tone},
    {"Cross", "Tone->Tone", 1, 1, R_Tone, C_Tone},
    {"Cross", "Tone->DTCS", 1, 2, R_Tone, Rx_Dtcs},
    {"Cross", "Tone->", 1, 0, R_Tone, None},
    {"Cross", "DTCS->Tone", 2, 1, Dtcs, C_Tone},
    {"Cross", "DTCS->DTCS", 2, 2, Dtcs, Rx_Dtcs},
    {"Cross", "DTCS->", 2, 0, Dtcs, None},
    {"Cross", "->Tone", 0, 1, None, C_Tone},
    {"Cross", "->DTCS", 0, 2, None, Rx_Dtcs},
};

// A CTCSS tone gets ".0" when it has no point after its first character ("100" -> "100.0").
QString Complete_Ctcss(const QString &tone)
{
    // An empty tone stays empty, so Csv_Tone_Defaults can still fill it in.
    if (tone.isEmpty() || tone.indexOf(QLatin1Char('.'), 1) >= 0)
        return tone;
    return tone + QStringLiteral(".0");
}

// A DCS code shorter than three characters gets one leading "0" ("23" -> "023").
QString Complete_Dcs(const QString &code)
{
    // Only one zero is added: "7" becomes "07".
    if (code.isEmpty() || code.size() >= 3)
        return code;
    return QLatin1Char('0') + code;
}

// The parser behind Csv_Split_Line, Csv_Split_Records and the file import: characters go in
// piece by piece, whole records come out, so a file is never held whole.
class Csv_Record_Reader
{
public:
    // With lineBreaksEndRecords false, CR and LF are field data and the whole text forms one
    // record.
    explicit Csv_Record_Reader(bool lineBreaksEndRecords, bool skipCommentLines = false)
        : Line_Breaks_End_Records(lineBreaksEndRecords), Skip_Comment_Lines(skipCommentLines)
    {
    }

    // Lines that began with "#" and were passed over (only when comment lines are skipped).
    int Comment_Lines() const { return Comments; }

    // All parser state survives between calls. A quoted field, a pending quote or a CR LF cut in
    // two by a piece boundary therefore continues in the next call. Each delivered record holds
    // trimmed fields.
    template <typename Deliver>
    void Feed(QStringView text, Deliver deliver)
    {
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = text[i];
            // A CR ends its record at once, and only the LF directly after it is dropped. So CR
            // LF, a lone CR and a lone LF each end exactly one record, and a blank line delivers a
            // single empty field.
            if (After_Cr) {
                After_Cr = false;
                if (c == QLatin1Char('\n'))
                    continue;  // the LF of a CR LF
            }
            if (In_Comment) {
                // A comment runs to the end of its line; quotes and commas in it mean nothing.
                if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                    In_Comment = false;
                    After_Cr = c == QLatin1Char('\r');
                }
                continue;
            }
            // A "#" counts only as the very first character of a record. Because leading spaces
            // are appended to Field, "  #x" is data.
            if (Skip_Comment_Lines && c == QLatin1Char('#') && At_Record_Start()) {
                In_Comment = true;
                ++Comments;
                continue;
            }
            // The meaning of a quote inside quotes waits for the next character, which may arrive
            // in the next piece.
            if (Pending_Quote) {
                // A quote just seen inside quotes: doubled it is data, else it closed them.
                Pending_Quote = false;
                if (c == QLatin1Char('"')) {
                    Field.append(c);
                    continue;
                }
                // After the closing quote the character falls through to unquoted handling: a
                // comma ends the field, and other text is appended. Quoted stays set, so a later
                // quote is data.
                In_Quotes = false;
            }
            if (In_Quotes) {
                if (c == QLatin1Char('"'))
                    Pending_Quote = true;
                else
                    Field.append(c);
                continue;
            }
            // With 'a""b' the first quote is appended and the second skipped, giving a"b.
            if (Skip_Quote) {
                Skip_Quote = false;
                if (c == QLatin1Char('"'))
                    continue;  // the second of a doubled quote in an unquoted field
            }
            if (c == QLatin1Char('"')) {
                // Quoted is checked so that a quote after a closing quote is not taken as a new
                // opening.
                if (!Quoted && Field.trimmed().isEmpty()) {
                    // Opening quote; white space before it is not part of the field.
                    Field.clear();
                    In_Quotes = Quoted = true;
                } else {
                    // A quote inside an unquoted field, or after a closing quote: data. A doubled
                    // one stands for one quote.
                    Field.append(c);
                    Skip_Quote = true;
                }
            } else if (c == QLatin1Char(',')) {
                End_Field();
            } else if (Line_Breaks_End_Records && (c == QLatin1Char('\r') || c == QLatin1Char('\n'))) {
                End_Field();
                deliver(Fields);
                Fields.clear();
                // Lets Finish tell a text that ended with a line break from an empty text. An
                // empty text still delivers one record with one empty field.
                Records_Emitted = true;
                After_Cr = c == QLatin1Char('\r');
            } else {
                Field.append(c);
            }
        }
    }

    // The last record, unless the text ended with the line break of the one before.
    template <typename Deliver>
    void Finish(Deliver deliver)
    {
        // A quote still pending at the end closed its field. A field whose quotes never closed
        // keeps what it gathered.
        if (Pending_Quote) {
            Pending_Quote = false;
            In_Quotes = false;
        }
        // The final record is dropped only when nothing, not even an opening quote, followed the
        // last line break.
        const bool afterLineBreak = Line_Breaks_End_Records && Records_Emitted && Fields.isEmpty()
                                    && Field.isEmpty() && !Quoted;
        if (!afterLineBreak) {
            End_Field();
            deliver(Fields);
            Fields.clear();
        }
    }

private:
    bool At_Record_Start() const
    {
        return Fields.isEmpty() && Field.isEmpty() && !Quoted && !In_Quotes && !Pending_Quote && !Skip_Quote;
    }

    // Trimming applies to quoted fields too, so spaces inside quotes at either end are lost.
    void End_Field()
    {
        Fields.append(Field.trimmed());
        Field.clear();
        Quoted = false;
        Skip_Quote = false;
    }

    const bool Line_Breaks_End_Records;
    const bool Skip_Comment_Lines;
    QStringList Fields;
    QString Field;
    bool In_Quotes = false;
    bool Quoted = false;         // the current field began with a quote
    bool Pending_Quote = false;  // a quote inside quotes, not yet known to be doubled
    bool Skip_Quote = false;     // a quote in an unquoted field, its double to be skipped
    bool After_Cr = false;
    bool Records_Emitted = false;
    bool In_Comment = false;
    int Comments = 0;
};

QList<QStringList> Split(const QString &text, bool lineBreaksEndRecords)
{
    QList<QStringList> records;
    Csv_Record_Reader reader(lineBreaksEndRecords);
    auto collect = [&records](const QStringList &fields) { records.append(fields); };
    reader.Feed(text, collect);
    reader.Finish(collect);
    return records;
}

// Exact, case-sensitive match; the first column of that name wins; -1 when the header lacks it.
int Index_Of(const QStringList &header, const char *name)
{
    return header.indexOf(QLatin1String(name));
}
}  // namespace

// ---- Lists and cells -------------------------------------------------------------------------

Chirp_Csv_Limits Chirp_Csv_Limits::From_Item_Lists(const Channel_Item_Lists &lists, int channelCount)
{
    // The frequency limits are not set here; they come from Set_Frequency_Limits.
    Chirp_Csv_Limits limits;
    limits.Channel_Count = channelCount;
    limits.Ctcss_Tones = lists.Ctcss_Tone_List;
    limits.Dcs_Codes = lists.Dcs_Code_List;
    return limits;
}

void Chirp_Csv_Limits::Set_Frequency_Limits(const Channel_Config &config)
{
    Rx_Low = config.FREQ_LIMIT_LEFT;
    Rx_High = config.FREQ_LIMIT_RIGHT;
    // Tx_Bands is read only for split lines on import; an empty list skips that check.
    Tx_Bands = {{config.FREQ_TX_LIMIT_LEFT_1, config.FREQ_TX_LIMIT_RIGHT_1},
                {config.FREQ_TX_LIMIT_LEFT_2, config.FREQ_TX_LIMIT_RIGHT_2}};
}

// Words are matched by prefix first, so "low", "medium" and "maximum" all count. Any other text is
// read as watts and mapped to the nearest level. Empty, unreadable or negative text gives -1.
int Chirp_Power_Level(const QString &field)
{
    const QString text = field.trimmed().toLower();
    if (text.isEmpty())
        return -1;
    if (text.startsWith(QLatin1String("hi")) || text.startsWith(QLatin1String("turbo")) || text.startsWith(QLatin1String("max")))
        return 2;
    if (text.startsWith(QLatin1String("mid")) || text.startsWith(QLatin1String("med")))
        return 1;
    if (text.startsWith(QLatin1String("lo")) || text.startsWith(QLatin1String("min")))
        return 0;
    // Watts, with an optional unit.
    QString number = text;
    double scale = 1.0;
    if (number.endsWith(QLatin1String("mw"))) {
        number.chop(2);
        scale = 0.001;
    } else if (number.endsWith(QLatin1String("kw"))) {
        number.chop(2);
        scale = 1000.0;
    } else if (number.endsWith(QLatin1Char('w'))) {
        number.chop(1);
    }
    bool ok = false;
    const double watts = number.trimmed().toDouble(&ok) * scale;
    if (!ok || watts < 0)
        return -1;
    int nearest = 0;
    // A tie keeps the lower level because the comparison is strict. For example, "12W" gives level
    // 1 (distances 2 and 3), while "7.5W" stays at level 0 (distances 2.5 and 2.5). "500mW" gives
    // 0.
    for (int level = 1; level < 3; ++level)
        if (std::abs(watts - Power_Level_Watts[level]) < std::abs(watts - Power_Level_Watts[nearest]))
            nearest = level;
    return nearest;
}

// Maps a list position, such as one from Chirp_Channel_From_Cells, to its mode name. A position of
// -1, meaning text not in the list, gives an empty name.
QString Chirp_Mode_Name(int position)
{
    return position >= 0 && position < Mode_Name_Count ? QLatin1String(Mode_Names[position]) : QString();
}

int Chirp_Mode_Position(const QString &name)
{
    for (int i = 0; i < Mode_Name_Count; ++i) {
        if (name == QLatin1String(Mode_Names[i]))
            return i;
    }
    return -1;
}

// List cells become their positions in the page's item lists, and -1 when the text is not in the
// list. Columns beyond the row's cells read as empty.
Chirp_Csv_Channel Chirp_Channel_From_Cells(const QStringList &cells, int location,
                                           const Channel_Item_Lists &lists)
{
    namespace C = Channel_Column;
    auto text = [&cells](int column) { return column < cells.size() ? cells.at(column).trimmed() : QString(); };
    auto position = [&text](const QStringList &list, int column) { return int(list.indexOf(text(column))); };
    Chirp_Csv_Channel ch;
    ch.Location = location;
    ch.Name = text(C::Name);
    ch.Rx_Freq = text(C::Rx);
    ch.Tx_Freq = text(C::Tx);
    ch.Offset = text(C::Offset);
    ch.Offset_Mode = position(lists.Offset_Mode_List, C::Offset_Mode);
    ch.Rx_Only = position(lists.Rx_Only_List, C::Rx_Only);
    ch.Channel_Mode = Chirp_Mode_Name(position(lists.Channel_Mode_List, C::Mode));
    ch.Step = text(C::Step);
    ch.Power = position(lists.Tx_Power_List, C::Power);
    ch.Scan_Mark = position(lists.Scan_Mark_List, C::Scan_Mark);
    ch.Squelch_Type = position(lists.Squelch_Type_List, C::Squelch);
    ch.Tone_Encode_Type = position(lists.Tone_Encode_Type_List, C::Tone_Encode_Type);
    ch.Tone_Decode_Type = position(lists.Tone_Decode_Type_List, C::Tone_Decode_Type);
    ch.Encode_Tone = text(C::Encode_Tone);
    ch.Decode_Tone = text(C::Decode_Tone);
    ch.Dcs_Polarity = position(lists.Dcs_Polarity_List, C::Dcs_Polarity);
    return ch;
}

// ---- Field conversions ------------------------------------------------------------------------

QString Csv_Quote_Field(const QString &text)
{
    // Quoting is applied only for a comma, a quote, CR or LF; inner quotes are then doubled.
    static const QString special = QStringLiteral("\",\r\n");
    bool needs = false;
    for (QChar c : text) {
        if (special.contains(c)) {
            needs = true;
            break;
        }
    }
    if (!needs)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A step found in no table entry goes out as "25.00" for AM and AM-N, and as "5.00" otherwise.
QString Csv_Step_Text(const QString &stepText, const QString &modeText)
{
    for (const Step_Out &s : Step_Out_Table) {
        if (stepText == QLatin1String(s.Step))
            return QLatin1String(s.TStep);
    }
    if (modeText == QLatin1String("AM") || modeText == QLatin1String("AM-N"))
        return QStringLiteral("25.00");
    return QStringLiteral("5.00");
}

// Fills only empty fields. Tone itself is never filled, so a channel without squelch leaves it
// empty.
void Csv_Tone_Defaults(Chirp_Tone_Fields &f)
{
    auto fill = [](QString &field, const char *fallback) {
        if (field.isEmpty())
            field = QLatin1String(fallback);
    };
    fill(f.rToneFreq, "88.5");
    fill(f.cToneFreq, "88.5");
    fill(f.DtcsCode, "023");
    fill(f.DtcsPolarity, "NN");
    fill(f.RxDtcsCode, "023");
    fill(f.CrossMode, "Tone->Tone");
}

// Branch order matters: equal tones are tested before the cross forms. For example, encode 1 and
// decode 1 with "100.0" on both sides give TSQL, while "100.0" and "123.0" give Cross Tone->Tone.
// A combination that no branch matches leaves Tone empty, with the defaults in the other tone
// columns.
Chirp_Tone_Fields Csv_Tone_Fields(const Chirp_Csv_Channel &ch)
{
    Chirp_Tone_Fields f;
    // Only the plain CTCSS/DCS squelch exports a tone; the signalling squelch types do not.
    if (ch.Squelch_Type == 1) {
        if (ch.Dcs_Polarity >= 0 && ch.Dcs_Polarity <= 3)
            f.DtcsPolarity = QLatin1String(Polarity_Texts[ch.Dcs_Polarity]);
        const int e = ch.Tone_Encode_Type;
        const int d = ch.Tone_Decode_Type;
        const QString &te = ch.Encode_Tone;
        const QString &td = ch.Decode_Tone;
        const bool hasE = !te.isEmpty();
        const bool hasD = !td.isEmpty();
        auto set = [&f](const char *tone, const char *cross) {
            f.Tone = QLatin1String(tone);
            if (cross)
                f.CrossMode = QLatin1String(cross);
        };
        if (e == 1 && d == 1 && hasE && hasD && te == td) {
            set("TSQL", nullptr);
            f.cToneFreq = td;
        } else if (e == 1 && d == 1 && hasE && hasD) {
            set("Cross", "Tone->Tone");
            f.rToneFreq = te;
            f.cToneFreq = td;
        } else if (e == 1 && d == 0 && hasE) {
            set("Tone", nullptr);
            f.rToneFreq = te;
        } else if (e == 1 && d == 2 && hasE && hasD) {
            set("Cross", "Tone->DTCS");
            f.rToneFreq = te;
            f.RxDtcsCode = td;
        } else if (e == 2 && d == 2 && hasE && te == td) {
            set("DTCS", nullptr);
            f.DtcsCode = te;
        } else if (e == 2 && d == 2 && hasE && hasD) {
            set("Cross", "DTCS->DTCS");
            f.DtcsCode = te;
            f.RxDtcsCode = td;
        } else if (e == 2 && d == 0 && hasE) {
            set("Cross", "DTCS->");
            f.DtcsCode = te;
        } else if (e == 2 && d == 1 && hasE && hasD) {
            set("Cross", "DTCS->Tone");
            f.DtcsCode = te;
            f.cToneFreq = td;
        } else if (e == 0 && d == 1 && hasD) {
            set("Cross", "->Tone");
            f.cToneFreq = td;
        } else if (e == 0 && d == 2 && hasD) {
            set("Cross", "->DTCS");
            f.RxDtcsCode = td;
        } else if (e == 0 && d == 3) {
            set("TSQL-R", nullptr);
            f.cToneFreq = td;
        } else if (e == 0 && d == 4) {
            set("DTCS-R", nullptr);
            f.DtcsCode = td;
        }
        // The completion runs before the defaults, so only tones taken from cells are padded.
        f.rToneFreq = Complete_Ctcss(f.rToneFreq);
        f.cToneFreq = Complete_Ctcss(f.cToneFreq);
        f.DtcsCode = Complete_Dcs(f.DtcsCode);
        f.RxDtcsCode = Complete_Dcs(f.RxDtcsCode);
    }
    Csv_Tone_Defaults(f);
    return f;
}

// More than four integer digits are refused before parsing. A value above the qint32 range is
// refused after.
bool Chirp_Mhz_To_Hz(const QString &text, qint32 &hz)
{
    const QString t = text.trimmed();
    const int point = t.indexOf(QLatin1Char('.'));
    if ((point < 0 ? t.size() : point) > 4)
        return false;
    quint64 value = 0;
    if (Parse_Mhz_Text(t, value) != Mhz_Parse::Ok || value > 0x7FFFFFFF)
        return false;
    hz = qint32(value);
    return true;
}

// A negative value is written as 0.
QString Chirp_Hz_To_Mhz(qint64 hz)
{
    return Hz_To_Mhz_Text(quint64(qMax<qint64>(0, hz)));
}

// ---- Lines ------------------------------------------------------------------------------------

QStringList Chirp_Csv_Header_Names()
{
    QStringList names;
    for (const char *name : Header_Names)
        names.append(QLatin1String(name));
    return names;
}

QString Chirp_Csv_Header() { return Chirp_Csv_Header_Names().join(QLatin1Char(',')); }

// Rx_Only is tested first, so an RX-only channel exports "off" whatever its offset mode, though
// its offset still goes out. A split channel puts its TX frequency into the Offset column.
QStringList Chirp_Csv_Row_Fields(const Chirp_Csv_Channel &ch)
{
    // Frequencies go out as whole Hz with six decimals, whatever form the cell had.
    auto mhz = [](const QString &text) {
        qint32 hz = 0;
        return Chirp_Mhz_To_Hz(text, hz) ? Chirp_Hz_To_Mhz(hz) : text.trimmed();
    };
    QString duplex;
    QString offset = mhz(ch.Offset);
    if (ch.Rx_Only == 1) {
        duplex = QStringLiteral("off");  // the channel must not transmit
    } else if (ch.Offset_Mode == 1) {
        duplex = QStringLiteral("-");
    } else if (ch.Offset_Mode == 2) {
        duplex = QStringLiteral("+");
    } else if (ch.Offset_Mode == 3) {
        duplex = QStringLiteral("split");
        offset = mhz(ch.Tx_Freq);
    }
    QString mode = QStringLiteral("FM");
    if (ch.Channel_Mode == QLatin1String("AM"))
        mode = QStringLiteral("AM");
    else if (ch.Channel_Mode == QLatin1String("AM-N"))
        mode = QStringLiteral("NAM");
    else if (ch.Channel_Mode == QLatin1String("FM-N"))
        mode = QStringLiteral("NFM");
    // Any position other than 1 or 2, including -1, goes out as 5W.
    const char *power = ch.Power == 1 ? "10W" : ch.Power == 2 ? "15W" : "5W";
    const Chirp_Tone_Fields t = Csv_Tone_Fields(ch);

    QStringList fields;
    fields.reserve(Header_Count);
    fields << QString::number(ch.Location) << ch.Name.trimmed() << mhz(ch.Rx_Freq) << duplex << offset
           << t.Tone << t.rToneFreq << t.cToneFreq << t.DtcsCode << t.DtcsPolarity << t.RxDtcsCode
           << t.CrossMode << mode << Csv_Step_Text(ch.Step, ch.Channel_Mode)
           << (ch.Scan_Mark == 1 ? QStringLiteral("S") : QString()) << QLatin1String(power);
    while (fields.size() < Header_Count)
        fields << QString();
    return fields;
}

QByteArray Chirp_Csv_Line(const QStringList &fields)
{
    QString line;
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        line += Csv_Quote_Field(fields.at(i));
    }
    return line.toUtf8() + "\r\n";
}

QByteArray Chirp_Csv_Export_Text(const QList<Chirp_Csv_Channel> &channels)
{
    QByteArray text = Chirp_Csv_Line(Chirp_Csv_Header_Names());
    // Only a capacity guess; the output does not depend on it.
    text.reserve(text.size() + channels.size() * 96);
    for (const Chirp_Csv_Channel &ch : channels)
        text += Chirp_Csv_Line(Chirp_Csv_Row_Fields(ch));
    return text;
}

// Without line breaks ending records, Finish always delivers one record, so first() always has
// one.
QStringList Csv_Split_Line(const QString &line) { return Split(line, false).first(); }

QList<QStringList> Csv_Split_Records(const QString &text) { return Split(text, true); }

// ---- Import model -----------------------------------------------------------------------------

bool Chirp_Csv_Channel_From_Record(const QStringList &header, const QStringList &record,
                                   const Chirp_Csv_Limits &limits, Chirp_Csv_Channel &ch)
{
    // Columns by name; a column the header lacks, or a short line, reads as empty.
    auto field = [&](const char *name) {
        const int i = Index_Of(header, name);
        return i >= 0 && i < record.size() ? record.at(i) : QString();
    };
    ch = Chirp_Csv_Channel();

    // Location must be a whole number in 0 .. Channel_Count - 1.
    bool ok = false;
    const int location = field("Location").toInt(&ok);
    if (!ok || location < 0 || location >= limits.Channel_Count)
        return false;
    ch.Location = location;
    ch.Name = Strip_Name_Control_Chars(field("Name"));

    qint32 rx = 0;
    // The line is refused if the frequency is unreadable, outside the RX limits, or not above
    // zero.
    if (!Chirp_Mhz_To_Hz(field("Frequency"), rx) || rx < limits.Rx_Low || rx > limits.Rx_High || rx <= 0)
        return false;
    ch.Rx_Freq = Chirp_Hz_To_Mhz(rx);

    const QString offsetText = field("Offset");
    qint32 offset = 0;
    // An empty offset reads as 0; an unreadable one refuses the line.
    if (!offsetText.isEmpty() && !Chirp_Mhz_To_Hz(offsetText, offset))
        return false;
    QString duplex = field("Duplex");
    // Spaces are removed, so " - " is read as "-".
    duplex.remove(QLatin1Char(' '));
    ch.Rx_Only = 0;
    ch.Offset = Chirp_Hz_To_Mhz(offset);
    if (duplex.isEmpty()) {
        ch.Offset_Mode = 0;
    } else if ((duplex == QLatin1String("-") || duplex == QLatin1String("+")) && offset == 0) {
        ch.Offset_Mode = 0;  // CHIRP: transmit on the receive frequency
    } else if (duplex == QLatin1String("-")) {
        ch.Offset_Mode = 1;
    } else if (duplex == QLatin1String("+")) {
        ch.Offset_Mode = 2;
    } else if (duplex == QLatin1String("split")) {
        if (offsetText.isEmpty())
            return false;  // a split channel without its transmit frequency
        // When TX bands are known, a split frequency outside every band refuses the line.
        if (!limits.Tx_Bands.isEmpty()
            && std::none_of(limits.Tx_Bands.begin(), limits.Tx_Bands.end(),
                            [offset](const QPair<qint64, qint64> &band) { return offset >= band.first && offset <= band.second; }))
            return false;  // moved into a band, it would transmit where nobody asked
        ch.Offset_Mode = 3;
        ch.Tx_Freq = Chirp_Hz_To_Mhz(offset);
        ch.Offset = Chirp_Hz_To_Mhz(0);
    } else if (duplex == QLatin1String("off")) {
        ch.Offset_Mode = 0;
        ch.Rx_Only = 1;
    } else {
        // A duplex text other than the ones above refuses the whole line.
        return false;
    }

    // Any other mode text, such as "DV", imports as FM.
    const QString mode = field("Mode");
    if (mode == QLatin1String("AM"))
        ch.Channel_Mode = QStringLiteral("AM");
    else if (mode == QLatin1String("NAM"))
        ch.Channel_Mode = QStringLiteral("AM-N");
    else if (mode == QLatin1String("NFM"))
        ch.Channel_Mode = QStringLiteral("FM-N");
    else
        ch.Channel_Mode = QStringLiteral("FM");

    const QString step = field("TStep");
    for (const Step_In &s : Step_In_Table) {
        if (step == QLatin1String(s.TStep)) {
            ch.Step = QLatin1String(ch.Channel_Mode == QLatin1String("AM")     ? s.Am
                                    : ch.Channel_Mode == QLatin1String("AM-N") ? s.Am_N
                                                                               : s.Other);
            break;
        }
    }

    // Only an exact "S" sets the scan mark; any other Skip text leaves the default.
    if (field("Skip") == QLatin1String("S"))
        ch.Scan_Mark = 1;

    ch.Power = Chirp_Power_Level(field("Power"));

    const QString tone = field("Tone");
    const QString crossMode = field("CrossMode");
    ch.Squelch_Type = 0;
    // Cross with an unlisted cross mode keeps squelch type 1 and the default tone types.
    if (tone == QLatin1String("Cross"))
        ch.Squelch_Type = 1;  // an unknown cross mode keeps the tone squelch, types at default
    for (const Tone_In &t : Tone_In_Table) {
        if (tone != QLatin1String(t.Tone) || (t.Cross_Mode && crossMode != QLatin1String(t.Cross_Mode)))
            continue;
        ch.Squelch_Type = 1;
        ch.Tone_Encode_Type = t.Encode_Type;
        ch.Tone_Decode_Type = t.Decode_Type;
        auto value = [&](Tone_Source source) {
            switch (source) {
            case R_Tone: return Complete_Ctcss(field("rToneFreq"));
            case C_Tone: return Complete_Ctcss(field("cToneFreq"));
            case Dtcs: return Complete_Dcs(field("DtcsCode"));
            case Rx_Dtcs: return Complete_Dcs(field("RxDtcsCode"));
            case None: break;
            }
            return QString();
        };
        ch.Encode_Tone = value(t.Encode_Tone);
        ch.Decode_Tone = value(t.Decode_Tone);
        // A tone the radio does not have would be stored as another one: refuse the line.
        auto known = [&](const QString &toneText, bool dcs) {
            return (dcs ? limits.Dcs_Codes : limits.Ctcss_Tones).contains(toneText);
        };
        if (t.Encode_Tone != None && !known(ch.Encode_Tone, t.Encode_Type == 2))
            return false;
        if (t.Decode_Tone != None && !known(ch.Decode_Tone, t.Decode_Type == 2 || t.Decode_Type == 4))
            return false;
        // Only the first matching entry is applied.
        break;
    }

    // An unknown polarity text leaves the default.
    const QString polarity = field("DtcsPolarity");
    for (int i = 0; i < 4; ++i) {
        if (polarity == QLatin1String(Polarity_Texts[i]))
            ch.Dcs_Polarity = i;
    }
    return true;
}

// The first record that is not a comment line becomes the header, even a blank one. If it lacks a
// required name, reading stops and the result is Bad_Header. Otherwise each later record goes
// through take.
Chirp_Csv_Status Chirp_Csv_Parse(QIODevice &file, const Chirp_Csv_Limits &limits, Chirp_Csv_Import &result)
{
    result = Chirp_Csv_Import();
    Csv_Record_Reader reader(true, true);  // CHIRP writes and skips "#" comment lines
    bool headerRead = false;
    bool headerOk = false;
    QStringList header;
    QMap<int, Chirp_Csv_Channel> byLocation;
    auto take = [&](const QStringList &record) {
        if (!headerRead) {
            headerRead = true;
            header = record;
            headerOk = std::all_of(std::begin(Required_Header_Names), std::end(Required_Header_Names),
                                   [&header](const char *name) { return header.contains(QLatin1String(name)); });
            return;
        }
        if (!headerOk)
            return;
        // A blank line is passed over without counting as skipped.
        if (record.size() == 1 && record.first().isEmpty())
            return;  // blank line
        Chirp_Csv_Channel ch;
        if (record.size() <= 1 || !Chirp_Csv_Channel_From_Record(header, record, limits, ch)) {
            ++result.Skipped;
            return;
        }
        // The later line replaces the earlier one; each replaced line counts as one skip.
        if (byLocation.contains(ch.Location))
            ++result.Skipped;  // the earlier line for this Location is replaced
        byLocation.insert(ch.Location, ch);
    };
    // Read in pieces; the decoder keeps a character that a piece cuts in two, and drops a
    // leading byte-order mark.
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Once a header is refused, no further pieces are read.
    while (!headerRead || headerOk) {
        const QByteArray piece = file.read(1 << 16);
        if (piece.isEmpty())
            break;
        const QString text = decoder.decode(piece);
        reader.Feed(text, take);
    }
    // Delivers a last record that did not end with a line break.
    reader.Finish(take);
    if (!headerOk)
        return Chirp_Csv_Status::Bad_Header;
    // Comment lines are counted wherever they occur, before the header too.
    result.Skipped += reader.Comment_Lines();
    // QMap orders its values by key, so the channels come out in ascending Location order.
    result.Channels = byLocation.values();
    return Chirp_Csv_Status::Ok;
}

Chirp_Csv_Status Chirp_Csv_Parse(const QByteArray &data, const Chirp_Csv_Limits &limits,
                                 Chirp_Csv_Import &result)
{
    // QBuffer needs a non-const byte array, so the data is copied into a local one first.
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return Chirp_Csv_Parse(buffer, limits, result);
}
