<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>BLUETOOTH_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|蓝牙设置|</source>
        <translation>|Bluetooth Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼ Basic Settings</translation>
    </message>
    <message>
        <source>蓝牙开关</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>蓝牙模式</source>
        <translation>BT Mode</translation>
    </message>
    <message>
        <source>本机喇叭控制</source>
        <translation>Local Speaker</translation>
    </message>
    <message>
        <source>本机麦克风控制</source>
        <translation>Local Mic</translation>
    </message>
    <message>
        <source>蓝牙喇叭增益</source>
        <translation>BT Speaker Gain</translation>
    </message>
    <message>
        <source>蓝牙麦克风增益</source>
        <translation>BT Mic Gain</translation>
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
        <source>1级</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>2级</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>3级</source>
        <translation>Level 3</translation>
    </message>
    <message>
        <source>4级</source>
        <translation>Level 4</translation>
    </message>
    <message>
        <source>5级</source>
        <translation>Level 5</translation>
    </message>
    <message>
        <source>6级</source>
        <translation>Level 6</translation>
    </message>
    <message>
        <source>7级</source>
        <translation>Level 7</translation>
    </message>
    <message>
        <source>8级</source>
        <translation>Level 8</translation>
    </message>
    <message>
        <source>主机模式</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>从机模式</source>
        <translation>Slave</translation>
    </message>
</context>
<context>
    <name>FM_RADIO_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|收音机设置|</source>
        <translation>|FM Radio Settings|</translation>
    </message>
    <message>
        <source>▼『收音机存储信道』</source>
        <translation>▼ FM Presets</translation>
    </message>
    <message>
        <source>信道名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>信道频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>FM</translation>
    </message>
    <message>
        <source>▼『收音机设置』</source>
        <translation>▼ FM Radio</translation>
    </message>
    <message>
        <source>收音机开关</source>
        <translation>FM Radio</translation>
    </message>
    <message>
        <source>收音机模式</source>
        <translation>FM Mode</translation>
    </message>
    <message>
        <source>VFO模式频率</source>
        <translation>VFO Freq (MHz)</translation>
    </message>
    <message>
        <source>90.4</source>
        <translation>90.4</translation>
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
        <source>频率模式</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>信道模式</source>
        <translation>Channel</translation>
    </message>
</context>
<context>
    <name>GPS_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|GPS设置|</source>
        <translation>|GPS Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼ Basic Settings</translation>
    </message>
    <message>
        <source>GPS开关</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>GPS时区设置</source>
        <translation>GPS Time Zone</translation>
    </message>
    <message>
        <source>    ▼▼『GPS模式』</source>
        <translation>    ▼▼ GPS Systems</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>北斗</source>
        <translation>BeiDou</translation>
    </message>
    <message>
        <source>格洛纳斯</source>
        <translation>GLONASS</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>SPECTRUM_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|频谱设置|</source>
        <translation>|Spectrum Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼ Basic Settings</translation>
    </message>
    <message>
        <source>扫描速度</source>
        <translation>Scan Speed</translation>
    </message>
    <message>
        <source>频谱模式</source>
        <translation>Spectrum Mode</translation>
    </message>
    <message>
        <source>扫描边界</source>
        <translation>Scan Edges</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>扫描列表</source>
        <translation>Scan Lists</translation>
    </message>
    <message>
        <source>▼『自定义边界』</source>
        <translation>▼ Custom Range</translation>
    </message>
    <message>
        <source>下限(MHz)</source>
        <translation>Low (MHz)</translation>
    </message>
    <message>
        <source>上限(MHz)</source>
        <translation>High (MHz)</translation>
    </message>
    <message>
        <source>步进</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>调制模式</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>中心频率</source>
        <translation>Centre Frequency</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>中速</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>High</translation>
    </message>
    <message>
        <source>极速</source>
        <translation>Fastest</translation>
    </message>
    <message>
        <source>无可用的扫描边界</source>
        <translation>No usable scan edge</translation>
    </message>
    <message>
        <source>无可用的区域</source>
        <translation>No usable zone</translation>
    </message>
    <message>
        <source>无可用的扫描列表</source>
        <translation>No usable scan list</translation>
    </message>
    <message>
        <source>Edge %1</source>
        <translation>Edge %1</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>区域%1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>扫描列表%1</source>
        <translation>Scan List %1</translation>
    </message>
    <message>
        <source>已选%1项</source>
        <translation>%1 selected</translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>None</translation>
    </message>
    <message>
        <source>下限或上限不是频率</source>
        <translation>the low or high edge is not a frequency</translation>
    </message>
    <message>
        <source>下限须低于上限</source>
        <translation>the low edge must be below the high edge</translation>
    </message>
    <message>
        <source>范围须在 %1 - %2 MHz 之内</source>
        <translation>the range must lie within %1 - %2 MHz</translation>
    </message>
    <message>
        <source>8.33k 步进只用于 AM</source>
        <translation>the 8.33k step is for AM only</translation>
    </message>
    <message>
        <source>范围须至少宽一个步进</source>
        <translation>the range must span at least one step</translation>
    </message>
    <message>
        <source>范围不能是整个频率范围</source>
        <translation>the range may not be the whole frequency range</translation>
    </message>
    <message>
        <source>自定义边界无法使用（%1），</source>
        <translation>Custom range not usable (%1);</translation>
    </message>
    <message>
        <source>已改为 %1 - %2 MHz。</source>
        <translation>changed to %1 - %2 MHz.</translation>
    </message>
</context>
</TS>
