#pragma once
// The codec of the APRS block (Memory_Map::Aprs_Block, 1024 bytes). Only this codec knows the
// block's layout:
//
//   0-5    own callsign, UTF-8, 0xFF after the text     6  own SSID     7 symbol table  8 symbol
//   9-17   decode flags: band A, band B, MIC-E, Position, Weather, Object, Item, Status, Other
//   18-24  pop-up choice per report type (MIC-E .. Other)   25-31 ring flags   32 CRC check
//   33-38  destination callsign (as 0-5)                    39 destination SSID
//   40-119 eight beacon channels of 10 bytes: TX Hz (4, MSB first; FF FF FF FF = not in use),
//          0xFF, bandwidth, power, tone type, CTCSS index, DCS index
//   200-203 beacon channel, beacon type, manual mode, auto interval
//   204-207 latitude, 208-211 constant 100000, 212-215 longitude, 216-219 constant 100000:
//          signed, LSB first, +-(degrees * 10^7 + minutes * 10^5), negative south / west
//   220-223 altitude in mm (LSB first), 224-227 constant 1000, 228 unit (0 feet, else metres)
//   229-234 preamble, end delay, side tone, manual interval, manual band, RF beacon
//   255    path entry count (1-8), 256-311 path entries: callsign (6, 0x00 padded), SSID
//   512-575 comment, UTF-8, 0x00 after the text
//   576-584 TNC: USB, SPP, BLE output and format pairs, then USB, SPP, BLE input
// Bytes 120-199, 235-254, 312-511 and 585-1023 are not the codec's and never change.
//
// Storing is read-modify-write. A text (callsign, path, comment, latitude, longitude, altitude)
// that still reads as the block showed it when the pages loaded it goes back with the bytes it
// was loaded from, so a load and store without edits gives its bytes back as they were, even
// where the text form cannot reproduce them (degree fractions, padding, undecodable bytes); so
// does a text taken back to what was loaded after stores of an edit in between. A choice of -1
// (a combo box left blank because the stored byte had no item) keeps the stored byte.

#include "aprs/core/Aprs_Data.h"
#include "image/Block_View.h"

class DATA_FILE_READ_WRITE;

// The widths of the texts the pages edit: what a callsign and the comment may hold, in bytes.
constexpr int Aprs_Callsign_Bytes = 6;
constexpr int Aprs_Comment_Bytes = 64;

// Image level: one read, and on store one write of the whole block.
bool Decode_Aprs_Block(DATA_FILE_READ_WRITE *image, AprsData *data);
// False, with a warning, when the image lacks the block in whole or in part or the write fails.
// loaded: the block as the pages loaded it; none: the block as the image holds it.
bool Encode_Aprs_Block(DATA_FILE_READ_WRITE *image, const AprsData *data, const Block_View *loaded = nullptr);

// The same on a block view (bytes the view does not hold read as 0 and are not written).
AprsData Decode_Aprs_View(const Block_View &view);
void Encode_Aprs_View(Block_View &view, const AprsData &data);  // loaded: the view as it is
void Encode_Aprs_View(Block_View &view, const AprsData &data, const Block_View &loaded);

// Field conversions, also used by the tests.
QString Decode_Aprs_Coordinate(qint32 stored, int *hemisphere);
qint32 Encode_Aprs_Coordinate(const QString &text, int hemisphere);
QString Decode_Aprs_Altitude(quint32 stored_mm, bool feet);
qint32 Encode_Aprs_Altitude(const QString &text, bool feet);
// "144.390000", ".123456" for 123456 Hz, "12345" for fewer than six digits; a value above
// 2^31-1 gives "0".
QString Aprs_Frequency_Text(quint32 hz);
