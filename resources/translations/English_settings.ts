<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>BASIC_SETTING_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|功能设置|</source>
        <translation>|Function Settings|</translation>
    </message>
    <message>
        <source>▼『收发相关』</source>
        <translation>▼ TX/RX</translation>
    </message>
    <message>
        <source>收发模式</source>
        <translation>TX/RX Mode</translation>
    </message>
    <message>
        <source>跨段中转模式</source>
        <translation>Cross-band Relay</translation>
    </message>
    <message>
        <source>跨段中转监听</source>
        <translation>Relay Monitor</translation>
    </message>
    <message>
        <source>静噪等级</source>
        <translation>Squelch Level</translation>
    </message>
    <message>
        <source>发射超时定时器</source>
        <translation>TX Timeout</translation>
    </message>
    <message>
        <source>发射信道</source>
        <translation>TX Channel</translation>
    </message>
    <message>
        <source>呼叫保持时间</source>
        <translation>Call Hold Time</translation>
    </message>
    <message>
        <source>A段工作方式</source>
        <translation>Band A Mode</translation>
    </message>
    <message>
        <source>B段工作方式</source>
        <translation>Band B Mode</translation>
    </message>
    <message>
        <source>自动中继</source>
        <translation>Auto Repeater</translation>
    </message>
    <message>
        <source>自动AM模式</source>
        <translation>Auto AM Mode</translation>
    </message>
    <message>
        <source>▼『CI-T』</source>
        <translation>▼ CI-T</translation>
    </message>
    <message>
        <source>USB虚拟窗口</source>
        <translation>USB Virtual Port</translation>
    </message>
    <message>
        <source>SPP经典蓝牙</source>
        <translation>Bluetooth SPP</translation>
    </message>
    <message>
        <source>BLE低功耗蓝牙</source>
        <translation>Bluetooth LE</translation>
    </message>
    <message>
        <source>▼『尾音编码』</source>
        <translation>▼ Tail Tone</translation>
    </message>
    <message>
        <source>无信令尾音</source>
        <translation>Plain Tail Tone</translation>
    </message>
    <message>
        <source>模拟亚音尾音</source>
        <translation>CTCSS Tail Tone</translation>
    </message>
    <message>
        <source>数字亚音尾音</source>
        <translation>DCS Tail Tone</translation>
    </message>
    <message>
        <source>尾音信令持续时间</source>
        <translation>Tail Duration</translation>
    </message>
    <message>
        <source>▼『Tone Burst』</source>
        <translation>▼ Tone Burst</translation>
    </message>
    <message>
        <source>TBST频率</source>
        <translation>TBST Frequency</translation>
    </message>
    <message>
        <source>TBST持续时间</source>
        <translation>TBST Duration</translation>
    </message>
    <message>
        <source>TBST侧音</source>
        <translation>TBST Side Tone</translation>
    </message>
    <message>
        <source>▼『扫描』</source>
        <translation>▼ Scan</translation>
    </message>
    <message>
        <source>扫描模式</source>
        <translation>Scan Mode</translation>
    </message>
    <message>
        <source>MR扫描类型</source>
        <translation>MR Scan Type</translation>
    </message>
    <message>
        <source>载波恢复延时</source>
        <translation>Resume Delay</translation>
    </message>
    <message>
        <source>时间停台</source>
        <translation>Timed Stop</translation>
    </message>
    <message>
        <source>扫描驻留时间</source>
        <translation>Scan Dwell Time</translation>
    </message>
    <message>
        <source>▼『省电』</source>
        <translation>▼ Power Save</translation>
    </message>
    <message>
        <source>省电开关</source>
        <translation>Power Save</translation>
    </message>
    <message>
        <source>省电延时</source>
        <translation>Save Delay</translation>
    </message>
    <message>
        <source>▼『天气信道』</source>
        <translation>▼ Weather Channels</translation>
    </message>
    <message>
        <source>静噪控制</source>
        <translation>Squelch Control</translation>
    </message>
    <message>
        <source>接收模式</source>
        <translation>RX Mode</translation>
    </message>
    <message>
        <source>扫描信道选择</source>
        <translation>Scan Channels</translation>
    </message>
    <message>
        <source>解码复位时间</source>
        <translation>Reset Time</translation>
    </message>
    <message>
        <source>存储模式</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>频率模式</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>呼叫模式</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>天气模式</source>
        <translation>Weather</translation>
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
        <source>%1秒</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>%1分钟</source>
        <translation>%1min</translation>
    </message>
    <message>
        <source>单收发</source>
        <translation>Single RX/TX</translation>
    </message>
    <message>
        <source>双守候单发射</source>
        <translation>Dual Watch, Single TX</translation>
    </message>
    <message>
        <source>双接收单发射</source>
        <translation>Dual RX, Single TX</translation>
    </message>
    <message>
        <source>跨段中转</source>
        <translation>Cross-band Relay</translation>
    </message>
    <message>
        <source>单向中转</source>
        <translation>One-way Relay</translation>
    </message>
    <message>
        <source>双向中转</source>
        <translation>Two-way Relay</translation>
    </message>
    <message>
        <source>%1级</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>主信道</source>
        <translation>Main Channel</translation>
    </message>
    <message>
        <source>最后通话信道</source>
        <translation>Last Call Channel</translation>
    </message>
    <message>
        <source>相移120°</source>
        <translation>Phase 120°</translation>
    </message>
    <message>
        <source>相移180°</source>
        <translation>Phase 180°</translation>
    </message>
    <message>
        <source>相移240°</source>
        <translation>Phase 240°</translation>
    </message>
    <message>
        <source>1S</source>
        <translation>1S</translation>
    </message>
    <message>
        <source>持续</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>载波</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>优先</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>1050信令</source>
        <translation>1050 Signalling</translation>
    </message>
    <message>
        <source>单一信道守候</source>
        <translation>Single Watch</translation>
    </message>
    <message>
        <source>多信道扫描</source>
        <translation>Multi Scan</translation>
    </message>
</context>
<context>
    <name>DISPLAY_SETTING_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|显示设置|</source>
        <translation>|Display Settings|</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>%1分钟</source>
        <translation>%1min</translation>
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
        <source>%1小时</source>
        <translation>%1h</translation>
    </message>
    <message>
        <source>自动关闭</source>
        <translation>Auto Off</translation>
    </message>
    <message>
        <source>自动调光%1级</source>
        <translation>Auto Dim Level %1</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Simplified Chinese</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>Traditional Chinese</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>ENGLISH</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>White</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>%1级</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>图标和电压</source>
        <translation>Icon and Voltage</translation>
    </message>
    <message>
        <source>dBm</source>
        <translation>dBm</translation>
    </message>
    <message>
        <source>RSSI等级</source>
        <translation>RSSI Level</translation>
    </message>
    <message>
        <source>RSSI等级/dBm</source>
        <translation>RSSI Level/dBm</translation>
    </message>
    <message>
        <source>D.D°</source>
        <translation>D.D°</translation>
    </message>
    <message>
        <source>D°M.M′</source>
        <translation>D°M.M′</translation>
    </message>
    <message>
        <source>D°M′S″</source>
        <translation>D°M′S″</translation>
    </message>
    <message>
        <source>m/s,km/h</source>
        <translation>m/s,km/h</translation>
    </message>
    <message>
        <source>MPH</source>
        <translation>MPH</translation>
    </message>
    <message>
        <source>Knot</source>
        <translation>Knot</translation>
    </message>
    <message>
        <source>m,km</source>
        <translation>m,km</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mile</translation>
    </message>
    <message>
        <source>n mile</source>
        <translation>n mile</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>foot</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>knot</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>▼『LCD背光』</source>
        <translation>▼ LCD Backlight</translation>
    </message>
    <message>
        <source>显示背光等级</source>
        <translation>Backlight Level</translation>
    </message>
    <message>
        <source>自动调光</source>
        <translation>Auto Dimming</translation>
    </message>
    <message>
        <source>自动调光延时</source>
        <translation>Auto Dimming Delay</translation>
    </message>
    <message>
        <source>接收退出自动调光</source>
        <translation>RX Ends Dimming</translation>
    </message>
    <message>
        <source>发射退出自动调光</source>
        <translation>TX Ends Dimming</translation>
    </message>
    <message>
        <source>▼『开机显示』</source>
        <translation>▼ Power-on Display</translation>
    </message>
    <message>
        <source>开机图片显示</source>
        <translation>Power-on Picture</translation>
    </message>
    <message>
        <source>开机消息显示</source>
        <translation>Power-on Message</translation>
    </message>
    <message>
        <source>固件版本显示</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>电池电压显示</source>
        <translation>Battery Voltage</translation>
    </message>
    <message>
        <source>开机消息</source>
        <translation>Message Text</translation>
    </message>
    <message>
        <source>▼『存储信道显示方式』</source>
        <translation>▼ Memory Channel Display</translation>
    </message>
    <message>
        <source>信道频率</source>
        <translation>Channel Frequency</translation>
    </message>
    <message>
        <source>信道名称</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>区域名称</source>
        <translation>Zone Name</translation>
    </message>
    <message>
        <source>▼『单位』</source>
        <translation>▼ Units</translation>
    </message>
    <message>
        <source>经纬度</source>
        <translation>Lat/Long</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>海拔</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>降雨量</source>
        <translation>Rainfall</translation>
    </message>
    <message>
        <source>风速</source>
        <translation>Wind Speed</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>▼『其它』</source>
        <translation>▼ Other</translation>
    </message>
    <message>
        <source>系统主题</source>
        <translation>Radio Theme</translation>
    </message>
    <message>
        <source>系统语言</source>
        <translation>Radio Language</translation>
    </message>
    <message>
        <source>菜单自动退出</source>
        <translation>Menu Auto Exit</translation>
    </message>
    <message>
        <source>电池显示样式</source>
        <translation>Battery Display</translation>
    </message>
    <message>
        <source>接收指示灯</source>
        <translation>RX Indicator</translation>
    </message>
    <message>
        <source>息屏指示灯</source>
        <translation>Screen-off Indicator</translation>
    </message>
    <message>
        <source>接收信号强度</source>
        <translation>Signal Strength</translation>
    </message>
    <message>
        <source>KMA-82R</source>
        <translation>KMA-82R</translation>
    </message>
</context>
<context>
    <name>OTHER_SETTING_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|其它设置|</source>
        <translation>|Other Settings|</translation>
    </message>
</context>
<context>
    <name>SOUNDS_SETTING_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|音频设置|</source>
        <translation>|Sound Settings|</translation>
    </message>
    <message>
        <source>%1级</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>中文报号</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文报号</source>
        <translation>English</translation>
    </message>
    <message>
        <source>超高</source>
        <translation>Very High</translation>
    </message>
    <message>
        <source>▼『语音报号』</source>
        <translation>▼ Voice Announcement</translation>
    </message>
    <message>
        <source>报号音开关</source>
        <translation>Voice Announcement</translation>
    </message>
    <message>
        <source>报号音音量</source>
        <translation>Announcement Volume</translation>
    </message>
    <message>
        <source>▼『提示音』</source>
        <translation>▼ Prompt Tones</translation>
    </message>
    <message>
        <source>提示音总开关</source>
        <translation>All Prompt Tones</translation>
    </message>
    <message>
        <source>按键提示音</source>
        <translation>Key Beep</translation>
    </message>
    <message>
        <source>低电提示音</source>
        <translation>Low Battery Tone</translation>
    </message>
    <message>
        <source>开机提示音</source>
        <translation>Power-on Tone</translation>
    </message>
    <message>
        <source>发射超时提示音</source>
        <translation>TX Time-out Tone</translation>
    </message>
    <message>
        <source>提示音音量</source>
        <translation>Prompt Volume</translation>
    </message>
    <message>
        <source>通话开始提示音</source>
        <translation>Talk Start Tone</translation>
    </message>
    <message>
        <source>通话结束提示音</source>
        <translation>Talk End Tone</translation>
    </message>
    <message>
        <source>扫描开始提示音</source>
        <translation>Scan Start Tone</translation>
    </message>
    <message>
        <source>扫描暂停提示音</source>
        <translation>Scan Pause Tone</translation>
    </message>
    <message>
        <source>扫描停止提示音</source>
        <translation>Scan Stop Tone</translation>
    </message>
    <message>
        <source>语音播报类型</source>
        <translation>Announcement Language</translation>
    </message>
    <message>
        <source>▼『接收增益』</source>
        <translation>▼ RX Gain</translation>
    </message>
    <message>
        <source>AM模拟增益</source>
        <translation>AM Analog Gain</translation>
    </message>
    <message>
        <source>AM数字增益</source>
        <translation>AM Digital Gain</translation>
    </message>
    <message>
        <source>AM-N模拟增益</source>
        <translation>AM-N Analog Gain</translation>
    </message>
    <message>
        <source>AM-N数字增益</source>
        <translation>AM-N Digital Gain</translation>
    </message>
    <message>
        <source>▼『AI声控』</source>
        <translation>▼ AI VOX</translation>
    </message>
    <message>
        <source>AI声控开关</source>
        <translation>AI VOX</translation>
    </message>
    <message>
        <source>AI声控灵敏度</source>
        <translation>AI VOX Sensitivity</translation>
    </message>
    <message>
        <source>AI声控延时</source>
        <translation>AI VOX Delay</translation>
    </message>
    <message>
        <source>▼『AI降噪』</source>
        <translation>▼ AI Noise Reduction</translation>
    </message>
    <message>
        <source>AI降噪开关</source>
        <translation>AI Noise Reduction</translation>
    </message>
    <message>
        <source>▼『其它设置』</source>
        <translation>▼ Other Settings</translation>
    </message>
    <message>
        <source>麦克风增益</source>
        <translation>Mic Gain</translation>
    </message>
    <message>
        <source>▼『声控』</source>
        <translation>▼ VOX</translation>
    </message>
    <message>
        <source>声控开关</source>
        <translation>VOX</translation>
    </message>
    <message>
        <source>声控灵敏度</source>
        <translation>VOX Sensitivity</translation>
    </message>
    <message>
        <source>声控延时</source>
        <translation>VOX Delay</translation>
    </message>
</context>
</TS>
