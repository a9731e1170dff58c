/*
 * Holds the two symbol name tables as function-local statics, built on the first call and returned
 * by reference, so every caller shares one list per table for the rest of the run. Entry i of a
 * table describes symbol index i, as its text after the colon shows. Aprs_Symbol_Picture_Path
 * turns a table and an index into a resource file name by shifting the index to a one-based,
 * two-digit number. For example, table 0 and index 12 give the primary folder's file ending in
 * "_13.png".
 */
#include "aprs/core/Aprs_Symbols.h"

const QStringList &Aprs_Primary_Symbol_Names()
{
    // Static local: it is built only once, and C++11 makes that first initialisation thread-safe,
    // so the returned reference stays valid after the call. The entries run from index 0 to 93 in
    // order, so a list position equals the stored symbol index.
    static const QStringList names{
        "BB:0 Police Stn", "BC:1 No Symbol", "BD:2 Digi", "BE:3 Phone", "BF:4 DX Cluster", "BG:5 HF Gateway",
        "BH:6 Plane sm", "BI:7 Mob Sat Stn", "BJ:8 WheelChair", "BK:9 Snowmobile", "BL:10 Red Cross",
        "BM:11 Boy Scout", "BN:12 Home", "BO:13 X", "BP:14 Red Dot",
        "P0:15 Circle (0)", "P1:16 Circle (1)", "P2:17 Circle (2)", "P3:18 Circle (3)", "P4:19 Circle (4)",
        "P5:20 Circle (5)", "P6:21 Circle (6)", "P7:22 Circle (7)", "P8:23 Circle (8)", "P9:24 Circle (9)",
        "MR:25 Fire", "MS:26 Campground", "MT:27 Motorcycle", "MU:28 Rail Eng.", "MV:29 Car", "MW:30 File svr",
        "MX:31 HC Future",
        "PA:32 Aid Stn", "PB:33 BBS", "PC:34 Canoe", "PD:35 No Symbol", "PE:36 Eyeball", "PF:37 No Symbol",
        "PG:38 Grid Squ.", "PH:39 Hotel", "PI:40 Tcp/ip", "PJ:41 No Symbol", "PK:42 School", "PL:43 Usr Log-ON",
        "PM:44 MacAPRS", "PN:45 NTS Stn", "PO:46 Balloon", "PP:47 Police", "PQ:48 TBD", "PR:49 Rec Veh'le",
        "PS:50 Shuttle", "PT:51 SSTV", "PU:52 Bus", "PV:53 ATV", "PW:54 WX Service", "PX:55 Helo", "PY:56 Yacht",
        "PZ:57 WinAPRS",
        "HS:58 Jogger", "HT:59 Triangle", "HU:60 PBBS", "HV:61 Plane lrge", "HW:62 WX Station", "HX:63 Dish Ant.",
        "LA:64 Ambulance", "LB:65 Bike", "LC:66 ICP", "LD:67 Fire Station", "LE:68 Horse", "LF:69 Fire Truck",
        "LG:70 Glider", "LH:71 Hospital", "LI:72 IOTA", "LJ:73 Jeep", "LK:74 Truck", "LL:75 Laptop",
        "LM:76 Mic-E Rptr", "LN:77 Node", "LO:78 EOC", "LP:79 Rover", "LQ:80 Grid squ.", "LR:81 Antenna",
        "LS:82 Power Boat", "LT:83 Truck Stop", "LU:84 Truck 18wh", "LV:85 Van", "LW:86 Water Stn", "LX:87 XAPRS",
        "LY:88 Yagi", "LZ:89 Shelter",
        "J1:90 No Symbol", "J2:91 TNC Stream Sw", "J3:92 No Symbol", "J4:93 TNC Stream Sw"};
    // The reference points at the static, so callers must not keep a copy expecting it to change;
    // the list never does.
    return names;
}

const QStringList &Aprs_Alternate_Symbol_Names()
{
    // The same layout as the primary table: position i names alternate symbol i, with its own code
    // prefix.
    static const QStringList names{
        "OB:0 Emergency", "OC:1 No Symbol", "OD:2 No. Digi", "OE:3 Bank", "OF:4 No Symbol", "OG:5 No. Diam'd",
        "OH:6 Crash site", "OI:7 Cloudy", "OJ:8 MEO", "OK:9 Snow", "OL:10 Church", "OM:11 Girl Scout",
        "ON:12 Home (HF)", "OO:13 UnknownPos", "OP:14 Destination",
        "A0:15 No. Circle", "A1:16 No Symbol", "A2:17 No Symbol", "A3:18 No Symbol", "A4:19 No Symbol",
        "A5:20 No Symbol", "A6:21 No Symbol", "A7:22 No Symbol", "A8:23 No Symbol", "A9:24 Petrol Stn",
        "NR:25 Hail", "NS:26 Park", "NT:27 Gale Fl", "NU:28 No Symbol", "NV:29 No. Car", "NW:30 Info Kiosk",
        "NX:31 Hurricane",
        "AA:32 No. Box", "AB:33 Snow blwng", "AC:34 Coast G'rd", "AD:35 Drizzle", "AE:36 Smoke", "AF:37 Fr'ze Rain",
        "AG:38 Snow Shwr", "AH:39 Haze", "AI:40 Rain Shwr", "AJ:41 Lightning", "AK:42 Kenwood", "AL:43 Lighthouse",
        "AM:44 No Symbol", "AN:45 Nav Buoy", "AO:46 Rocket", "AP:47 Parking", "AQ:48 Quake", "AR:49 Restaurant",
        "AS:50 Sat/Pacsat", "AT:51 T'storm", "AU:52 Sunny", "AV:53 VORTAC", "AW:54 No. WXS", "AX:55 Pharmacy",
        "AY:56 No Symbol", "AZ:57 No Symbol",
        "DS:58 Wall Cloud", "DT:59 No Symbol", "DU:60 No Symbol", "DV:61 No. Plane", "DW:62 No. WX Stn",
        "DX:63 Rain",
        "SA:64 No. Diamond", "SB:65 Dust blwng", "SC:66 No. CivDef", "SD:67 DX Spot", "SE:68 Sleet",
        "SF:69 Funnel Cld", "SG:70 Gale", "SH:71 HAM store", "SI:72 No. Blk Box", "SJ:73 WorkZone", "SK:74 SUV",
        "SL:75 Area Locns", "SM:76 Milepost", "SN:77 No. Triang", "SO:78 Circle sm", "SP:79 Part Cloud",
        "SQ:80 No Symbol", "SR:81 Restrooms", "SS:82 No. Boat", "ST:83 Tornado", "SU:84 No. Truck", "SV:85 No. Van",
        "SW:86 Flooding", "SX:87 No Symbol", "SY:88 Sky Warn", "SZ:89 No. Shelter",
        "Q1:90 Fog", "Q2:91 TNC Stream SW", "Q3:92 No Symbol", "Q4:93 TNC Stream SW"};
    return names;
}

QString Aprs_Symbol_Picture_Path(int table, int index)
{
    // Only table 0 selects the primary folder. Any other value, negative ones included, selects
    // the alternate folder, whose file names carry 1 in place of 0.
    const QString prefix = table == 0 ? QStringLiteral(":/ICON/APRS_Symbol/Primary/aprs-symbols-64-0_")
                                      : QStringLiteral(":/ICON/APRS_Symbol/Alternate/aprs-symbols-64-1_");
    const int number = index + 1;  // -1 (nothing chosen) gives "00", which names no picture
    // Width 2 with '0' padding: index 0 gives "01" and index 93 gives "94". A number of three or
    // more digits is not cut to two, so it just yields a longer name with no picture.
    return prefix + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) + QStringLiteral(".png");
}
