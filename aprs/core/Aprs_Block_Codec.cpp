/*
 * Translates between the APRS block's bytes and AprsData. Most fields come from tables of flag
 * bytes, index bytes and text fields, which Decode_Aprs_View and Encode_Aprs_View walk in the same
 * way. Beacon channels, coordinates, altitude and the digipeater path have their own helpers. When
 * encoding, each text-like field is compared with how the loaded block shows it; if they match,
 * the loaded bytes are put back instead of re-encoded. Encode_Aprs_Block reads the block from the
 * image, patches it and writes it back, and returns false when the image is short or does not take
 * the write.
 */
#include "aprs/core/Aprs_Block_Codec.h"

#include "aprs/core/Aprs_Beacon_Rules.h"
#include "aprs/core/Aprs_Item_Lists.h"
#include "image/Data_File_Read_Write.h"
#include "image/Image_Blocks.h"

#include <QDebug>
#include <cmath>
#include <limits>

namespace
{
// ---- the field tables ----

struct Flag_Byte
{
    int Offset;
    bool AprsData::*Member;
};

// Each flag byte decodes as true when nonzero and is always written as 0 or 1.
const Flag_Byte kFlags[] = {
    {9, &AprsData::Decode_Band_A},  {10, &AprsData::Decode_Band_B},   {11, &AprsData::Decode_Mic_E},
    {12, &AprsData::Decode_Position}, {13, &AprsData::Decode_Weather}, {14, &AprsData::Decode_Object},
    {15, &AprsData::Decode_Item},   {16, &AprsData::Decode_Status},   {17, &AprsData::Decode_Other},
    {25, &AprsData::Ring_Mic_E},    {26, &AprsData::Ring_Position},   {27, &AprsData::Ring_Weather},
    {28, &AprsData::Ring_Object},   {29, &AprsData::Ring_Item},       {30, &AprsData::Ring_Status},
    {31, &AprsData::Ring_Other},    {32, &AprsData::Decode_Crc_Check}, {231, &AprsData::Side_Tone},
};

struct Index_Byte
{
    int Offset;
    int AprsData::*Member;
    int Items;  // 0: copied as stored; else a stored value not below it decodes as 0
};

// These are the list sizes for Bounded: a stored TNC output of 4 or more, for example, decodes as
// 0.
constexpr int kOff_On = 2, kTnc_Output = 4, kTnc_Format = 3;

const Index_Byte kIndexes[] = {
    {6, &AprsData::Own_Ssid, 0},
    {7, &AprsData::Symbol_Table, 0},
    {8, &AprsData::Symbol_Index, 0},
    {18, &AprsData::Popup_Mic_E, 0},
    {19, &AprsData::Popup_Position, 0},
    {20, &AprsData::Popup_Weather, 0},
    {21, &AprsData::Popup_Object, 0},
    {22, &AprsData::Popup_Item, 0},
    {23, &AprsData::Popup_Status, 0},
    {24, &AprsData::Popup_Other, 0},
    {39, &AprsData::Target_Ssid, 0},
    {200, &AprsData::Beacon_Channel, 0},
    {201, &AprsData::Beacon_Type, 0},
    {202, &AprsData::Manual_Beacon_Mode, 0},
    {203, &AprsData::Auto_Beacon_Interval, 0},
    {228, &AprsData::Altitude_Unit, 0},
    {229, &AprsData::Tx_Preamble, 0},
    {230, &AprsData::Tx_End_Delay, 0},
    {232, &AprsData::Manual_Beacon_Interval, 0},
    {233, &AprsData::Manual_Beacon_Band, 0},
    {234, &AprsData::Rf_Beacon, kOff_On},
    {576, &AprsData::Tnc_Usb_Output, kTnc_Output},
    {577, &AprsData::Tnc_Usb_Format, kTnc_Format},
    {578, &AprsData::Tnc_Spp_Output, kTnc_Output},
    {579, &AprsData::Tnc_Spp_Format, kTnc_Format},
    {580, &AprsData::Tnc_Ble_Output, kTnc_Output},
    {581, &AprsData::Tnc_Ble_Format, kTnc_Format},
    {582, &AprsData::Tnc_Usb_Input, kOff_On},
    {583, &AprsData::Tnc_Spp_Input, kOff_On},
    {584, &AprsData::Tnc_Ble_Input, kOff_On},
};

struct Text_Field
{
    int Offset;
    int Width;
    QString AprsData::*Member;
    quint8 Pad;
};

// Callsigns are padded with 0xFF and the comment with 0x00; a decoded text stops at the first of
// either byte.
const Text_Field kOwn_Callsign{0, Aprs_Callsign_Bytes, &AprsData::Own_Callsign, 0xFF};
const Text_Field kTarget_Callsign{33, Aprs_Callsign_Bytes, &AprsData::Target_Callsign, 0xFF};
const Text_Field kComment{512, Aprs_Comment_Bytes, &AprsData::Comment_Text, 0x00};

// Beacon records are ten bytes each from byte 40: a four-byte frequency, a byte written as 0xFF,
// then bandwidth, power, tone type, CTCSS index and DCS index.
constexpr int kBeacon_First = 40, kBeacon_Size = 10;
constexpr int kBeacon_Bandwidths = 2, kBeacon_Powers = 3, kBeacon_Tone_Types = 3;
constexpr int kLatitude = 204, kLongitude = 212, kAltitude = 220, kAltitude_Unit = 228;
// The path count sits at byte 255, followed from byte 256 by up to 8 entries of 7 bytes (six
// callsign bytes and an SSID), ending before byte 312.
constexpr int kPath_Count = 255, kPath_First = 256, kPath_Entry = 7, kPath_Max = 8;
// These scale words are written after the coordinate and altitude values on every encode.
constexpr quint32 kCoordinate_Scale = 100000, kAltitude_Scale = 1000;
// A stored coordinate is degrees times 10^7 plus minutes times 10^5: 45 degrees 30 minutes is
// 450000000 + 3000000 = 453000000.
constexpr int kDegree = 10000000;  // stored units of one degree

// For example, Bounded(3, 3) is 0 and Bounded(2, 3) stays 2; with items 0, and for negative
// values, the value is returned unchanged.
int Bounded(int value, int items) { return items > 0 && value >= items ? 0 : value; }

// ---- beacon channels ----

Aprs_Beacon_Channel Decode_Beacon(const Block_View &view, int at)
{
    Aprs_Beacon_Channel row;
    // A channel whose four frequency bytes are all 0xFF is unused and decodes as a default row
    // with empty texts.
    if (view.Holds(at, 4) && view.Uint(at, 4) == 0xFFFFFFFFu)
        return row;
    row.Frequency_Text = Aprs_Frequency_Text(view.Uint(at, 4));
    // A byte at or past its list size decodes as 0.
    row.Bandwidth = Bounded(view.Byte(at + 5), kBeacon_Bandwidths);
    row.Tx_Power = Bounded(view.Byte(at + 6), kBeacon_Powers);
    row.Tone_Type = Bounded(view.Byte(at + 7), kBeacon_Tone_Types);
    if (row.Tone_Type == 1)
        row.Tone_Value_Text = Get_Ctcss_Tone_List().value(view.Byte(at + 8), Get_Ctcss_Tone_List().value(0));
    else if (row.Tone_Type == 2)
        row.Tone_Value_Text = Get_Dcs_Code_List().value(view.Byte(at + 9), Get_Dcs_Code_List().value(0));
    else
        row.Tone_Value_Text = Get_None_List().value(0);
    return row;
}

void Encode_Beacon(Block_View &view, int at, const Aprs_Beacon_Channel &row)
{
    // An empty frequency fills the whole ten-byte record with 0xFF, which decodes as an unused
    // channel again.
    if (row.Frequency_Text.isEmpty()) {
        view.Set_Bytes(at, QByteArray(kBeacon_Size, char(0xFF)));
        return;
    }
    const qint64 hz = Beacon_Text_Hz(row.Frequency_Text);
    // A frequency outside 0 to INT32_MAX is written as 0.
    view.Set_Uint(at, 4, hz >= 0 && hz <= std::numeric_limits<qint32>::max() ? quint32(hz) : 0);
    view.Set_Byte(at + 4, 0xFF);
    view.Set_Byte(at + 5, row.Bandwidth == 1 ? 1 : 0);
    // A power from 0 to 3 is written as it is; any other value is written as 2.
    view.Set_Byte(at + 6, row.Tx_Power >= 0 && row.Tx_Power <= 3 ? row.Tx_Power : 2);
    int ctcss = 0, dcs = 0, type = 0;
    if (row.Tone_Type == 1) {
        type = 1;
        // A tone text not in the list stores index 0, because indexOf gives -1.
        ctcss = qMax(0, Get_Ctcss_Tone_List().indexOf(row.Tone_Value_Text));
    } else if (row.Tone_Type == 2) {
        type = 2;
        dcs = qMax(0, Get_Dcs_Code_List().indexOf(row.Tone_Value_Text));
    }
    view.Set_Byte(at + 7, type);
    view.Set_Byte(at + 8, ctcss);
    view.Set_Byte(at + 9, dcs);
}

// ---- texts ----

// A field's bytes as loaded; where the block still holds them they are left as they are.
void Put_Back_Loaded(Block_View &view, const Block_View &loaded, int offset, int count)
{
    // The bytes are written only where they differ.
    const QByteArray bytes = loaded.Bytes(offset, count);
    if (view.Bytes(offset, count) != bytes)
        view.Set_Bytes(offset, bytes);
}

// A callsign or comment: up to its first 0x00 or 0xFF byte; undecodable bytes read as U+FFFD.
QString Decode_Text(const Block_View &view, const Text_Field &field) { return view.Name(field.Offset, field.Width); }

void Encode_Text(Block_View &view, const Text_Field &field, const AprsData &data, const Block_View &loaded)
{
    const QString &text = data.*field.Member;
    // A text equal to what the loaded block shows gets its loaded bytes back, including whatever
    // follows the terminator; only a changed text is re-encoded with the field's pad.
    if (text == Decode_Text(loaded, field))
        Put_Back_Loaded(view, loaded, field.Offset, field.Width);
    else
        view.Set_Name(field.Offset, field.Width, text, field.Pad);
}

QString Decode_Path(const Block_View &view)
{
    const int count = view.Byte(kPath_Count);
    // A count of 0 or more than 8 reads as no path.
    if (count < 1 || count > kPath_Max)
        return QString();
    QString path;
    for (int k = 0; k < count; ++k) {
        const int at = kPath_First + kPath_Entry * k;
        QByteArray call = view.Bytes(at, 6);
        // Pad bytes are dropped wherever they sit in the six callsign bytes.
        call.replace(char(0xFF), QByteArray()).replace(char(0x00), QByteArray());
        path += QString::fromUtf8(call);
        const int ssid = view.Byte(at + 6);
        if (ssid > 0)
            path += QLatin1Char('-') + QString::number(ssid);
        // Every entry, the last included, ends with a comma: callsign ABC with SSID 2 followed by
        // XY gives "ABC-2,XY,".
        path += QLatin1Char(',');
    }
    return path;
}

void Encode_Path(Block_View &view, const QString &path, const Block_View &loaded)
{
    // For an unchanged path, the count byte and all eight entry slots go back as loaded: 57 bytes
    // from byte 255.
    if (path == Decode_Path(loaded)) {
        Put_Back_Loaded(view, loaded, kPath_Count, kPath_First + kPath_Entry * kPath_Max - kPath_Count);
        return;
    }
    int count = 0;
    // Empty pieces, such as the one after the trailing comma, are skipped, and pieces after the
    // eighth are dropped.
    for (QString piece : path.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (count == kPath_Max)
            break;
        const int dash = piece.indexOf(QLatin1Char('-'));
        // For example, "WIDE1-1" is within nine characters and gives callsign "WIDE1" with SSID 1;
        // a piece without a dash keeps only six characters.
        piece.truncate(dash >= 0 ? 9 : 6);
        QString call = piece;
        int ssid = 0;
        if (dash >= 0) {
            call = piece.left(dash);
            bool ok = false;
            const int value = piece.mid(dash + 1, 2).toInt(&ok, 10);
            // An SSID whose first two characters do not form a number is stored as 0.
            ssid = ok && value >= 0 && value <= 99 ? value : 0;
        }
        const int at = kPath_First + kPath_Entry * count;
        view.Set_Name(at, 6, call, 0x00);
        view.Set_Byte(at + 6, ssid);
        ++count;
    }
    // Slots after the last written entry keep their old bytes; the count decides how many entries
    // are read.
    view.Set_Byte(kPath_Count, count);
}

// ---- position ----

qint32 Stored_Int(const Block_View &view, int at) { return qint32(view.Uint(at, 4, Byte_Order::Lsb_First)); }

void Set_Stored_Int(Block_View &view, int at, qint32 value)
{
    view.Set_Uint(at, 4, quint32(value), Byte_Order::Lsb_First);
}

qint32 Truncated_Int(double value)
{
    // Only NaN compares unequal to itself.
    if (!(value == value))  // NaN
        return 0;
    // The value is truncated toward zero and clamped into qint32, so 1e12 becomes INT32_MAX.
    return qint32(qBound(double(std::numeric_limits<qint32>::min()), std::trunc(value),
                         double(std::numeric_limits<qint32>::max())));
}

double Number_Or_Zero(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Text that is not a number, or that is infinite, counts as 0.
    return ok && std::isfinite(value) ? value : 0.0;
}

void Encode_Coordinate(Block_View &view, int at, const QString &text, int hemisphere, const Block_View &loaded)
{
    int shown_hemisphere = 0;
    // The coordinate is re-encoded only when its text or hemisphere differs from what the loaded
    // value shows; otherwise the loaded four bytes go back as they were.
    const QString shown = Decode_Aprs_Coordinate(Stored_Int(loaded, at), &shown_hemisphere);
    if (text != shown || hemisphere != shown_hemisphere)
        Set_Stored_Int(view, at, Encode_Aprs_Coordinate(text, hemisphere));
    else
        Put_Back_Loaded(view, loaded, at, 4);
    view.Set_Uint(at + 4, 4, kCoordinate_Scale, Byte_Order::Lsb_First);
}

// Feet unless the unit says metres; a unit outside the list follows the stored byte.
bool Altitude_In_Feet(const Block_View &view, int unit)
{
    // Unit 0 means feet; a unit outside 0 to 255, such as -1 from an empty selection, falls back
    // to the byte at 228.
    return (unit >= 0 && unit <= 255 ? unit : view.Byte(kAltitude_Unit)) == 0;
}
}  // namespace

// ---------------------------------------------------------------- conversions

QString Aprs_Frequency_Text(quint32 hz)
{
    // A value with the top bit set shows as 0.
    const quint32 value = hz > quint32(std::numeric_limits<qint32>::max()) ? 0u : hz;
    // The point goes six digits before the end: 123456 Hz is ".123456". A number of fewer than
    // six digits shows as it is, without a point.
    QString digits = QString::number(value);
    if (digits.size() >= 6)
        digits.insert(digits.size() - 6, QLatin1Char('.'));
    return digits;
}

QString Decode_Aprs_Coordinate(qint32 stored, int *hemisphere)
{
    // A negative stored value is hemisphere 1; widening to qint64 keeps the negation of INT32_MIN
    // from overflowing.
    const qint64 magnitude = stored < 0 ? -qint64(stored) : qint64(stored);
    if (hemisphere)
        *hemisphere = stored < 0 ? 1 : 0;
    const qint64 degrees = magnitude / kDegree;
    const qint64 rest = magnitude % kDegree;  // minutes * 10^5
    // Minutes become a decimal fraction of a degree: a rest of 3000000 (30 minutes) gives 5000000,
    // so 453000000 shows as "45.500000".
    const qint64 fraction = qint64(double(rest) * 100.0 / 60.0);
    return QString::number(degrees) + QLatin1Char('.') + QStringLiteral("%1").arg(fraction, 7, 10, QLatin1Char('0')).left(6);
}

qint32 Encode_Aprs_Coordinate(const QString &text, int hemisphere)
{
    // In reverse, "45.5" gives 455000000 with a fraction of 5000000 and minutes of 3000000, so the
    // value is 453000000; hemisphere 1 negates it.
    const qint32 v = Truncated_Int(Number_Or_Zero(text) * 1e7);
    const qint32 degrees = v / kDegree;
    const qint32 fraction = v - degrees * kDegree;
    const qint32 minutes = qint32(qint64(fraction) * 60 / 100);
    const qint32 value = degrees * kDegree + minutes;
    return hemisphere != 0 ? -value : value;
}

QString Decode_Aprs_Altitude(quint32 stored_mm, bool feet)
{
    const double mm = stored_mm > quint32(std::numeric_limits<qint32>::max()) ? 0.0 : double(stored_mm);
    // Stored millimetres are shown with one decimal: 1000000 mm is "1000.0" in metres or "3280.8"
    // in feet.
    return QString::number(feet ? mm * 3.2808399 / 1000.0 : mm / 1000.0, 'f', 1);
}

qint32 Encode_Aprs_Altitude(const QString &text, bool feet)
{
    // Feet are converted to metres before the millimetres are taken: "100" in feet gives 30480.
    double mm = Number_Or_Zero(text) * 1000.0;
    if (feet)
        mm *= 0.3048;
    return Truncated_Int(mm);
}

// ---------------------------------------------------------------- the block

AprsData Decode_Aprs_View(const Block_View &view)
{
    AprsData data;
    data.Own_Callsign = Decode_Text(view, kOwn_Callsign);
    data.Target_Callsign = Decode_Text(view, kTarget_Callsign);
    for (const Flag_Byte &flag : kFlags)
        data.*flag.Member = view.Byte(flag.Offset) != 0;
    for (const Index_Byte &index : kIndexes)
        data.*index.Member = Bounded(view.Byte(index.Offset), index.Items);
    for (int i = 0; i < kAprs_Beacon_Channel_Count; ++i)
        data.Beacon_Channels[i] = Decode_Beacon(view, kBeacon_First + kBeacon_Size * i);
    data.Latitude_Text = Decode_Aprs_Coordinate(Stored_Int(view, kLatitude), &data.Latitude_Hemisphere);
    data.Longitude_Text = Decode_Aprs_Coordinate(Stored_Int(view, kLongitude), &data.Longitude_Hemisphere);
    data.Altitude_Text = Decode_Aprs_Altitude(view.Uint(kAltitude, 4, Byte_Order::Lsb_First),
                                              view.Byte(kAltitude_Unit) == 0);
    data.Digi_Path_Text = Decode_Path(view);
    data.Comment_Text = Decode_Text(view, kComment);
    return data;
}

void Encode_Aprs_View(Block_View &view, const AprsData &data)
{
    const Block_View before = view;  // texts compare with what the block shows before anything is patched
    Encode_Aprs_View(view, data, before);
}

void Encode_Aprs_View(Block_View &view, const AprsData &data, const Block_View &loaded)
{
    // The loaded altitude is shown in the unit the data now selects; only a text that matches that
    // form keeps the loaded bytes.
    const bool feet = Altitude_In_Feet(loaded, data.Altitude_Unit);
    const quint32 loaded_altitude = loaded.Uint(kAltitude, 4, Byte_Order::Lsb_First);
    const bool altitude_shown = data.Altitude_Text == Decode_Aprs_Altitude(loaded_altitude, feet);
    Encode_Text(view, kOwn_Callsign, data, loaded);
    Encode_Text(view, kTarget_Callsign, data, loaded);
    for (const Flag_Byte &flag : kFlags)
        view.Set_Byte(flag.Offset, data.*flag.Member ? 1 : 0);
    for (const Index_Byte &index : kIndexes) {
        const int value = data.*index.Member;
        // Values outside a byte, such as -1 from an unselected combo box, leave the stored byte
        // unchanged.
        if (value >= 0 && value <= 255)
            view.Set_Byte(index.Offset, value);
    }
    for (int i = 0; i < kAprs_Beacon_Channel_Count; ++i)
        Encode_Beacon(view, kBeacon_First + kBeacon_Size * i, data.Beacon_Channels[i]);
    Encode_Coordinate(view, kLatitude, data.Latitude_Text, data.Latitude_Hemisphere, loaded);
    Encode_Coordinate(view, kLongitude, data.Longitude_Text, data.Longitude_Hemisphere, loaded);
    if (altitude_shown)
        Put_Back_Loaded(view, loaded, kAltitude, 4);
    else
        Set_Stored_Int(view, kAltitude, Encode_Aprs_Altitude(data.Altitude_Text, feet));
    // The altitude scale word is rewritten with 1000 on every encode.
    view.Set_Uint(kAltitude + 4, 4, kAltitude_Scale, Byte_Order::Lsb_First);
    Encode_Path(view, data.Digi_Path_Text, loaded);
    Encode_Text(view, kComment, data, loaded);
}

bool Decode_Aprs_Block(DATA_FILE_READ_WRITE *image, AprsData *data)
{
    // This always returns true; a null data pointer only skips the decoding.
    if (data)
        *data = Decode_Aprs_View(Read_Block_View(image, Memory_Map::Aprs_Block));
    return true;
}

bool Encode_Aprs_Block(DATA_FILE_READ_WRITE *image, const AprsData *data, const Block_View *loaded)
{
    if (!data)
        return false;
    Block_View view = Read_Block_View(image, Memory_Map::Aprs_Block);
    const Block_View before = view;
    // Without a loaded block, the image's current bytes serve for the comparison.
    if (!loaded)
        loaded = &before;
    // When the block is short the warning gives both sizes, and the result is false whether or not
    // the write succeeds.
    if (view.Size() < Memory_Map::Aprs_Block.Len) {
        qWarning().noquote() << QStringLiteral("Encode_Aprs_Block: the image holds %1 of the APRS block's %2 bytes")
                                    .arg(view.Size())
                                    .arg(Memory_Map::Aprs_Block.Len);
        Encode_Aprs_View(view, *data, *loaded);  // what the image holds is stored; the rest counts as refused
        Write_Block_View(image, Memory_Map::Aprs_Block, view);
        return false;
    }
    Encode_Aprs_View(view, *data, *loaded);
    // The result of Write_Block_View decides the return value: false means the image did not take
    // the whole block.
    if (Write_Block_View(image, Memory_Map::Aprs_Block, view))
        return true;
    qWarning() << "Encode_Aprs_Block: the image did not take the whole APRS block";
    return false;
}
