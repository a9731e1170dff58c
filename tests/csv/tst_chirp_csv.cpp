// CHIRP CSV exchange without a window: field conversions, line writing and splitting, and the
// import model, checked against the file format other programs read and write.
#include <QtTest>

#include "channels/core/Channel_Config.h"
#include "channels/core/Channel_Item_Lists.h"
#include "channels/core/Chirp_Csv.h"

namespace
{
// The radio's 1000 memory channels and its tone lists.
Chirp_Csv_Limits Limits()
{
    // The built item lists supply the tone lists the limits are made from; 1000 is the table size,
    // so Locations 0 to 999 are valid and 1000 is past the table (see mixedFile).
    Channel_Item_Lists lists;
    lists.Build_Item_Lists();
    return Chirp_Csv_Limits::From_Item_Lists(lists, 1000);
}

Chirp_Csv_Channel Channel(int location, const QString &rx = QStringLiteral("145.500000"))
{
    // A plain simplex channel at 145.5 MHz with no squelch, power 2 and a 12.5k step; tests change
    // only the fields they examine.
    Chirp_Csv_Channel ch;
    ch.Location = location;
    ch.Name = QStringLiteral("CH");
    ch.Rx_Freq = rx;
    ch.Tx_Freq = rx;
    ch.Offset = QStringLiteral("0.600000");
    ch.Offset_Mode = 0;
    ch.Rx_Only = 0;
    ch.Channel_Mode = QStringLiteral("FM");
    ch.Step = QStringLiteral("12.5k");
    ch.Power = 2;
    ch.Scan_Mark = 0;
    ch.Squelch_Type = 0;
    ch.Tone_Encode_Type = 0;
    ch.Tone_Decode_Type = 0;
    ch.Encode_Tone = QStringLiteral("67.0");
    ch.Decode_Tone = QStringLiteral("67.0");
    ch.Dcs_Polarity = 0;
    return ch;
}

QStringList Tone_List(const Chirp_Tone_Fields &t)
{
    // The seven tone columns in the header's order, Tone through CrossMode, so a whole row of
    // toneFields_data compares at once.
    return {t.Tone, t.rToneFreq, t.cToneFreq, t.DtcsCode, t.DtcsPolarity, t.RxDtcsCode, t.CrossMode};
}

// The full 21-column header with CR LF, exactly as the export writes it; parse tests also use it
// as the first line of their input.
const QByteArray Header = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                          "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,"
                          "RPT1CALL,RPT2CALL,DVCODE\r\n";

// A data line in the full column layout; fields not given are empty.
QByteArray Line(const QStringList &fields)
{
    QStringList all = fields;
    // Pads to the 21 header columns, so Line({"5", "A", "145.500000"}) gives those three fields
    // followed by 18 empty ones and CR LF.
    while (all.size() < 21)
        all << QString();
    return all.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

Chirp_Csv_Import Parse(const QByteArray &data, Chirp_Csv_Status expected = Chirp_Csv_Status::Ok)
{
    Chirp_Csv_Import result;
    const Chirp_Csv_Status status = Chirp_Csv_Parse(data, Limits(), result);
    // A status other than the expected one only logs a warning; the test then fails, if at all, on
    // the checks of the returned channels.
    if (status != expected)
        qWarning("unexpected parse status %d", int(status));
    return result;
}
}  // namespace

class Tst_Chirp_Csv : public QObject
{
    Q_OBJECT
private slots:
    void quoteField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        // Expected quoting: only a comma, a quote, CR or LF wraps a field in quotes, and quotes
        // inside are doubled, e.g. 5" roof becomes "5"" roof"; an empty field stays empty.
        QTest::newRow("plain") << "Home" << "Home";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("comma") << "Home, base" << "\"Home, base\"";
        QTest::newRow("quote") << "5\" roof" << "\"5\"\" roof\"";
        QTest::newRow("line feed") << "a\nb" << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb" << "\"a\rb\"";
    }
    void quoteField()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(Csv_Quote_Field(text), written);
    }

    void splitLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        // Expected splitting: blanks around a field are trimmed, also inside quotes; a quote
        // inside an unquoted field is literal; an unterminated quote runs to the end of the line;
        // an empty line is one empty field, and a trailing comma adds one.
        QTest::newRow("plain") << "a,b,c" << QStringList{"a", "b", "c"};
        QTest::newRow("empty line") << "" << QStringList{""};
        QTest::newRow("trailing comma") << "a,b," << QStringList{"a", "b", ""};
        QTest::newRow("blanks trimmed") << " a , b " << QStringList{"a", "b"};
        QTest::newRow("comma in quotes") << "5,\"Home, base\",x" << QStringList{"5", "Home, base", "x"};
        QTest::newRow("doubled quote") << "\"A\"\"B\"" << QStringList{"A\"B"};
        QTest::newRow("empty quoted field") << "a,\"\",b" << QStringList{"a", "", "b"};
        QTest::newRow("lone quote field") << "\"\"\"\"" << QStringList{"\""};
        QTest::newRow("quote inside bare field") << "5\" roof,x" << QStringList{"5\" roof", "x"};
        QTest::newRow("blank inside quotes") << "\" Home \",x" << QStringList{"Home", "x"};
        QTest::newRow("unterminated quote") << "a,\"b,c" << QStringList{"a", "b,c"};
    }
    void splitLine()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(Csv_Split_Line(line), fields);
    }

    // Whatever a field holds, quoting it and splitting the line gives it back.
    void quoteThenSplitRoundTrip()
    {
        const QStringList fields{"\"", "\"\"", "a,b", "\"Home\"", "x\"", "", "Zürich 北京", "a\nb"};
        QStringList quoted;
        for (const QString &f : fields)
            quoted << Csv_Quote_Field(f);
        // Split as records rather than as a line because the last field holds a line break inside
        // its quotes; the whole join must come back as exactly one record.
        QCOMPARE(Csv_Split_Records(quoted.join(QLatin1Char(','))), QList<QStringList>{fields});
    }

    void splitRecords()
    {
        // Mixed line ends, a line break inside quotes, a blank line, no break after the last line.
        const QString text = QStringLiteral("a,b\r\n\"x\r\ny\",z\n\r\nlast");
        // Both CR LF and LF end a record, the CR LF inside quotes stays in the field, the blank
        // line gives one empty field, and a line end after the last record adds no empty record
        // (second check).
        const QList<QStringList> expected{{"a", "b"}, {"x\r\ny", "z"}, {""}, {"last"}};
        QCOMPARE(Csv_Split_Records(text), expected);
        QCOMPARE(Csv_Split_Records(QStringLiteral("a\r\nb\r\n")), (QList<QStringList>{{"a"}, {"b"}}));
    }

    void stepText_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("tstep");
        // Expected TStep values with two decimals: steps CHIRP lacks change, 3.125K to 2.50 and
        // 8.33k to 9.00; lower-case 3.125k is not recognised and, like an empty step in FM, gives
        // 5.00; an empty step in AM-N gives 25.00.
        QTest::newRow("2.5k") << "2.5k" << "FM" << "2.50";
        QTest::newRow("3.125K") << "3.125K" << "FM" << "2.50";
        QTest::newRow("6.25k") << "6.25k" << "FM-N" << "6.25";
        QTest::newRow("8.33k AM") << "8.33k" << "AM" << "9.00";
        QTest::newRow("8.33k FM") << "8.33k" << "FM" << "9.00";
        QTest::newRow("12.5k") << "12.5k" << "FM" << "12.50";
        QTest::newRow("100k") << "100k" << "AM" << "100.00";
        QTest::newRow("case matters") << "3.125k" << "FM" << "5.00";
        QTest::newRow("empty AM-N") << "" << "AM-N" << "25.00";
        QTest::newRow("empty FM") << "" << "FM" << "5.00";
    }
    void stepText()
    {
        QFETCH(QString, step);
        QFETCH(QString, mode);
        QFETCH(QString, tstep);
        QCOMPARE(Csv_Step_Text(step, mode), tstep);
    }

    void toneFields_data()
    {
        QTest::addColumn<int>("squelch");
        QTest::addColumn<int>("enc");
        QTest::addColumn<int>("dec");
        QTest::addColumn<QString>("te");
        QTest::addColumn<QString>("td");
        QTest::addColumn<int>("polarity");
        QTest::addColumn<QStringList>("fields");  // Tone .. CrossMode
        // D1 and D2 are what the tone and DCS columns hold when unused. Squelch types 0 and 3
        // write an empty Tone column whatever the tones; with type 1, encode and decode types 0, 1
        // and 2 act as none, analogue tone and DCS code, and decode types 3 and 4 give TSQL-R and
        // DTCS-R. Polarity 0 to 3 writes NN, NR, RN, RR; -1 writes NN.
        const QString D1 = "88.5", D2 = "023";
        QTest::newRow("carrier ignores tones") << 0 << 1 << 1 << "100.0" << "100.0" << 1
                                               << QStringList{"", D1, D1, D2, "NN", D2, "Tone->Tone"};
        QTest::newRow("signalling squelch") << 3 << 1 << 0 << "100.0" << "" << 0
                                            << QStringList{"", D1, D1, D2, "NN", D2, "Tone->Tone"};
        // Equal encode and decode tones give TSQL with the tone in cToneFreq; unequal ones give
        // Cross with Tone->Tone, e.g. 88.5 out and 100.0 in. Values are normalised: "100" writes
        // 100.0 and DCS "25" writes 025.
        QTest::newRow("TSQL") << 1 << 1 << 1 << "100.0" << "100.0" << 0
                              << QStringList{"TSQL", D1, "100.0", D2, "NN", D2, "Tone->Tone"};
        QTest::newRow("Tone->Tone") << 1 << 1 << 1 << "88.5" << "100.0" << 0
                                    << QStringList{"Cross", "88.5", "100.0", D2, "NN", D2, "Tone->Tone"};
        QTest::newRow("Tone") << 1 << 1 << 0 << "100" << "" << 0
                              << QStringList{"Tone", "100.0", D1, D2, "NN", D2, "Tone->Tone"};
        QTest::newRow("Tone->DTCS") << 1 << 1 << 2 << "88.5" << "754" << 0
                                    << QStringList{"Cross", "88.5", D1, D2, "NN", "754", "Tone->DTCS"};
        QTest::newRow("DTCS") << 1 << 2 << 2 << "754" << "754" << 3
                              << QStringList{"DTCS", D1, D1, "754", "RR", D2, "Tone->Tone"};
        QTest::newRow("DTCS->DTCS") << 1 << 2 << 2 << "25" << "754" << 0
                                    << QStringList{"Cross", D1, D1, "025", "NN", "754", "DTCS->DTCS"};
        QTest::newRow("DTCS-> with NR") << 1 << 2 << 0 << "023" << "" << 1
                                        << QStringList{"Cross", D1, D1, "023", "NR", D2, "DTCS->"};
        QTest::newRow("DTCS->Tone RN") << 1 << 2 << 1 << "065" << "67.0" << 2
                                       << QStringList{"Cross", D1, "67.0", "065", "RN", D2, "DTCS->Tone"};
        QTest::newRow("->Tone") << 1 << 0 << 1 << "" << "67.0" << 0
                                << QStringList{"Cross", D1, "67.0", D2, "NN", D2, "->Tone"};
        QTest::newRow("->DTCS") << 1 << 0 << 2 << "" << "065" << 0
                                << QStringList{"Cross", D1, D1, D2, "NN", "065", "->DTCS"};
        QTest::newRow("TSQL-R") << 1 << 0 << 3 << "" << "67.0" << 0
                                << QStringList{"TSQL-R", D1, "67.0", D2, "NN", D2, "Tone->Tone"};
        QTest::newRow("DTCS-R") << 1 << 0 << 4 << "" << "065" << 0
                                << QStringList{"DTCS-R", D1, D1, "065", "NN", D2, "Tone->Tone"};
        // Combinations with no CHIRP form, such as an analogue encode with a reversed decode or
        // TSQL with an empty decode tone, fall back to an empty Tone column.
        QTest::newRow("encode with reverse decode") << 1 << 1 << 3 << "88.5" << "67.0" << 0
                                                    << QStringList{"", D1, D1, D2, "NN", D2, "Tone->Tone"};
        QTest::newRow("TSQL without decode tone") << 1 << 1 << 1 << "88.5" << "" << 0
                                                  << QStringList{"", D1, D1, D2, "NN", D2, "Tone->Tone"};
        QTest::newRow("polarity not in list") << 1 << 0 << 0 << "" << "" << -1
                                              << QStringList{"", D1, D1, D2, "NN", D2, "Tone->Tone"};
    }
    void toneFields()
    {
        QFETCH(int, squelch);
        QFETCH(int, enc);
        QFETCH(int, dec);
        QFETCH(QString, te);
        QFETCH(QString, td);
        QFETCH(int, polarity);
        QFETCH(QStringList, fields);
        // Starts from the plain channel so only the tone fields under test differ.
        Chirp_Csv_Channel ch = Channel(0);
        ch.Squelch_Type = squelch;
        ch.Tone_Encode_Type = enc;
        ch.Tone_Decode_Type = dec;
        ch.Encode_Tone = te;
        ch.Decode_Tone = td;
        ch.Dcs_Polarity = polarity;
        QCOMPARE(Tone_List(Csv_Tone_Fields(ch)), fields);
    }

    // The written file follows the format byte for byte: UTF-8 without BOM, CR LF after every
    // line, 21 fields, quoting only where needed, six-decimal frequencies.
    void exportText()
    {
        // Offset mode 2 writes "+", power 1 writes 10W and scan mark 1 writes S; the name's comma
        // and quotes force quoting with the quotes doubled.
        Chirp_Csv_Channel plus = Channel(0);
        plus.Name = QStringLiteral("Home, \"base\"");
        plus.Offset_Mode = 2;
        plus.Power = 1;
        plus.Scan_Mark = 1;
        // Offset mode 3 writes "split" with Tx_Freq in the Offset column; the short 438.5 comes
        // out as 438.500000, FM-N as NFM and power 0 as 5W.
        Chirp_Csv_Channel split = Channel(5, QStringLiteral("438.5"));
        split.Offset_Mode = 3;
        split.Tx_Freq = QStringLiteral("430.000000");
        split.Channel_Mode = QStringLiteral("FM-N");
        split.Step = QStringLiteral("6.25k");
        split.Power = 0;
        // Rx_Only 1 writes Duplex "off" whatever the offset mode; AM-N writes NAM, 8.33k writes
        // 9.00, power 2 writes 15W and scan mark 2 leaves Skip empty; the Chinese name is written
        // as plain UTF-8 without quotes.
        Chirp_Csv_Channel rxOnly = Channel(999, QStringLiteral("118.008333"));
        rxOnly.Name = QStringLiteral("北京塔台");
        rxOnly.Offset_Mode = 1;
        rxOnly.Rx_Only = 1;
        rxOnly.Channel_Mode = QStringLiteral("AM-N");
        rxOnly.Step = QStringLiteral("8.33k");
        rxOnly.Scan_Mark = 2;

        const QByteArray text = Chirp_Csv_Export_Text({plus, split, rxOnly});
        const QByteArray expected = Header
            + "0,\"Home, \"\"base\"\"\",145.500000,+,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,S,10W,,,,,\r\n"
              "5,CH,438.500000,split,430.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,5W,,,,,\r\n"
            + QStringLiteral("999,北京塔台,118.008333,off,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,NAM,9.00,,15W,,,,,\r\n")
                  .toUtf8();
        QCOMPARE(text, expected);
        QVERIFY(!text.startsWith("\xEF\xBB\xBF"));
        // The header function gives the names without the line end.
        QCOMPARE(Chirp_Csv_Header() + "\r\n", QString::fromLatin1(Header));
    }

    // A table row as the page shows it becomes the CSV line of the format.
    void rowCellsToLine()
    {
        Channel_Item_Lists lists;
        // The cells hold the texts the page shows, which the item lists turn back into values;
        // Location 12 is passed apart from the cells.
        lists.Build_Item_Lists();
        namespace C = Channel_Column;
        // One empty string per column, so columns not set below read as empty.
        QStringList cells = QStringList(QList<QString>(C::Count));
        cells[C::Rx] = " 438.500000 ";
        cells[C::Tx] = "433.500000";
        cells[C::Name] = "Rpt \"A\"";
        cells[C::Offset_Mode] = "负差频";
        cells[C::Offset] = "5.000000";
        cells[C::Step] = "12.5k";
        cells[C::Mode] = "FM-N";
        cells[C::Power] = "中功";
        cells[C::Rx_Only] = "关闭";
        cells[C::Scan_Mark] = "跳过";
        cells[C::Squelch] = "数模亚音";
        cells[C::Tone_Encode_Type] = "数字";
        cells[C::Tone_Decode_Type] = "关闭";
        cells[C::Encode_Tone] = "023";
        cells[C::Decode_Tone] = "67.0";
        cells[C::Dcs_Polarity] = "发正收反";
        // Traced from the expected line: the blanks around the Rx cell are dropped, the
        // offset-mode text gives "-", the power text 10W, the scan text S, and the squelch,
        // encode, decode and polarity texts give Cross, DTCS-> and NR; the Tx cell is not written
        // because the duplex is not split.
        QCOMPARE(Chirp_Csv_Line(Chirp_Csv_Row_Fields(Chirp_Channel_From_Cells(cells, 12, lists))),
                 QByteArray("12,\"Rpt \"\"A\"\"\",438.500000,-,5.000000,Cross,88.5,88.5,023,NR,023,DTCS->,"
                            "NFM,12.50,S,10W,,,,,\r\n"));
        // Three cells change: the receive-only text turns Duplex (field 3) into "off", and an
        // unknown mode and an empty step fall back to FM and 5.00 (fields 12 and 13).
        cells[C::Rx_Only] = "只接收";
        cells[C::Mode] = "unknown";
        cells[C::Step] = "";
        QCOMPARE(Chirp_Csv_Row_Fields(Chirp_Channel_From_Cells(cells, 12, lists)).mid(3, 1), QStringList{"off"});
        QCOMPARE(Chirp_Csv_Row_Fields(Chirp_Channel_From_Cells(cells, 12, lists)).mid(12, 2),
                 (QStringList{"FM", "5.00"}));
    }

    void mhzText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("hz");
        // Expected MHz parsing into whole Hz: up to six decimals count and a seventh is dropped, a
        // missing integer part is allowed (.6 gives 600000 Hz), while empty text, units, a sign
        // and a second point are refused; 2148 MHz would be 2148000000 Hz, above the qint32
        // maximum of 2147483647.
        QTest::newRow("six decimals") << "145.500000" << true << 145500000;
        QTest::newRow("short") << "438.5" << true << 438500000;
        QTest::newRow("seventh dropped") << "438.5000009" << true << 438500000;
        QTest::newRow("whole") << "446" << true << 446000000;
        QTest::newRow("below one") << ".6" << true << 600000;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("letters") << "145.5MHz" << false << 0;
        QTest::newRow("negative") << "-5" << false << 0;
        QTest::newRow("two points") << "1.2.3" << false << 0;
        QTest::newRow("too large") << "2148" << false << 0;
    }
    void mhzText()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, hz);
        qint32 value = 0;
        QCOMPARE(Chirp_Mhz_To_Hz(text, value), ok);
        if (ok)
            QCOMPARE(value, hz);
    }

    void header_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<bool>("accepted");
        // Expected header rules: Location and Frequency must both be named, with exact case, in
        // any order and beside any other columns; a UTF-8 BOM before the names is allowed; an
        // empty file or a data line in the header's place is refused.
        QTest::newRow("full") << Header << true;
        QTest::newRow("eight names") << QByteArray("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq\n") << true;
        QTest::newRow("with BOM") << QByteArray("\xEF\xBB\xBF") + Header << true;
        QTest::newRow("other order") << QByteArray("Name,Location,Frequency,Duplex,Offset,Tone,cToneFreq,rToneFreq,Mode\n") << true;
        QTest::newRow("lower case") << QByteArray("location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq\n") << false;
        QTest::newRow("seven names") << QByteArray("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq\n") << true;
        QTest::newRow("location and frequency") << QByteArray("Frequency,Location\n") << true;
        QTest::newRow("no frequency") << QByteArray("Location,Name,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode\n") << false;
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("data first") << QByteArray("0,CH,145.500000,,0.600000\n") << false;
    }
    void header()
    {
        QFETCH(QByteArray, first);
        QFETCH(bool, accepted);
        Chirp_Csv_Import result;
        QCOMPARE(Chirp_Csv_Parse(first, Limits(), result) == Chirp_Csv_Status::Ok, accepted);
        // A header alone yields no channels, accepted or not.
        QVERIFY(result.Channels.isEmpty());
    }

    // A file mixing valid and unusable lines: the valid ones are imported, the others counted.
    void mixedFile()
    {
        QByteArray data = Header;
        // Traced: the lines at -1, 1000, x, empty Location, "8,two" (no Frequency field), bad
        // frequency, bad duplex and bad tone make eight skipped lines; the ninth is this first
        // Location 7 line, replaced by the later one, which is why Skipped is 9.
        data += Line({"7", "first", "146.000000"});                           // replaced below
        data += Line({"5", "\"Home, base\"", "145.500000", "+", "0.600000"});  // quoted comma
        data += Line({"-1", "neg", "145.500000"});                            // below the table
        data += Line({"1000", "past", "145.500000"});                         // past the table
        data += Line({"x", "word", "145.500000"});                            // not a number
        data += Line({"", "no location", "145.500000"});
        data += "8,two\r\n";                                                  // two fields only
        data += "9,short,146.5\r\n";                                          // short line: empty rest
        data += Line({"10", "bad freq", "abc"});
        data += Line({"11", "bad duplex", "145.500000", "x"});
        data += Line({"12", "bad tone", "145.500000", "", "", "Tone", "71.0"});
        data += Line({"13", "\"line\r\nbreak\"", "145.500000"});               // break inside quotes
        data += "\r\n   \r\n";                                                // blank lines: not counted
        data += Line({"7", "\"A\"\"B\"", "147.000000"});
        const Chirp_Csv_Import result = Parse(data);

        QList<int> locations;
        for (const Chirp_Csv_Channel &ch : result.Channels)
            locations << ch.Location;
        // Channels come back in location order, not file order: 5 was read after the first 7, and
        // 13 before the second 7.
        QCOMPARE(locations, (QList<int>{5, 7, 9, 13}));
        QCOMPARE(result.Skipped, 9);
        QCOMPARE(result.Channels.at(0).Name, QStringLiteral("Home, base"));
        QCOMPARE(result.Channels.at(0).Offset_Mode, 2);
        QCOMPARE(result.Channels.at(1).Name, QStringLiteral("A\"B"));
        QCOMPARE(result.Channels.at(1).Rx_Freq, QStringLiteral("147.000000"));
        // The short line's 146.5 is padded to six decimals, and its missing Duplex and Tone read
        // as simplex and squelch type 0.
        QCOMPARE(result.Channels.at(2).Rx_Freq, QStringLiteral("146.500000"));
        QCOMPARE(result.Channels.at(2).Offset_Mode, 0);
        QCOMPARE(result.Channels.at(2).Squelch_Type, 0);
        QCOMPARE(result.Channels.at(3).Name, QStringLiteral("linebreak"));  // no control characters in names
    }

    // Lines that begin with "#" are CHIRP's comments: passed over before the header and between
    // rows, counted with the skipped lines; inside a quoted field a "#" is data.
    void commentLines_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QList<int>>("locations");
        QTest::addColumn<int>("skipped");
        const QByteArray row5 = Line({"5", "A", "145.500000"});
        const QByteArray row6 = Line({"6", "B", "146.500000"});
        // Skipped counts every comment line, those before the header too; with only comments, or
        // with data where the header should be, the file is refused and Skipped is not checked.
        QTest::newRow("before the header") << "# Exported from CHIRP\r\n" + Header + row5 << true << QList<int>{5} << 1;
        QTest::newRow("several, LF ends") << "#one\n#two\n" + Header + row5 << true << QList<int>{5} << 2;
        QTest::newRow("between rows") << Header + row5 + "# 6,B,146.500000\r\n" + row6 << true << QList<int>{5, 6} << 1;
        // The unmatched quote in the comment must not join the following lines into one record, or
        // row 5 would be lost.
        QTest::newRow("a quote in a comment opens nothing") << Header + "#,\"open\r\n" + row5 + row6 << true
                                                            << QList<int>{5, 6} << 1;
        QTest::newRow("last line, no line break") << Header + row5 + "#end" << true << QList<int>{5} << 1;
        QTest::newRow("after the BOM") << "\xEF\xBB\xBF#c\r\n" + Header + row5 << true << QList<int>{5} << 1;
        QTest::newRow("only comments") << QByteArray("#a\r\n#b\r\n") << false << QList<int>{} << 0;
        QTest::newRow("data first after a comment") << "#a\r\n" + row5 << false << QList<int>{} << 0;
        // The "#y" begins a physical line but lies inside the quoted name, so it is kept, and the
        // line break inside the quotes is dropped, giving x#y.
        QTest::newRow("hash inside quotes is data") << Header + Line({"7", "\"x\r\n#y\"", "145.500000"}) + row5
                                                    << true << QList<int>{5, 7} << 0;
    }
    void commentLines()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, accepted);
        QFETCH(QList<int>, locations);
        Chirp_Csv_Import result;
        QCOMPARE(Chirp_Csv_Parse(data, Limits(), result) == Chirp_Csv_Status::Ok, accepted);
        QList<int> read;
        for (const Chirp_Csv_Channel &ch : result.Channels)
            read << ch.Location;
        QCOMPARE(read, locations);
        if (accepted)
            QTEST(result.Skipped, "skipped");
        if (locations.contains(7))
            QCOMPARE(result.Channels.last().Name, QStringLiteral("x#y"));
    }

    // Columns are found by their header name, wherever they stand; absent ones read as empty.
    void columnsByName()
    {
        // Traced: Tone mode "Tone" takes its tone from rToneFreq (123 becomes 123.0), "-" gives
        // offset mode 1, 7.6 gives 7.600000 and 15W gives power 2.
        const QByteArray data = "Name,Tone,Location,Frequency,Duplex,Offset,rToneFreq,cToneFreq,Power\n"
                                "Rpt,Tone,3,439.125,-,7.6,123,88.5,15W\n";
        const Chirp_Csv_Import result = Parse(data);
        QCOMPARE(result.Channels.size(), 1);
        const Chirp_Csv_Channel &ch = result.Channels.first();
        QCOMPARE(ch.Location, 3);
        QCOMPARE(ch.Name, QStringLiteral("Rpt"));
        QCOMPARE(ch.Rx_Freq, QStringLiteral("439.125000"));
        QCOMPARE(ch.Offset_Mode, 1);
        QCOMPARE(ch.Offset, QStringLiteral("7.600000"));
        QCOMPARE(ch.Encode_Tone, QStringLiteral("123.0"));
        QCOMPARE(ch.Power, 2);
        QCOMPARE(ch.Step, QString());  // no TStep column: the step keeps its default
    }

    // Every combination of tone setting, duplex, mode, step and power survives export followed
    // by import, except the documented changes of steps CHIRP does not know.
    void exportImportRoundTrip()
    {
        struct Tone { int enc, dec; const char *te, *td; };
        // 13 tone settings × 5 duplex cases × 4 modes × 12 steps make 3120 channels. Locations
        // wrap at 1000, so each batch of 1000 is exported and reimported before a location
        // repeats, since a repeat would replace the earlier channel; the last batch of 120 is
        // taken when location reaches 3120.
        const Tone tones[] = {{0, 0, "", ""},         {1, 0, "100.0", ""},    {1, 1, "100.0", "100.0"},
                              {1, 1, "88.5", "67.0"}, {1, 2, "88.5", "754"},  {2, 2, "754", "754"},
                              {2, 2, "023", "754"},   {2, 0, "023", ""},      {2, 1, "065", "67.0"},
                              {0, 1, "", "67.0"},     {0, 2, "", "065"},      {0, 3, "", "254.1"},
                              {0, 4, "", "754"}};
        const QStringList steps{"2.5k", "3.125K", "5k", "6.25k", "8.33k", "10k", "12.5k",
                                "15k", "20k", "25k", "50k", "100k"};
        const QStringList modes{"FM", "FM-N", "AM", "AM-N"};
        // The step CHIRP gives back, by mode.
        auto stepBack = [](const QString &step, const QString &mode) -> QString {
            // E.g. 8.33k in FM goes out as 9.00 and comes back as 10k, while in AM it comes back
            // as 8.33k; in AM-N any step but 25k, 50k or 100k comes back as 8.33k.
            const bool kept = step == "25k" || step == "50k" || step == "100k";
            if (mode == "AM")
                return kept || step == "8.33k" ? step : QStringLiteral("25k");
            if (mode == "AM-N")
                return kept ? step : QStringLiteral("8.33k");
            return step == "3.125K" ? QStringLiteral("2.5k") : step == "8.33k" ? QStringLiteral("10k") : step;
        };

        QList<Chirp_Csv_Channel> out;
        int location = 0;
        for (const Tone &t : tones) {
            for (int duplex = 0; duplex < 5; ++duplex) {
                for (const QString &mode : modes) {
                    for (const QString &step : steps) {
                        Chirp_Csv_Channel ch = Channel(location++ % 1000);
                        // A name with a comma and quotes checks quoting on every line; polarity,
                        // power and scan mark below cycle with the location so their values mix
                        // with the other settings.
                        ch.Name = QStringLiteral("N%1,\"x\"").arg(location);
                        ch.Squelch_Type = 1;
                        ch.Tone_Encode_Type = t.enc;
                        ch.Tone_Decode_Type = t.dec;
                        ch.Encode_Tone = QLatin1String(t.te);
                        ch.Decode_Tone = QLatin1String(t.td);
                        ch.Dcs_Polarity = location % 4;
                        ch.Offset_Mode = duplex < 4 ? duplex : 0;
                        // Duplex case 4 is receive-only with offset mode 0; the 440 MHz Tx_Freq
                        // matters only in the split case.
                        ch.Rx_Only = duplex == 4 ? 1 : 0;
                        ch.Tx_Freq = QStringLiteral("440.000000");
                        ch.Channel_Mode = mode;
                        ch.Step = step;
                        ch.Power = location % 3;
                        ch.Scan_Mark = location % 2;
                        out << ch;
                        if (out.size() == 1000 || location == 13 * 5 * 4 * 12) {
                            const Chirp_Csv_Import back = Parse(Chirp_Csv_Export_Text(out));
                            // A batch must import whole: any skipped line here means a written
                            // line the import cannot read.
                            QCOMPARE(back.Skipped, 0);
                            QCOMPARE(back.Channels.size(), out.size());
                            for (int i = 0; i < out.size(); ++i) {
                                const Chirp_Csv_Channel &a = out.at(i);
                                const Chirp_Csv_Channel &b = back.Channels.at(i);
                                QCOMPARE(b.Location, a.Location);
                                QCOMPARE(b.Name, a.Name);
                                QCOMPARE(b.Rx_Freq, a.Rx_Freq);
                                QCOMPARE(b.Offset_Mode, a.Offset_Mode);
                                QCOMPARE(b.Rx_Only, a.Rx_Only);
                                // A split line carries Tx_Freq in the Offset column, so for split
                                // only Tx_Freq is compared and otherwise only the offset.
                                if (a.Offset_Mode == 3)
                                    QCOMPARE(b.Tx_Freq, a.Tx_Freq);
                                else
                                    QCOMPARE(b.Offset, a.Offset);
                                QCOMPARE(b.Channel_Mode, a.Channel_Mode);
                                QCOMPARE(b.Step, stepBack(a.Step, a.Channel_Mode));
                                QCOMPARE(b.Power, a.Power);
                                // Only "is 1" is compared: an empty Skip column imports as -1 (see
                                // importFields_data), not 0.
                                QCOMPARE(b.Scan_Mark == 1, a.Scan_Mark == 1);
                                // Tone squelch without any tone goes out as no tone at all.
                                const bool noTone = a.Tone_Encode_Type == 0 && a.Tone_Decode_Type == 0;
                                QCOMPARE(b.Squelch_Type, noTone ? 0 : 1);
                                QCOMPARE(b.Tone_Encode_Type, noTone ? -1 : a.Tone_Encode_Type);
                                QCOMPARE(b.Tone_Decode_Type, noTone ? -1 : a.Tone_Decode_Type);
                                QCOMPARE(b.Encode_Tone, a.Encode_Tone);
                                QCOMPARE(b.Decode_Tone, a.Decode_Tone);
                                QCOMPARE(b.Dcs_Polarity, a.Dcs_Polarity);
                            }
                            out.clear();
                        }
                    }
                }
            }
        }
    }

    // Field conversions of the import, one data line each (Location 1, 145.5 MHz unless given).
    void importFields_data()
    {
        QTest::addColumn<QStringList>("fields");  // Duplex, Offset, Tone, r, c, Dtcs, Pol, RxDtcs, Cross, Mode, TStep, Skip, Power
        QTest::addColumn<QStringList>("cells");   // offset mode, rx only, offset, mode, step, scan mark,
                                                  // power, squelch, enc, dec, enc tone, dec tone, polarity
        QTest::newRow("plus, 12.5k, 5W") << QStringList{"+", "0.6", "", "88.5", "88.5", "023", "NN", "023", "Tone->Tone", "FM", "12.50", "", "5W"}
                                         << QStringList{"2", "0", "0.600000", "FM", "12.5k", "-1", "0", "0", "-1", "-1", "", "", "0"};
        // Blanks inside " sp lit " are ignored and give split, its Offset becoming Tx_Freq 430
        // with offset 0; NFM gives FM-N; the unknown 7.50 step leaves Step empty; S gives scan
        // mark 1, an empty Skip -1; 10W gives power 1; an empty polarity gives -1.
        QTest::newRow("split blanks") << QStringList{" sp lit ", "430.0", "", "", "", "", "", "", "", "NFM", "7.50", "S", "10W"}
                                      << QStringList{"3", "0", "0.000000", "FM-N", "", "1", "1", "0", "-1", "-1", "", "", "-1"};
        // "off" gives receive-only with offset mode 0; RR gives polarity 3 and 50W gives power 2,
        // both read although no tone mode is set.
        QTest::newRow("off") << QStringList{"off", "0.6", "", "", "", "", "RR", "", "", "AM", "50.00", "", "50W"}
                             << QStringList{"0", "1", "0.600000", "AM", "50k", "-1", "2", "0", "-1", "-1", "", "", "3"};
        // TStep depends on the mode: 12.50 with NAM gives 8.33k and 9.00 with FM gives 10k; powers
        // between levels take the nearest, 8W giving 1 and 0.5W giving 0; WFM reads as FM.
        QTest::newRow("NAM 12.50, 8W") << QStringList{"", "", "", "", "", "", "", "", "", "NAM", "12.50", "", "8W"}
                                       << QStringList{"0", "0", "0.000000", "AM-N", "8.33k", "-1", "1", "0", "-1", "-1", "", "", "-1"};
        QTest::newRow("FM 9.00, 0.5W") << QStringList{"", "", "", "", "", "", "", "", "", "WFM", "9.00", "", "0.5W"}
                                       << QStringList{"0", "0", "0.000000", "FM", "10k", "-1", "0", "0", "-1", "-1", "", "", "-1"};
        // TSQL uses cToneFreq for both tones, so 100 becomes 100.0 twice and rToneFreq's 88.5 is
        // ignored; Tone uses rToneFreq alone; DTCS uses DtcsCode for both, 23 becoming 023, and RN
        // gives polarity 2.
        QTest::newRow("TSQL 100") << QStringList{"", "", "TSQL", "88.5", "100", "023", "NR", "023", "", "FM", "", "", "15W"}
                                  << QStringList{"0", "0", "0.000000", "FM", "", "-1", "2", "1", "1", "1", "100.0", "100.0", "1"};
        QTest::newRow("Tone") << QStringList{"", "", "Tone", "67", "88.5", "023", "NN", "023", "", "FM", "", "", ""}
                              << QStringList{"0", "0", "0.000000", "FM", "", "-1", "-1", "1", "1", "0", "67.0", "", "0"};
        QTest::newRow("DTCS 23") << QStringList{"", "", "DTCS", "88.5", "88.5", "23", "RN", "023", "", "FM", "", "", ""}
                                 << QStringList{"0", "0", "0.000000", "FM", "", "-1", "-1", "1", "2", "2", "023", "023", "2"};
        // The reversed modes set only a decode type: DTCS-R gives type 4 from DtcsCode, TSQL-R
        // type 3 from cToneFreq.
        QTest::newRow("DTCS-R") << QStringList{"", "", "DTCS-R", "", "", "754", "", "", "", "FM", "", "", ""}
                                << QStringList{"0", "0", "0.000000", "FM", "", "-1", "-1", "1", "0", "4", "", "754", "-1"};
        QTest::newRow("TSQL-R") << QStringList{"", "", "TSQL-R", "", "67.0", "", "", "", "", "FM", "", "", ""}
                                << QStringList{"0", "0", "0.000000", "FM", "", "-1", "-1", "1", "0", "3", "", "67.0", "-1"};
        // Cross takes its pair from CrossMode: an analogue encode from rToneFreq, a DCS encode
        // from DtcsCode, an analogue decode from cToneFreq, a DCS decode from RxDtcsCode (65
        // becoming 065); an empty side gives type 0.
        QTest::newRow("Tone->DTCS") << QStringList{"", "", "Cross", "88.5", "", "", "", "65", "Tone->DTCS", "", "", "", ""}
                                    << QStringList{"0", "0", "0.000000", "FM", "", "-1", "-1", "1", "1", "2", "88.5", "065", "-1"};
        QTest::newRow("Tone->") << QStringList{"", "", "Cross", "88.5", "", "", "", "", "Tone->", "", "", "", ""}
                                << QStringList{"0", "0", "0.000000", "FM", "", "-1", "-1", "1", "1", "0", "88.5", "", "-1"};
        QTest::newRow("DTCS->Tone") << QStringList{"", "", "Cross", "", "67.0", "025", "", "", "DTCS->Tone", "", "", "", ""}
                                    << QStringList{"0", "0", "0.000000", "FM", "", "-1", "-1", "1", "2", "1", "025", "67.0", "-1"};
        QTest::newRow("DTCS->DTCS") << QStringList{"", "", "Cross", "", "", "025", "", "754", "DTCS->DTCS", "", "", "", ""}
                                    << QStringList{"0", "0", "0.000000", "FM", "", "-1", "-1", "1", "2", "2", "025", "754", "-1"};
        QTest::newRow("->Tone") << QStringList{"", "", "Cross", "", "67.0", "", "", "", "->Tone", "", "", "", ""}
                                << QStringList{"0", "0", "0.000000", "FM", "", "-1", "-1", "1", "0", "1", "", "67.0", "-1"};
        QTest::newRow("->DTCS") << QStringList{"", "", "Cross", "", "", "", "", "754", "->DTCS", "", "", "", ""}
                                << QStringList{"0", "0", "0.000000", "FM", "", "-1", "-1", "1", "0", "2", "", "754", "-1"};
        // An unknown CrossMode keeps squelch type 1 but leaves both tone types at -1.
        QTest::newRow("Cross unknown mode") << QStringList{"", "", "Cross", "", "", "", "", "", "Tone->Weird", "", "", "", ""}
                                            << QStringList{"0", "0", "0.000000", "FM", "", "-1", "-1", "1", "-1", "-1", "", "", "-1"};
        // Power names map to levels: High 2, Mid 1, Low2 0; 7.9W takes the nearest level, 1, and
        // 500mW gives 0.
        QTest::newRow("High") << QStringList{"", "", "", "", "", "", "", "", "", "FM", "", "", "High"}
                              << QStringList{"0", "0", "0.000000", "FM", "", "-1", "2", "0", "-1", "-1", "", "", "-1"};
        QTest::newRow("Mid") << QStringList{"", "", "", "", "", "", "", "", "", "FM", "", "", "Mid"}
                             << QStringList{"0", "0", "0.000000", "FM", "", "-1", "1", "0", "-1", "-1", "", "", "-1"};
        QTest::newRow("Low2") << QStringList{"", "", "", "", "", "", "", "", "", "FM", "", "", "Low2"}
                              << QStringList{"0", "0", "0.000000", "FM", "", "-1", "0", "0", "-1", "-1", "", "", "-1"};
        QTest::newRow("7.9W nearest medium") << QStringList{"", "", "", "", "", "", "", "", "", "FM", "", "", "7.9W"}
                                             << QStringList{"0", "0", "0.000000", "FM", "", "-1", "1", "0", "-1", "-1", "", "", "-1"};
        QTest::newRow("500mW") << QStringList{"", "", "", "", "", "", "", "", "", "FM", "", "", "500mW"}
                               << QStringList{"0", "0", "0.000000", "FM", "", "-1", "0", "0", "-1", "-1", "", "", "-1"};
        // A "+" or "-" without a nonzero offset reads as simplex, offset mode 0.
        QTest::newRow("plus without offset") << QStringList{"+", "", "", "", "", "", "", "", "", "FM", "", "", ""}
                                             << QStringList{"0", "0", "0.000000", "FM", "", "-1", "-1", "0", "-1", "-1", "", "", "-1"};
        QTest::newRow("minus, zero offset") << QStringList{"-", "0.000000", "", "", "", "", "", "", "", "FM", "", "", ""}
                                            << QStringList{"0", "0", "0.000000", "FM", "", "-1", "-1", "0", "-1", "-1", "", "", "-1"};
        // Tone mode names are case-sensitive: "tsql" is not recognised and gives squelch type 0.
        QTest::newRow("tone mode case") << QStringList{"", "", "tsql", "88.5", "88.5", "", "", "", "", "", "", "", ""}
                                        << QStringList{"0", "0", "0.000000", "FM", "", "-1", "-1", "0", "-1", "-1", "", "", "-1"};
    }
    // Frequencies the radio cannot receive, and split transmit frequencies outside its bands, are
    // skipped and counted instead of being moved to a band edge.
    void outOfRangeLinesAreSkipped_data()
    {
        QTest::addColumn<QStringList>("fields");  // Frequency, Duplex, Offset
        QTest::addColumn<bool>("imported");
        QTest::newRow("2 m") << QStringList{"145.500000", "", ""} << true;
        // The edges, 108 and 585 MHz, are accepted.
        QTest::newRow("lowest") << QStringList{"108.000000", "", ""} << true;
        QTest::newRow("highest") << QStringList{"585.000000", "", ""} << true;
        QTest::newRow("CB") << QStringList{"27.185000", "", ""} << false;
        QTest::newRow("broadcast") << QStringList{"98.100000", "", ""} << false;
        QTest::newRow("23 cm") << QStringList{"1296.000000", "", ""} << false;
        QTest::newRow("empty memory") << QStringList{"0.000000", "", ""} << false;
        QTest::newRow("split into a band") << QStringList{"145.500000", "split", "435.000000"} << true;
        // 300 MHz lies between the lowest and highest accepted frequencies yet is refused as a
        // split transmit frequency, so the bands are not one continuous range.
        QTest::newRow("split out of the bands") << QStringList{"145.500000", "split", "300.000000"} << false;
        QTest::newRow("split below the bands") << QStringList{"145.500000", "split", "27.000000"} << false;
    }
    void outOfRangeLinesAreSkipped()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, imported);
        Chirp_Csv_Limits limits = Limits();
        Channel_Config config;  // the radio's own limits
        // The bands checked come from a default-constructed Channel_Config.
        limits.Set_Frequency_Limits(config);
        Chirp_Csv_Import result;
        // The line is Location 3, Name CH, then the row's Frequency, Duplex and Offset.
        QCOMPARE(Chirp_Csv_Parse(Header + Line(QStringList{"3", "CH"} + fields), limits, result), Chirp_Csv_Status::Ok);
        QCOMPARE(result.Channels.size(), imported ? 1 : 0);
        QCOMPARE(result.Skipped, imported ? 0 : 1);
    }

    // A file that names only some columns: the others take the new-channel defaults.
    void missingColumnsTakeDefaults()
    {
        // LF line ends and only three columns; the others take defaults: offset mode 0, power -1,
        // an empty step and encode type -1, while the frequency is padded to six decimals.
        const Chirp_Csv_Import result = Parse("Location,Frequency,Name\n4,439.125,Rpt\n");
        QCOMPARE(result.Channels.size(), 1);
        const Chirp_Csv_Channel &ch = result.Channels.first();
        QCOMPARE(ch.Location, 4);
        QCOMPARE(ch.Rx_Freq, QStringLiteral("439.125000"));
        QCOMPARE(ch.Name, QStringLiteral("Rpt"));
        QCOMPARE(ch.Offset_Mode, 0);
        QCOMPARE(ch.Power, -1);
        QCOMPARE(ch.Step, QString());
        QCOMPARE(ch.Tone_Encode_Type, -1);
    }

    // The file is read record by record: a device that never holds the whole text is enough,
    // and every skipped line of a long file is still counted.
    void longFileIsReadAsAStream()
    {
        class Generated_Lines : public QIODevice
        {
        public:
            explicit Generated_Lines(qint64 lines) : Lines(lines) { open(ReadOnly); }
            bool isSequential() const override { return true; }
            // Counts a nominal 64 bytes while lines remain to be made, so bytesAvailable stays
            // above zero until the last line exists.
            qint64 bytesAvailable() const override { return Pending.size() + (Next <= Lines ? 64 : 0) + QIODevice::bytesAvailable(); }
            bool atEnd() const override { return Next > Lines && Pending.isEmpty() && QIODevice::bytesAvailable() == 0; }

        protected:
            qint64 readData(char *data, qint64 max) override
            {
                // Lines are made until max bytes are pending or all are made; the surplus stays in
                // Pending for the next read.
                while (Pending.size() < max && Next <= Lines) {
                    Pending += Next == 0 ? QByteArray("Location,Name,Frequency\r\n")
                                         : QByteArray::number(Next % 1500) + ",\"n,\"\"" + QByteArray::number(Next) + "\",145.5\r\n";
                    ++Next;
                }
                const qint64 n = std::min<qint64>(max, Pending.size());
                memcpy(data, Pending.constData(), size_t(n));
                Pending.remove(0, int(n));
                return n;
            }
            qint64 writeData(const char *, qint64) override { return -1; }

        private:
            qint64 Lines;
            qint64 Next = 0;
            QByteArray Pending;
        };
        Generated_Lines file(200000);
        Chirp_Csv_Import result;
        // This overload reads from the device instead of a byte array.
        QCOMPARE(Chirp_Csv_Parse(file, Limits(), result), Chirp_Csv_Status::Ok);
        QCOMPARE(result.Channels.size(), 1000);
        // Only 1000 lines survive, one per location; every other line, past the table or replaced
        // by a later one with the same location, counts as skipped: 200000 - 1000 = 199000.
        QCOMPARE(result.Skipped, 200000 - 1000);
        // Index 7 holds Location 7, whose last line is 199507, since 133 × 1500 + 7 = 199507 ≤
        // 200000 and the next such line would be past the end; the name keeps its comma and a
        // single quote.
        QCOMPARE(result.Channels.at(7).Name, QStringLiteral("n,\"199507"));
    }

    void importFields()
    {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, cells);
        const QStringList header = Chirp_Csv_Header_Names();
        // The record follows the header's order: Location, Name and Frequency, then the row's
        // thirteen fields Duplex to Power; the header's later columns have no field.
        QStringList record{"1", "Name", "145.5"};
        record << fields;  // the header's order up to Power
        Chirp_Csv_Channel ch;
        // The record converter is called directly, without a file, and must accept every row.
        QVERIFY(Chirp_Csv_Channel_From_Record(header, record, Limits(), ch));
        const QStringList got{QString::number(ch.Offset_Mode), QString::number(ch.Rx_Only), ch.Offset,
                              ch.Channel_Mode, ch.Step, QString::number(ch.Scan_Mark),
                              QString::number(ch.Power), QString::number(ch.Squelch_Type),
                              QString::number(ch.Tone_Encode_Type), QString::number(ch.Tone_Decode_Type),
                              ch.Encode_Tone, ch.Decode_Tone, QString::number(ch.Dcs_Polarity)};
        QCOMPARE(got, cells);
        QCOMPARE(ch.Name, QStringLiteral("Name"));
        QCOMPARE(ch.Rx_Freq, QStringLiteral("145.500000"));
        // Only the split row carries a Tx_Freq, taken from its Offset field 430.0.
        if (ch.Offset_Mode == 3)
            QCOMPARE(ch.Tx_Freq, QStringLiteral("430.000000"));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(Tst_Chirp_Csv)
#include "tst_chirp_csv.moc"
