<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>无</source>
        <translation>None</translation>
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
        <source>UI文本</source>
        <translation>UI Text</translation>
    </message>
    <message>
        <source>发射的信标</source>
        <translation>TX Beacons</translation>
    </message>
    <message>
        <source>接收的信标</source>
        <translation>RX Beacons</translation>
    </message>
    <message>
        <source>收发的信标</source>
        <translation>TX &amp; RX</translation>
    </message>
</context>
<context>
    <name>APRS_BASIC_PAGE</name>
    <message>
        <source>|APRS基本设置|</source>
        <translation>|APRS Basic Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼ Basic Settings</translation>
    </message>
    <message>
        <source>本机呼号</source>
        <translation>Callsign</translation>
    </message>
    <message>
        <source>本机SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>本机符号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>/:主要</source>
        <translation>/:Primary</translation>
    </message>
    <message>
        <source>\:次要</source>
        <translation>\:Alternate</translation>
    </message>
</context>
<context>
    <name>APRS_ENCODER_PAGE</name>
    <message>
        <source>|APRS发码设置|</source>
        <translation>|APRS Beacon Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼ Basic Settings</translation>
    </message>
    <message>
        <source>▼『手动发码』</source>
        <translation>▼ Manual Beacon</translation>
    </message>
    <message>
        <source>▼『固定信标』</source>
        <translation>▼ Fixed Position</translation>
    </message>
    <message>
        <source>▼『发码信道』</source>
        <translation>▼ Beacon Channels</translation>
    </message>
    <message>
        <source>▼『数字中继路径』</source>
        <translation>▼ Digipeater Path</translation>
    </message>
    <message>
        <source>▼『描述文本内容』</source>
        <translation>▼ Comment</translation>
    </message>
    <message>
        <source>目标呼号</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>目标SSID</source>
        <translation>Destination SSID</translation>
    </message>
    <message>
        <source>发码信标类型</source>
        <translation>Beacon Type</translation>
    </message>
    <message>
        <source>自动信标定时</source>
        <translation>Auto Interval</translation>
    </message>
    <message>
        <source>发码预载波</source>
        <translation>TX Preamble</translation>
    </message>
    <message>
        <source>发码结束延时</source>
        <translation>TX End Delay</translation>
    </message>
    <message>
        <source>发码侧音</source>
        <translation>Side Tone</translation>
    </message>
    <message>
        <source>射频发送信标</source>
        <translation>RF Beacon</translation>
    </message>
    <message>
        <source>发码信道</source>
        <translation>Beacon Channel</translation>
    </message>
    <message>
        <source>手动发码模式</source>
        <translation>Manual Mode</translation>
    </message>
    <message>
        <source>手动发码频段</source>
        <translation>Manual Band</translation>
    </message>
    <message>
        <source>手动发码间隔</source>
        <translation>Manual Interval</translation>
    </message>
    <message>
        <source>纬度</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>经度</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>海拔</source>
        <translation>Altitude</translation>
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
        <source>固定信标</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>GPS信标</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>PTT开始</source>
        <translation>PTT Start</translation>
    </message>
    <message>
        <source>PTT结束</source>
        <translation>PTT End</translation>
    </message>
    <message>
        <source>频段A</source>
        <translation>Band A</translation>
    </message>
    <message>
        <source>频段B</source>
        <translation>Band B</translation>
    </message>
    <message>
        <source>频段A+B</source>
        <translation>Band A+B</translation>
    </message>
    <message>
        <source>宽带</source>
        <translation>Wide</translation>
    </message>
    <message>
        <source>窄带</source>
        <translation>Narrow</translation>
    </message>
    <message>
        <source>低功</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中功</source>
        <translation>Mid</translation>
    </message>
    <message>
        <source>高功</source>
        <translation>High</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>模拟亚音</source>
        <translation>CTCSS</translation>
    </message>
    <message>
        <source>数字亚音</source>
        <translation>DCS</translation>
    </message>
    <message>
        <source>发码频率[MHz]</source>
        <translation>TX Freq[MHz]</translation>
    </message>
    <message>
        <source>发码功率</source>
        <translation>TX Power</translation>
    </message>
    <message>
        <source>宽窄带</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>亚音类型</source>
        <translation>Tone Type</translation>
    </message>
    <message>
        <source>亚音数值</source>
        <translation>Tone Value</translation>
    </message>
</context>
<context>
    <name>APRS_DECODER_PAGE</name>
    <message>
        <source>|APRS解码设置|</source>
        <translation>|APRS Decoder Settings|</translation>
    </message>
    <message>
        <source>▼『解码设置』</source>
        <translation>▼ Decoding</translation>
    </message>
    <message>
        <source>▼『报告过滤』</source>
        <translation>▼ Report Filter</translation>
    </message>
    <message>
        <source>▼『报告弹窗』</source>
        <translation>▼ Report Pop-up</translation>
    </message>
    <message>
        <source>▼『报告响铃』</source>
        <translation>▼ Report Ring</translation>
    </message>
    <message>
        <source>A段解码</source>
        <translation>Decode Band A</translation>
    </message>
    <message>
        <source>B段解码</source>
        <translation>Decode Band B</translation>
    </message>
    <message>
        <source>解码CRC校验</source>
        <translation>CRC Check</translation>
    </message>
    <message>
        <source>MIC-E解码</source>
        <translation>Decode MIC-E</translation>
    </message>
    <message>
        <source>Position解码</source>
        <translation>Decode Position</translation>
    </message>
    <message>
        <source>Weather解码</source>
        <translation>Decode Weather</translation>
    </message>
    <message>
        <source>Object解码</source>
        <translation>Decode Object</translation>
    </message>
    <message>
        <source>Item解码</source>
        <translation>Decode Item</translation>
    </message>
    <message>
        <source>Status解码</source>
        <translation>Decode Status</translation>
    </message>
    <message>
        <source>Other解码</source>
        <translation>Decode Other</translation>
    </message>
    <message>
        <source>MIC-E弹窗</source>
        <translation>MIC-E Pop-up</translation>
    </message>
    <message>
        <source>Position弹窗</source>
        <translation>Position Pop-up</translation>
    </message>
    <message>
        <source>Weather弹窗</source>
        <translation>Weather Pop-up</translation>
    </message>
    <message>
        <source>Object弹窗</source>
        <translation>Object Pop-up</translation>
    </message>
    <message>
        <source>Item弹窗</source>
        <translation>Item Pop-up</translation>
    </message>
    <message>
        <source>Status弹窗</source>
        <translation>Status Pop-up</translation>
    </message>
    <message>
        <source>Other弹窗</source>
        <translation>Other Pop-up</translation>
    </message>
    <message>
        <source>MIC-E响铃</source>
        <translation>MIC-E Ring</translation>
    </message>
    <message>
        <source>Position响铃</source>
        <translation>Position Ring</translation>
    </message>
    <message>
        <source>Weather响铃</source>
        <translation>Weather Ring</translation>
    </message>
    <message>
        <source>Object响铃</source>
        <translation>Object Ring</translation>
    </message>
    <message>
        <source>Item响铃</source>
        <translation>Item Ring</translation>
    </message>
    <message>
        <source>Status响铃</source>
        <translation>Status Ring</translation>
    </message>
    <message>
        <source>Other响铃</source>
        <translation>Other Ring</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>一直显示</source>
        <translation>Always</translation>
    </message>
</context>
<context>
    <name>APRS_TNC_PAGE</name>
    <message>
        <source>▼『USB虚拟串口』</source>
        <translation>▼ USB Virtual Serial Port</translation>
    </message>
    <message>
        <source>▼『SPP经典蓝牙』</source>
        <translation>▼ SPP Classic Bluetooth</translation>
    </message>
    <message>
        <source>▼『BLE低功耗蓝牙』</source>
        <translation>▼ BLE Low Energy Bluetooth</translation>
    </message>
    <message>
        <source>数据输出</source>
        <translation>Data Output</translation>
    </message>
    <message>
        <source>数据格式</source>
        <translation>Data Format</translation>
    </message>
    <message>
        <source>数据输入</source>
        <translation>Data Input</translation>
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
        <source>发射的信标</source>
        <translation>TX Beacons</translation>
    </message>
    <message>
        <source>接收的信标</source>
        <translation>RX Beacons</translation>
    </message>
    <message>
        <source>收发的信标</source>
        <translation>TX &amp; RX</translation>
    </message>
    <message>
        <source>UI文本</source>
        <translation>UI Text</translation>
    </message>
</context>
</TS>
