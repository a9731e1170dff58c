<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>DTMF_FORM</name>
    <message>
        <source>|DTMF设置|</source>
        <translation>|DTMF Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼ Basic Settings</translation>
    </message>
    <message>
        <source>自身ID码</source>
        <translation>Own ID</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>组呼码</source>
        <translation>Group Call Code</translation>
    </message>
    <message>
        <source>拨号器类型</source>
        <translation>Dialer Type</translation>
    </message>
    <message>
        <source>▼『编码器设置』</source>
        <translation>▼ Encoder Settings</translation>
    </message>
    <message>
        <source>发码侧音</source>
        <translation>Side Tone</translation>
    </message>
    <message>
        <source>DTMF发送时间</source>
        <translation>DTMF Send Time</translation>
    </message>
    <message>
        <source>首位数码时间</source>
        <translation>First Digit Time</translation>
    </message>
    <message>
        <source>预载波时间</source>
        <translation>Pre-carrier Time</translation>
    </message>
    <message>
        <source>发码后延迟时间</source>
        <translation>Delay After Send</translation>
    </message>
    <message>
        <source>D码停顿</source>
        <translation>D Code Pause</translation>
    </message>
    <message>
        <source>PTT ID暂停时间</source>
        <translation>PTT ID Pause</translation>
    </message>
    <message>
        <source>▼『解码器设置』</source>
        <translation>▼ Decoder Settings</translation>
    </message>
    <message>
        <source>解码响应</source>
        <translation>Decode Response</translation>
    </message>
    <message>
        <source>自动复位时间</source>
        <translation>Auto Reset Time</translation>
    </message>
    <message>
        <source>ANI显示</source>
        <translation>ANI Display</translation>
    </message>
    <message>
        <source>▼『遥晕|遥毙|唤醒设置』</source>
        <translation>▼ Stun|Kill|Wake Settings</translation>
    </message>
    <message>
        <source>遥毙码</source>
        <translation>Kill Code</translation>
    </message>
    <message>
        <source>遥晕码</source>
        <translation>Stun Code</translation>
    </message>
    <message>
        <source>唤醒码</source>
        <translation>Wake Code</translation>
    </message>
    <message>
        <source>▼『DTMF编码列表』</source>
        <translation>▼ DTMF Code List</translation>
    </message>
    <message>
        <source>编码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>▼『PTT ID列表』</source>
        <translation>▼ PTT ID List</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Alert Tone</translation>
    </message>
    <message>
        <source>提示音并回复</source>
        <translation>Alert+Reply</translation>
    </message>
    <message>
        <source>匹配ID</source>
        <translation>Match ID</translation>
    </message>
    <message>
        <source>任意ID</source>
        <translation>Any ID</translation>
    </message>
    <message>
        <source>发射开始</source>
        <translation>TX Start</translation>
    </message>
    <message>
        <source>发射结束</source>
        <translation>TX End</translation>
    </message>
    <message>
        <source>开始结束</source>
        <translation>Start+End</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>信息码选呼</source>
        <translation>Sel. Call</translation>
    </message>
    <message>
        <source>信息码组呼</source>
        <translation>Group Call</translation>
    </message>
    <message>
        <source>信息码全呼</source>
        <translation>All Call</translation>
    </message>
    <message>
        <source>遥晕</source>
        <translation>Stun</translation>
    </message>
    <message>
        <source>遥毙</source>
        <translation>Kill</translation>
    </message>
    <message>
        <source>激活</source>
        <translation>Activate</translation>
    </message>
</context>
<context>
    <name>TWO_TONE_FORM</name>
    <message>
        <source>|2-TONE设置|</source>
        <translation>|2-TONE Settings|</translation>
    </message>
    <message>
        <source>▼『编码解码设置』</source>
        <translation>▼ Encode/Decode Settings</translation>
    </message>
    <message>
        <source>第一音持续时间</source>
        <translation>First Tone Duration</translation>
    </message>
    <message>
        <source>第二音持续时间</source>
        <translation>Second Tone Duration</translation>
    </message>
    <message>
        <source>长音持续时间</source>
        <translation>Long Tone Duration</translation>
    </message>
    <message>
        <source>间隔时间</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>发码侧音</source>
        <translation>Side Tone</translation>
    </message>
    <message>
        <source>自动复位时间</source>
        <translation>Auto Reset Time</translation>
    </message>
    <message>
        <source>▼『编码列表』</source>
        <translation>▼ Encode List</translation>
    </message>
    <message>
        <source>▼『解码列表』</source>
        <translation>▼ Decode List</translation>
    </message>
    <message>
        <source>音频1
[Hz]</source>
        <translation>Tone 1
[Hz]</translation>
    </message>
    <message>
        <source>音频2
[Hz]</source>
        <translation>Tone 2
[Hz]</translation>
    </message>
    <message>
        <source>    名称    </source>
        <translation>    Name    </translation>
    </message>
    <message>
        <source>  解码响应  </source>
        <translation>  Response  </translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Alert Tone</translation>
    </message>
    <message>
        <source>提示音并回复</source>
        <translation>Alert+Reply</translation>
    </message>
    <message>
        <source>匹配ID</source>
        <translation>Match ID</translation>
    </message>
    <message>
        <source>任意ID</source>
        <translation>Any ID</translation>
    </message>
    <message>
        <source>发射开始</source>
        <translation>TX Start</translation>
    </message>
    <message>
        <source>发射结束</source>
        <translation>TX End</translation>
    </message>
    <message>
        <source>开始结束</source>
        <translation>Start+End</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>信息码选呼</source>
        <translation>Sel. Call</translation>
    </message>
    <message>
        <source>信息码组呼</source>
        <translation>Group Call</translation>
    </message>
    <message>
        <source>信息码全呼</source>
        <translation>All Call</translation>
    </message>
    <message>
        <source>遥晕</source>
        <translation>Stun</translation>
    </message>
    <message>
        <source>遥毙</source>
        <translation>Kill</translation>
    </message>
    <message>
        <source>激活</source>
        <translation>Activate</translation>
    </message>
</context>
<context>
    <name>FIVE_TONE_FORM</name>
    <message>
        <source>|5-TONE设置|</source>
        <translation>|5-TONE Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼ Basic Settings</translation>
    </message>
    <message>
        <source>自身ID码</source>
        <translation>Own ID</translation>
    </message>
    <message>
        <source>88888888</source>
        <translation>88888888</translation>
    </message>
    <message>
        <source>▼『编码器设置』</source>
        <translation>▼ Encoder Settings</translation>
    </message>
    <message>
        <source>侧音</source>
        <translation>Side Tone</translation>
    </message>
    <message>
        <source>预载波时间</source>
        <translation>Pre-carrier Time</translation>
    </message>
    <message>
        <source>结束延迟时间</source>
        <translation>End Delay Time</translation>
    </message>
    <message>
        <source>首位数码时间</source>
        <translation>First Digit Time</translation>
    </message>
    <message>
        <source>停顿码</source>
        <translation>Pause Code</translation>
    </message>
    <message>
        <source>停顿码时间长度</source>
        <translation>Pause Duration</translation>
    </message>
    <message>
        <source>停顿码后首码时间</source>
        <translation>First After Pause</translation>
    </message>
    <message>
        <source>PTT ID暂停时间</source>
        <translation>PTT ID Pause</translation>
    </message>
    <message>
        <source>▼『解码器设置』</source>
        <translation>▼ Decoder Settings</translation>
    </message>
    <message>
        <source>解码标准</source>
        <translation>Decode Standard</translation>
    </message>
    <message>
        <source>解码位数设定</source>
        <translation>Decode Digits</translation>
    </message>
    <message>
        <source>解码响应</source>
        <translation>Decode Response</translation>
    </message>
    <message>
        <source>自动复位时间</source>
        <translation>Auto Reset Time</translation>
    </message>
    <message>
        <source>ANI显示</source>
        <translation>ANI Display</translation>
    </message>
    <message>
        <source>▼『5-TONE编码列表』</source>
        <translation>▼ 5-TONE Encode List</translation>
    </message>
    <message>
        <source>发码标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>编码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>▼『PTT ID列表』</source>
        <translation>▼ PTT ID List</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>▼『5-TONE信息码列表』</source>
        <translation>▼ 5-TONE Message Codes</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>信息码</source>
        <translation>Message Code</translation>
    </message>
    <message>
        <source>▼『5-TONE标准对照表』</source>
        <translation>▼ 5-TONE Standard Table</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>音长</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>组呼码</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>重复码</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Alert Tone</translation>
    </message>
    <message>
        <source>提示音并回复</source>
        <translation>Alert+Reply</translation>
    </message>
    <message>
        <source>匹配ID</source>
        <translation>Match ID</translation>
    </message>
    <message>
        <source>任意ID</source>
        <translation>Any ID</translation>
    </message>
    <message>
        <source>发射开始</source>
        <translation>TX Start</translation>
    </message>
    <message>
        <source>发射结束</source>
        <translation>TX End</translation>
    </message>
    <message>
        <source>开始结束</source>
        <translation>Start+End</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>信息码选呼</source>
        <translation>Sel. Call</translation>
    </message>
    <message>
        <source>信息码组呼</source>
        <translation>Group Call</translation>
    </message>
    <message>
        <source>信息码全呼</source>
        <translation>All Call</translation>
    </message>
    <message>
        <source>遥晕</source>
        <translation>Stun</translation>
    </message>
    <message>
        <source>遥毙</source>
        <translation>Kill</translation>
    </message>
    <message>
        <source>激活</source>
        <translation>Activate</translation>
    </message>
</context>
</TS>
