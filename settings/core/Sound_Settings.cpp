/*
 * Describes the sound page's fields on General_Settings_Block and builds its item lists. Fields
 * binds each widget to its byte or bit. Owned_General_Bytes adds the talk-tone byte.
 * Clear_Unused_Talk_Tone_Bits zeroes the bits of that byte that no field uses. Combo_Lists pairs
 * each combo box with the items it is filled with.
 */
#include "settings/core/Sound_Settings.h"

namespace Sound_Settings
{
QList<Field> Fields()
{
    return {
        Flag_Field("checkBox_6", 12),  Flag_Field("checkBox_7", 13),  Index_Field("comboBox_6", 14),
        Index_Field("comboBox_7", 15), Flag_Field("checkBox_2", 22),  Index_Field("comboBox_3", 23),
        Index_Field("comboBox_5", 24), Flag_Field("checkBox", 25),    Flag_Field("checkBox_3", 26),
        Flag_Field("checkBox_4", 27),  Index_Field("comboBox_4", 28), Bit_Field("checkBox_9", kTalk_Tones, 0),
        Bit_Field("checkBox_10", kTalk_Tones, 1),
        Index_Field("comboBox_9", 30), Flag_Field("checkBox_5", 31),  Flag_Field("checkBox_11", 38),
        Index_Field("comboBox_10", 39, 15, 10), Index_Field("comboBox_11", 40, 63, 56),
        Index_Field("comboBox_12", 41, 15, 15), Flag_Field("checkBox_8", 42),
        Index_Field("comboBox_13", 47, 63, 56), Flag_Field("checkBox_12", 70), Flag_Field("checkBox_13", 71),
    };
}

// Adding kTalk_Tones does no harm if Owned_Bytes already holds it, since a QSet keeps one copy of
// each value.
QSet<int> Owned_General_Bytes() { return Owned_Bytes(Fields()) << kTalk_Tones; }

// The mask 0xFC covers bits 2-7 of byte 29, so the talk-start and talk-end bits (0 and 1) keep
// their values.
void Clear_Unused_Talk_Tone_Bits(Block_View &view) { view.Set_Bits(kTalk_Tones, 1, 0xFC, 0); }

QStringList Make_Analog_Gain_Items(int defaultPosition)
{
    QStringList items;
    // Sixteen positions, 0 to 15; with defaultPosition 10, the eleventh item reads "10*".
    for (int i = 0; i < 16; ++i)
        items << QString::number(i) + (i == defaultPosition ? QStringLiteral("*") : QString());
    return items;
}

QStringList Make_Digital_Gain_Items()
{
    QStringList items;
    for (int i = 0; i < 64; ++i) {
        // Position i stands for (-260 + 5 i) tenths of a dB: i 0 gives -26.0dB, i 52 gives 0.0dB,
        // i 56 gives 2.0dB and is marked "*", and i 63 gives 5.5dB.
        const int v = -260 + 5 * i;
        // The sign is written apart from the absolute value because -5 (i 51) has a / 10 of 0,
        // which would lose the sign; it shows as "-0.5dB".
        const int a = qAbs(v);
        items << QStringLiteral("%1%2.%3dB").arg(v < 0 ? QStringLiteral("-") : QString()).arg(a / 10).arg(a % 10) +
                     (i == 56 ? QStringLiteral("*") : QString());
    }
    return items;
}

QList<Combo_List> Combo_Lists()
{
    const char *c = kContext;
    const QStringList levels = Tr_Number_Range(c, QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "%1级"), 1, 9);
    QStringList vox_delay;
    // Ten delays in half-second steps: i 1 gives "0.5", i 2 gives "1.0", and so on up to i 10,
    // which gives "5.0"; each is put into the translated template.
    for (int i = 1; i <= 10; ++i)
        vox_delay << QCoreApplication::translate(c, QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "%1秒"))
                         .arg(QStringLiteral("%1.%2").arg(i / 2).arg(i % 2 ? 5 : 0));
    QStringList mic = Tr_Items(c, {QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "低"), QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "中"),
                                   QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "高")});
    QStringList digits;
    // The mic list is the three translated words followed by the numbers 0 to 31, 35 items in all;
    // the numbers also go through the translator, like every other item.
    for (int i = 0; i <= 31; ++i)
        digits << QString::number(i);
    mic << Tr_Texts(c, digits);
    // comboBox_5 and comboBox_4 share the one levels list. comboBox_11 and comboBox_13 each get
    // their own digital gain list. The two analogue gain lists differ only in which position is
    // marked.
    return {
        {{"comboBox_3"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "中文报号"), QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "英文报号")})},
        {{"comboBox_5"}, levels},
        {{"comboBox_4"}, levels},
        {{"comboBox_6"},
         Tr_Items(c, {QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "低"), QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "中"),
                      QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "高"), QT_TRANSLATE_NOOP("SOUNDS_SETTING_FORM", "超高")})},
        {{"comboBox_7"}, vox_delay},
        {{"comboBox_9"}, mic},
        {{"comboBox_10"}, Make_Analog_Gain_Items(10)},
        {{"comboBox_11"}, Make_Digital_Gain_Items()},
        {{"comboBox_12"}, Make_Analog_Gain_Items(15)},
        {{"comboBox_13"}, Make_Digital_Gain_Items()},
    };
}
}
