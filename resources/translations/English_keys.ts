<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>SHORTCUTS_SETTING_FORM</name>
    <message>
        <source>|按键设置|</source>
        <translation>|Key Settings|</translation>
    </message>
    <message>
        <source>▼『可编程按键』</source>
        <translation>▼ Programmable Keys</translation>
    </message>
    <message>
        <source>▼『键盘锁』</source>
        <translation>▼ Key Lock</translation>
    </message>
    <message>
        <source>▼『#键工作方式』</source>
        <translation>▼ # Key Work Modes</translation>
    </message>
    <message>
        <source>侧键1短按</source>
        <translation>Side Key 1 Short</translation>
    </message>
    <message>
        <source>侧键1长按</source>
        <translation>Side Key 1 Long</translation>
    </message>
    <message>
        <source>侧键2短按</source>
        <translation>Side Key 2 Short</translation>
    </message>
    <message>
        <source>侧键2长按</source>
        <translation>Side Key 2 Long</translation>
    </message>
    <message>
        <source>顶键短按</source>
        <translation>Top Key Short</translation>
    </message>
    <message>
        <source>顶键长按</source>
        <translation>Top Key Long</translation>
    </message>
    <message>
        <source>菜单键长按</source>
        <translation>Menu Key Long</translation>
    </message>
    <message>
        <source>返回键长按</source>
        <translation>Back Key Long</translation>
    </message>
    <message>
        <source>数字0长按</source>
        <translation>Digit 0 Long</translation>
    </message>
    <message>
        <source>数字1长按</source>
        <translation>Digit 1 Long</translation>
    </message>
    <message>
        <source>数字2长按</source>
        <translation>Digit 2 Long</translation>
    </message>
    <message>
        <source>数字3长按</source>
        <translation>Digit 3 Long</translation>
    </message>
    <message>
        <source>数字4长按</source>
        <translation>Digit 4 Long</translation>
    </message>
    <message>
        <source>数字5长按</source>
        <translation>Digit 5 Long</translation>
    </message>
    <message>
        <source>数字6长按</source>
        <translation>Digit 6 Long</translation>
    </message>
    <message>
        <source>数字7长按</source>
        <translation>Digit 7 Long</translation>
    </message>
    <message>
        <source>数字8长按</source>
        <translation>Digit 8 Long</translation>
    </message>
    <message>
        <source>数字9长按</source>
        <translation>Digit 9 Long</translation>
    </message>
    <message>
        <source>自动锁定</source>
        <translation>Auto Lock</translation>
    </message>
    <message>
        <source>锁定类型</source>
        <translation>Lock Type</translation>
    </message>
    <message>
        <source>锁定延时</source>
        <translation>Lock Delay</translation>
    </message>
    <message>
        <source>存储模式</source>
        <translation>Memory Mode</translation>
    </message>
    <message>
        <source>频率模式</source>
        <translation>Frequency Mode</translation>
    </message>
    <message>
        <source>呼叫模式</source>
        <translation>Call Mode</translation>
    </message>
    <message>
        <source>天气模式</source>
        <translation>Weather Mode</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>声控</source>
        <translation>VOX</translation>
    </message>
    <message>
        <source>TBST发送</source>
        <translation>Send TBST</translation>
    </message>
    <message>
        <source>信标发送</source>
        <translation>Send Beacon</translation>
    </message>
    <message>
        <source>静噪关闭</source>
        <translation>Squelch Off</translation>
    </message>
    <message>
        <source>扫描</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>扰频</source>
        <translation>Scrambler</translation>
    </message>
    <message>
        <source>脱网</source>
        <translation>Talk Around</translation>
    </message>
    <message>
        <source>降噪</source>
        <translation>Noise Reduction</translation>
    </message>
    <message>
        <source>一键对频</source>
        <translation>One-Key Freq Match</translation>
    </message>
    <message>
        <source>功率切换</source>
        <translation>TX Power</translation>
    </message>
    <message>
        <source>倒频</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>收音机开关</source>
        <translation>FM Radio On/Off</translation>
    </message>
    <message>
        <source>工作方式切换</source>
        <translation>Work Mode Switch</translation>
    </message>
    <message>
        <source>紧急报警</source>
        <translation>Emergency Alarm</translation>
    </message>
    <message>
        <source>APRS站点</source>
        <translation>APRS Stations</translation>
    </message>
    <message>
        <source>静噪等级</source>
        <translation>Squelch Level</translation>
    </message>
    <message>
        <source>亚音频扫描</source>
        <translation>CTCSS/DCS Scan</translation>
    </message>
    <message>
        <source>GPS开关</source>
        <translation>GPS On/Off</translation>
    </message>
    <message>
        <source>GPS定位信息</source>
        <translation>GPS Position</translation>
    </message>
    <message>
        <source>GPS卫星信息</source>
        <translation>GPS Satellites</translation>
    </message>
    <message>
        <source>蓝牙开关</source>
        <translation>Bluetooth On/Off</translation>
    </message>
    <message>
        <source>区域选择</source>
        <translation>Zone Select</translation>
    </message>
    <message>
        <source>扫描列表选择</source>
        <translation>Scan List Select</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>复制到MR</source>
        <translation>Copy to MR</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>主题切换</source>
        <translation>Theme Switch</translation>
    </message>
    <message>
        <source>自动中继</source>
        <translation>Auto Repeater</translation>
    </message>
    <message>
        <source>扫描边界选择</source>
        <translation>Scan Edge Select</translation>
    </message>
    <message>
        <source>收发模式切换</source>
        <translation>RX/TX Mode Switch</translation>
    </message>
    <message>
        <source>信道模式切换</source>
        <translation>Channel Mode Switch</translation>
    </message>
    <message>
        <source>频率步进</source>
        <translation>Frequency Step</translation>
    </message>
    <message>
        <source>蓝牙模式</source>
        <translation>Bluetooth Mode</translation>
    </message>
    <message>
        <source>差频模式</source>
        <translation>Offset Mode</translation>
    </message>
    <message>
        <source>扫描模式</source>
        <translation>Scan Mode</translation>
    </message>
    <message>
        <source>扫描驻留时间</source>
        <translation>Scan Dwell Time</translation>
    </message>
    <message>
        <source>跨段中转模式</source>
        <translation>Cross-Band Repeat</translation>
    </message>
    <message>
        <source>调试信息</source>
        <translation>Debug Info</translation>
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
        <source>按键</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>编码器</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>按键+编码器</source>
        <translation>Keys+Encoder</translation>
    </message>
    <message>
        <source>PTT</source>
        <translation>PTT</translation>
    </message>
    <message>
        <source>PTT+按键</source>
        <translation>PTT+Keys</translation>
    </message>
    <message>
        <source>PTT+编码器</source>
        <translation>PTT+Encoder</translation>
    </message>
    <message>
        <source>PTT+编码器+按键</source>
        <translation>PTT+Encoder+Keys</translation>
    </message>
    <message>
        <source>3秒</source>
        <translation>3s</translation>
    </message>
    <message>
        <source>4秒</source>
        <translation>4s</translation>
    </message>
    <message>
        <source>5秒</source>
        <translation>5s</translation>
    </message>
    <message>
        <source>6秒</source>
        <translation>6s</translation>
    </message>
    <message>
        <source>7秒</source>
        <translation>7s</translation>
    </message>
    <message>
        <source>8秒</source>
        <translation>8s</translation>
    </message>
    <message>
        <source>9秒</source>
        <translation>9s</translation>
    </message>
    <message>
        <source>10秒</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>11秒</source>
        <translation>11s</translation>
    </message>
    <message>
        <source>12秒</source>
        <translation>12s</translation>
    </message>
    <message>
        <source>13秒</source>
        <translation>13s</translation>
    </message>
    <message>
        <source>14秒</source>
        <translation>14s</translation>
    </message>
    <message>
        <source>15秒</source>
        <translation>15s</translation>
    </message>
    <message>
        <source>20秒</source>
        <translation>20s</translation>
    </message>
    <message>
        <source>25秒</source>
        <translation>25s</translation>
    </message>
    <message>
        <source>30秒</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>35秒</source>
        <translation>35s</translation>
    </message>
    <message>
        <source>40秒</source>
        <translation>40s</translation>
    </message>
    <message>
        <source>45秒</source>
        <translation>45s</translation>
    </message>
    <message>
        <source>50秒</source>
        <translation>50s</translation>
    </message>
    <message>
        <source>55秒</source>
        <translation>55s</translation>
    </message>
    <message>
        <source>1分钟</source>
        <translation>1min</translation>
    </message>
    <message>
        <source>2分钟</source>
        <translation>2min</translation>
    </message>
    <message>
        <source>3分钟</source>
        <translation>3min</translation>
    </message>
    <message>
        <source>4分钟</source>
        <translation>4min</translation>
    </message>
    <message>
        <source>5分钟</source>
        <translation>5min</translation>
    </message>
    <message>
        <source>6分钟</source>
        <translation>6min</translation>
    </message>
    <message>
        <source>7分钟</source>
        <translation>7min</translation>
    </message>
    <message>
        <source>8分钟</source>
        <translation>8min</translation>
    </message>
    <message>
        <source>9分钟</source>
        <translation>9min</translation>
    </message>
    <message>
        <source>10分钟</source>
        <translation>10min</translation>
    </message>
</context>
<context>
    <name>OPTION_MENU_FORM</name>
    <message>
        <source>|菜单设置|</source>
        <translation>|Menu Settings|</translation>
    </message>
    <message>
        <source>打开所有子菜单</source>
        <translation>Turn All Sub-Menus On</translation>
    </message>
    <message>
        <source>关闭所有子菜单</source>
        <translation>Turn All Sub-Menus Off</translation>
    </message>
    <message>
        <source>主菜单</source>
        <translation>Main Menu</translation>
    </message>
    <message>
        <source>信道设置</source>
        <translation>Channel Settings</translation>
    </message>
    <message>
        <source>对讲机设置</source>
        <translation>Radio Settings</translation>
    </message>
    <message>
        <source>收音机</source>
        <translation>FM Radio</translation>
    </message>
    <message>
        <source>APRS</source>
        <translation>APRS</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>信令系统</source>
        <translation>Signalling</translation>
    </message>
    <message>
        <source>信道信息</source>
        <translation>Channel Info</translation>
    </message>
    <message>
        <source>对讲机信息</source>
        <translation>Radio Info</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Function Settings</translation>
    </message>
    <message>
        <source>显示设置</source>
        <translation>Display Settings</translation>
    </message>
    <message>
        <source>音频设置</source>
        <translation>Audio Settings</translation>
    </message>
    <message>
        <source>按键设置</source>
        <translation>Key Settings</translation>
    </message>
    <message>
        <source>其他设置</source>
        <translation>Other Settings</translation>
    </message>
    <message>
        <source>收音机开关</source>
        <translation>FM Radio On/Off</translation>
    </message>
    <message>
        <source>收音机模式</source>
        <translation>FM Radio Mode</translation>
    </message>
    <message>
        <source>存储信道列表</source>
        <translation>Memory Channel List</translation>
    </message>
    <message>
        <source>GPS开关</source>
        <translation>GPS On/Off</translation>
    </message>
    <message>
        <source>GPS模式</source>
        <translation>GPS Mode</translation>
    </message>
    <message>
        <source>时区设置</source>
        <translation>Time Zone</translation>
    </message>
    <message>
        <source>GPS定位信息</source>
        <translation>GPS Position</translation>
    </message>
    <message>
        <source>GPS卫星信息</source>
        <translation>GPS Satellites</translation>
    </message>
    <message>
        <source>蓝牙开关</source>
        <translation>Bluetooth On/Off</translation>
    </message>
    <message>
        <source>蓝牙模式</source>
        <translation>Bluetooth Mode</translation>
    </message>
    <message>
        <source>蓝牙耳机配对</source>
        <translation>BT Headset Pairing</translation>
    </message>
    <message>
        <source>蓝牙PTT配对</source>
        <translation>BT PTT Pairing</translation>
    </message>
    <message>
        <source>内置喇叭控制</source>
        <translation>Built-in Speaker</translation>
    </message>
    <message>
        <source>内置麦克风控制</source>
        <translation>Built-in Microphone</translation>
    </message>
    <message>
        <source>蓝牙喇叭增益</source>
        <translation>BT Speaker Gain</translation>
    </message>
    <message>
        <source>蓝牙麦克风增益</source>
        <translation>BT Microphone Gain</translation>
    </message>
    <message>
        <source>蓝牙设备列表</source>
        <translation>BT Device List</translation>
    </message>
    <message>
        <source>蓝牙状态信息</source>
        <translation>BT Status</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>2-TONE</source>
        <translation>2-TONE</translation>
    </message>
    <message>
        <source>5-TONE</source>
        <translation>5-TONE</translation>
    </message>
    <message>
        <source>本机ID</source>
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
        <source>编码器设置</source>
        <translation>Encoder Settings</translation>
    </message>
    <message>
        <source>解码器设置</source>
        <translation>Decoder Settings</translation>
    </message>
    <message>
        <source>PTT ID列表</source>
        <translation>PTT ID List</translation>
    </message>
    <message>
        <source>编码列表</source>
        <translation>Code List</translation>
    </message>
    <message>
        <source>编解码设置  </source>
        <translation>Enc/Dec Settings  </translation>
    </message>
    <message>
        <source>编码列表  </source>
        <translation>Encode List  </translation>
    </message>
    <message>
        <source>解码列表  </source>
        <translation>Decode List  </translation>
    </message>
    <message>
        <source>本机ID   </source>
        <translation>Own ID   </translation>
    </message>
    <message>
        <source>编码器设置   </source>
        <translation>Encoder Settings   </translation>
    </message>
    <message>
        <source>解码器设置   </source>
        <translation>Decoder Settings   </translation>
    </message>
    <message>
        <source>PTT ID列表   </source>
        <translation>PTT ID List   </translation>
    </message>
    <message>
        <source>编码列表   </source>
        <translation>Code List   </translation>
    </message>
    <message>
        <source>信息码列表   </source>
        <translation>Message Code List   </translation>
    </message>
    <message>
        <source>接收频率</source>
        <translation>RX Frequency</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>TX Frequency</translation>
    </message>
    <message>
        <source>发射功率</source>
        <translation>TX Power</translation>
    </message>
    <message>
        <source>信道模式</source>
        <translation>Channel Mode</translation>
    </message>
    <message>
        <source>信道名称</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>差频模式</source>
        <translation>Offset Direction</translation>
    </message>
    <message>
        <source>差频频率</source>
        <translation>Offset Frequency</translation>
    </message>
    <message>
        <source>脱网|倒频</source>
        <translation>Talk Around|Reverse</translation>
    </message>
    <message>
        <source>频率步进</source>
        <translation>Frequency Step</translation>
    </message>
    <message>
        <source>仅接收</source>
        <translation>RX Only</translation>
    </message>
    <message>
        <source>遇忙禁发</source>
        <translation>Busy Lockout</translation>
    </message>
    <message>
        <source>扫描标志</source>
        <translation>Scan Add</translation>
    </message>
    <message>
        <source>PTT ID</source>
        <translation>PTT ID</translation>
    </message>
    <message>
        <source>扰频</source>
        <translation>Scrambler</translation>
    </message>
    <message>
        <source>静噪类型</source>
        <translation>Squelch Type</translation>
    </message>
    <message>
        <source>亚音编码</source>
        <translation>Tone Encode</translation>
    </message>
    <message>
        <source>亚音解码</source>
        <translation>Tone Decode</translation>
    </message>
    <message>
        <source>数字亚音极性</source>
        <translation>DCS Polarity</translation>
    </message>
    <message>
        <source>可选信令</source>
        <translation>Optional Signalling</translation>
    </message>
    <message>
        <source>APRS接收</source>
        <translation>APRS RX</translation>
    </message>
    <message>
        <source>本机型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>电池电压</source>
        <translation>Battery Voltage</translation>
    </message>
    <message>
        <source>本机识别码</source>
        <translation>Radio ID</translation>
    </message>
    <message>
        <source>硬件版本</source>
        <translation>Hardware Version</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>固件生成日期</source>
        <translation>Firmware Build Date</translation>
    </message>
    <message>
        <source>固件生成时间</source>
        <translation>Firmware Build Time</translation>
    </message>
    <message>
        <source>信道操作</source>
        <translation>Channel Operations</translation>
    </message>
    <message>
        <source>收发频率</source>
        <translation>RX/TX Frequency</translation>
    </message>
    <message>
        <source>静噪控制</source>
        <translation>Squelch Control</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>扫描列表</source>
        <translation>Scan List</translation>
    </message>
    <message>
        <source>本机呼号</source>
        <translation>Own Call Sign</translation>
    </message>
    <message>
        <source>本机SSID</source>
        <translation>Own SSID</translation>
    </message>
    <message>
        <source>本机符号</source>
        <translation>Own Symbol</translation>
    </message>
    <message>
        <source>发码设置</source>
        <translation>TX Settings</translation>
    </message>
    <message>
        <source>解码设置</source>
        <translation>Decode Settings</translation>
    </message>
    <message>
        <source>站点列表</source>
        <translation>Station List</translation>
    </message>
    <message>
        <source>TNC</source>
        <translation>TNC</translation>
    </message>
    <message>
        <source>收发模式</source>
        <translation>RX/TX Mode</translation>
    </message>
    <message>
        <source>跨段中转模式</source>
        <translation>Cross-Band Repeat</translation>
    </message>
    <message>
        <source>跨段中转监听</source>
        <translation>Cross-Band Monitor</translation>
    </message>
    <message>
        <source>静噪等级</source>
        <translation>Squelch Level</translation>
    </message>
    <message>
        <source>发射超时定时器</source>
        <translation>TX Timeout Timer</translation>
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
        <translation>Band A Work Mode</translation>
    </message>
    <message>
        <source>B段工作方式</source>
        <translation>Band B Work Mode</translation>
    </message>
    <message>
        <source>尾音消除</source>
        <translation>Tail Elimination</translation>
    </message>
    <message>
        <source>单音发码</source>
        <translation>Single Tone</translation>
    </message>
    <message>
        <source>扫描</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>省电模式</source>
        <translation>Power Save</translation>
    </message>
    <message>
        <source>天气信道</source>
        <translation>Weather Channel</translation>
    </message>
    <message>
        <source>LCD背光</source>
        <translation>LCD Backlight</translation>
    </message>
    <message>
        <source>开机显示</source>
        <translation>Power-On Display</translation>
    </message>
    <message>
        <source>系统语言</source>
        <translation>System Language</translation>
    </message>
    <message>
        <source>菜单自动退出</source>
        <translation>Menu Auto Exit</translation>
    </message>
    <message>
        <source>存储信道显示</source>
        <translation>Memory Channel Display</translation>
    </message>
    <message>
        <source>电池显示样式</source>
        <translation>Battery Display Style</translation>
    </message>
    <message>
        <source>接收指示灯</source>
        <translation>RX Indicator</translation>
    </message>
    <message>
        <source>息屏指示灯</source>
        <translation>Screen-Off Indicator</translation>
    </message>
    <message>
        <source>接收信号强度</source>
        <translation>RX Signal Strength</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Prompt Tone</translation>
    </message>
    <message>
        <source>AI降噪</source>
        <translation>AI Noise Reduction</translation>
    </message>
    <message>
        <source>AI声控</source>
        <translation>AI VOX</translation>
    </message>
    <message>
        <source>麦克风增益</source>
        <translation>Mic Gain</translation>
    </message>
    <message>
        <source>键盘锁</source>
        <translation>Key Lock</translation>
    </message>
    <message>
        <source>可编程按键</source>
        <translation>Programmable Keys</translation>
    </message>
    <message>
        <source>设置项初始化</source>
        <translation>Reset Settings</translation>
    </message>
    <message>
        <source>VFO信道初始化</source>
        <translation>Reset VFO Channels</translation>
    </message>
    <message>
        <source>MR信道初始化</source>
        <translation>Reset MR Channels</translation>
    </message>
    <message>
        <source>区域初始化</source>
        <translation>Reset Zones</translation>
    </message>
    <message>
        <source>扫描列表初始化</source>
        <translation>Reset Scan Lists</translation>
    </message>
    <message>
        <source>整机初始化</source>
        <translation>Reset All</translation>
    </message>
    <message>
        <source>自动锁键</source>
        <translation>Auto Key Lock</translation>
    </message>
    <message>
        <source>锁键类型</source>
        <translation>Key Lock Type</translation>
    </message>
    <message>
        <source>锁定延时</source>
        <translation>Lock Delay</translation>
    </message>
    <message>
        <source>侧键1短按</source>
        <translation>Side Key 1 Short</translation>
    </message>
    <message>
        <source>侧键1长按</source>
        <translation>Side Key 1 Long</translation>
    </message>
    <message>
        <source>侧键2短按</source>
        <translation>Side Key 2 Short</translation>
    </message>
    <message>
        <source>侧键2长按</source>
        <translation>Side Key 2 Long</translation>
    </message>
    <message>
        <source>頂键短按</source>
        <translation>Top Key Short</translation>
    </message>
    <message>
        <source>頂键长按</source>
        <translation>Top Key Long</translation>
    </message>
    <message>
        <source>菜单键长按</source>
        <translation>Menu Key Long</translation>
    </message>
    <message>
        <source>返回键长按</source>
        <translation>Back Key Long</translation>
    </message>
    <message>
        <source>数字0长按</source>
        <translation>Digit 0 Long</translation>
    </message>
    <message>
        <source>数字1长按</source>
        <translation>Digit 1 Long</translation>
    </message>
    <message>
        <source>数字2长按</source>
        <translation>Digit 2 Long</translation>
    </message>
    <message>
        <source>数字3长按</source>
        <translation>Digit 3 Long</translation>
    </message>
    <message>
        <source>数字4长按</source>
        <translation>Digit 4 Long</translation>
    </message>
    <message>
        <source>数字5长按</source>
        <translation>Digit 5 Long</translation>
    </message>
    <message>
        <source>数字6长按</source>
        <translation>Digit 6 Long</translation>
    </message>
    <message>
        <source>数字7长按</source>
        <translation>Digit 7 Long</translation>
    </message>
    <message>
        <source>数字8长按</source>
        <translation>Digit 8 Long</translation>
    </message>
    <message>
        <source>数字9长按</source>
        <translation>Digit 9 Long</translation>
    </message>
    <message>
        <source>背光等级</source>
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
        <source>接收退出调光</source>
        <translation>Undim on RX</translation>
    </message>
    <message>
        <source>发射退出调光</source>
        <translation>Undim on TX</translation>
    </message>
    <message>
        <source>显示主题</source>
        <translation>Display Theme</translation>
    </message>
    <message>
        <source>图片版本</source>
        <translation>Picture Version</translation>
    </message>
    <message>
        <source>语言版本</source>
        <translation>Language Version</translation>
    </message>
    <message>
        <source>AM接收增益</source>
        <translation>AM RX Gain</translation>
    </message>
    <message>
        <source>AM-N接收增益</source>
        <translation>AM-N RX Gain</translation>
    </message>
    <message>
        <source>自动中继</source>
        <translation>Auto Repeater</translation>
    </message>
    <message>
        <source>CI-T</source>
        <translation>CI-T</translation>
    </message>
    <message>
        <source>自动AM模式</source>
        <translation>Auto AM Mode</translation>
    </message>
    <message>
        <source>扫描边界初始化</source>
        <translation>Reset Scan Edges</translation>
    </message>
</context>
<context>
    <name>PASSWORD_MANAGE_DIALOG</name>
    <message>
        <source>|编程保护|</source>
        <translation>|Protection|</translation>
    </message>
    <message>
        <source>读频保护</source>
        <translation>Read Protect</translation>
    </message>
    <message>
        <source>读频密码</source>
        <translation>Read PW</translation>
    </message>
    <message>
        <source>写频保护</source>
        <translation>Write Protect</translation>
    </message>
    <message>
        <source>写频密码</source>
        <translation>Write PW</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>|修改密码|</source>
        <translation>|Change Password|</translation>
    </message>
    <message>
        <source>操作类型</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>清空密码</source>
        <translation>Clear Password</translation>
    </message>
    <message>
        <source>旧密码</source>
        <translation>Old Password</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Confirm Password</translation>
    </message>
    <message>
        <source>|清空密码|</source>
        <translation>|Clear Password|</translation>
    </message>
</context>
</TS>
