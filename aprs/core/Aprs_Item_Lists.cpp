/*
 * Each list is built anew on every call: the two tone lists come from the shared standard tables,
 * and the others wrap their items in QObject::tr, so the current translation applies.
 */
#include "aprs/core/Aprs_Item_Lists.h"

#include "image/Standard_Tones.h"

#include <QObject>

QStringList Get_Dcs_Code_List() { return Standard_Dcs_Codes(); }

QStringList Get_Ctcss_Tone_List() { return Standard_Ctcss_Tones(); }

QStringList Get_None_List() { return {QObject::tr("无")}; }

QStringList Get_Off_On_List() { return {QObject::tr("关闭"), QObject::tr("打开")}; }

QStringList Get_Tnc_Format_List() { return {QObject::tr("KISS"), QObject::tr("GPWPL"), QObject::tr("UI文本")}; }

QStringList Get_Tnc_Output_List()
{
    return {QObject::tr("关闭"), QObject::tr("发射的信标"), QObject::tr("接收的信标"), QObject::tr("收发的信标")};
}
