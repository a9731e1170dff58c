/*
 * Connects the DTMF page's code text to the shared signalling text helpers and Dtmf_Code_Codec,
 * and lists the page's fields. Each field pairs a widget object name with a number and, for text
 * fields, a width and the codec. The list is built once and shared, and Dtmf_Owned_Bytes derives
 * its byte set from it.
 */
#include "signalling/core/Dtmf_Block_Codec.h"

#include "signalling/core/Signalling_Text.h"

QString Dtmf_Code_From_Hex(const QString &hex) { return Code_Text_From_Hex(hex); }

QString Dtmf_Code_To_Hex(const QString &text, int width) { return Text_To_Padded_Hex(text, width); }

QString Dtmf_Normalize_Code(const QString &text) { return Dtmf_Code_Codec.Normalize(text); }

const QList<Field> &Dtmf_Fields()
{
    // Built on the first call only; C++ runs this static initialisation once, even across threads.
    static const QList<Field> fields = [] {
        using namespace Dtmf_Layout;
        QList<Field> f{
            Text_Field("lineEdit_3", 0, Own_Id_Width, &Dtmf_Code_Codec),
            Index_Field("comboBox_2", 10),  Index_Field("comboBox_3", 11),  Index_Field("comboBox_13", 12),
            Index_Field("comboBox_7", 20),  Index_Field("comboBox_1", 21),  Index_Field("comboBox_6", 22),
            Index_Field("comboBox_8", 23),  Index_Field("comboBox_9", 24),  Index_Field("comboBox_11", 25),
            Index_Field("comboBox_10", 26), Index_Field("comboBox_4", 30),  Index_Field("comboBox_5", 31),
            Index_Field("comboBox_12", 32),
            Text_Field("lineEdit_6", 900, Code_Width, &Dtmf_Code_Codec),
            Text_Field("lineEdit_7", 924, Code_Width, &Dtmf_Code_Codec),
            Text_Field("lineEdit_8", 948, Code_Width, &Dtmf_Code_Codec),
        };
        f += Repeat_Fields(Codes, {{Text_Field("", 0, Code_Width, &Dtmf_Code_Codec), "lineEdit_", 40, 1}});
        f += Repeat_Fields(Ptt_Ids, {{Index_Field("", 0), "comboBox_", 14, 1},
                                     {Text_Field("", 1, Code_Width, &Dtmf_Code_Codec), "lineEdit_", 56, 2},
                                     {Text_Field("", 25, Code_Width, &Dtmf_Code_Codec), "lineEdit_", 57, 2}});
        return f;
    }();
    return fields;
}

// Recomputed from the field list on every call.
QSet<int> Dtmf_Owned_Bytes() { return Owned_Bytes(Dtmf_Fields()); }
