#pragma once
// The item lists of the signalling pages' combo boxes. A selector byte holds the position of
// its item, so each list is built here once and the pages that share one (tone durations, PTT-ID
// pause, auto reset, the word lists) get it word for word. Word items are translated in the
// context the caller gives, its page's own; numbers with a unit ("50ms", "10S") are not.
//
// The word sources are not marked for extraction (their context is the caller's): the English
// files carry them under each signalling page's context, and a test checks every list there.

#include <QStringList>

enum class Signalling_List {
    Off_On,             // "关闭", "打开"
    Decode_Response,    // "无", "提示音", "提示音并回复"
    Ani_Display,        // "关闭", "匹配ID", "任意ID"
    Ptt_Id_Types,       // "关闭", "发射开始", "发射结束", "开始结束"
    Dialer_Type,        // "手动", "自动"
    D_Code_Pause,       // "关闭", "1S" .. "15S"
    Message_Functions,  // five-tone message-code functions
    Tone_Durations,     // 43 items, "10ms" .. "2500ms"
    Pause_Durations,    // "0ms", then the tone durations
    Ptt_Id_Pause,       // 32 items, "0S" .. "100S"
    Auto_Reset,         // 36 items, "0S" .. "300S"
    Dtmf_Send_Time,     // "50ms" .. "500ms"
    First_Digit_Time,   // "0ms" .. "2500ms" in steps of 50
    Two_Tone_Durations, // "0.5S" .. "10.0S"
    Two_Tone_Interval,  // "0.0S" .. "2.0S"
    Five_Tone_Standards // the fifteen standard names, never translated
};

QStringList Signalling_Items(Signalling_List list, const char *context);
// Every list whose items are words, for the translation check.
QList<Signalling_List> Signalling_Word_Lists();
