<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>ABOUT_SOFTWARE_DIALOG</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>写频软件</source>
        <translation>Programming Software</translation>
    </message>
    <message>
        <source>版本：</source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;This program uses the &lt;/span&gt;&lt;a href=&quot;https://www.qt.io/&quot;&gt;&lt;span style=&quot; font-size:11pt; font-weight:700; text-decoration: underline; color:#8ab4f8;&quot;&gt;Qt cross-platform application and Ul framework&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt; licensed under &lt;/span&gt;&lt;a href=&quot;https://www.gnu.org/licenses/lgpl-3.0.html&quot;&gt;&lt;span style=&quot; font-size:11pt; font-weight:700; text-decoration: underline; color:#8ab4f8;&quot;&gt;LGPL&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;. Please click the menu &lt;/span&gt;&lt;span style=&quot; font-size:11pt; font-weight:700;&quot;&gt;Help |About Qt&lt;/span&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt; for more information about the specific Qt version used.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;This program uses the &lt;/span&gt;&lt;a href=&quot;https://www.qt.io/&quot;&gt;&lt;span style=&quot; font-size:11pt; font-weight:700; text-decoration: underline; color:#8ab4f8;&quot;&gt;Qt cross-platform application and Ul framework&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt; licensed under &lt;/span&gt;&lt;a href=&quot;https://www.gnu.org/licenses/lgpl-3.0.html&quot;&gt;&lt;span style=&quot; font-size:11pt; font-weight:700; text-decoration: underline; color:#8ab4f8;&quot;&gt;LGPL&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;. Please click the menu &lt;/span&gt;&lt;span style=&quot; font-size:11pt; font-weight:700;&quot;&gt;Help |About Qt&lt;/span&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt; for more information about the specific Qt version used.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>未找到串口</source>
        <translation>No port found</translation>
    </message>
    <message>
        <source>找不到数据文件。
[</source>
        <translation>Data file not found.
[</translation>
    </message>
    <message>
        <source>%1行不是有效记录，已跳过。</source>
        <translation>%1 line(s) are not valid records and were skipped.</translation>
    </message>
    <message>
        <source>%1条记录的数据不完整或含有非十六进制字符。</source>
        <translation>%1 record(s) hold incomplete data or characters that are not hexadecimal.</translation>
    </message>
    <message>
        <source>对讲机存储范围中有%1字节不在文件中：</source>
        <translation>%1 byte(s) of the radio&apos;s memory range are not in the file: </translation>
    </message>
    <message>
        <source>数据文件已损坏</source>
        <translation>Damaged Data File</translation>
    </message>
    <message>
        <source>数据文件已打开，但文件有损坏：</source>
        <translation>The data file was opened, but it is damaged:</translation>
    </message>
    <message>
        <source>缺少的数据按空白处理，写入对讲机前请检查。</source>
        <translation>Missing data are taken as blank; check them before writing to the radio.</translation>
    </message>
    <message>
        <source>数据未保存</source>
        <translation>Unsaved Data</translation>
    </message>
    <message>
        <source>当前数据已修改但尚未保存，是否先保存？</source>
        <translation>The current data have changed and are not saved. Save them first?</translation>
    </message>
    <message>
        <source>耗时：%1 秒</source>
        <translation>Time taken: %1 s</translation>
    </message>
    <message>
        <source>     成功将所有数据写入设备!     </source>
        <translation>     All data was written to the radio!     </translation>
    </message>
    <message>
        <source>无法写入工作文件，当前数据保持不变。</source>
        <translation>The working file could not be written; the current data are unchanged.</translation>
    </message>
    <message>
        <source>工作文件无法打开或数据不完整，未向设备发送任何数据。</source>
        <translation>The working file could not be opened or is incomplete; nothing was sent to the radio.</translation>
    </message>
    <message>
        <source>配置文件中的读写参数无效，未与设备通信。</source>
        <translation>The read/write settings in the configuration file are not valid; the radio was not contacted.</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>对讲机基本信息</source>
        <translation>Radio Information</translation>
    </message>
    <message>
        <source>对讲机基本设置</source>
        <translation>Radio Settings</translation>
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
        <translation>Sound Settings</translation>
    </message>
    <message>
        <source>按键设置</source>
        <translation>Key Settings</translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation>Other Settings</translation>
    </message>
    <message>
        <source>菜单设置</source>
        <translation>Menu Settings</translation>
    </message>
    <message>
        <source>信道列表</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>存储信道</source>
        <translation>Memory Channels</translation>
    </message>
    <message>
        <source>VFO信道</source>
        <translation>VFO Channels</translation>
    </message>
    <message>
        <source>CALL信道</source>
        <translation>CALL Channels</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>区域设置</source>
        <translation>Zone Settings</translation>
    </message>
    <message>
        <source>扫描列表</source>
        <translation>Scan Lists</translation>
    </message>
    <message>
        <source>扫描列表设置</source>
        <translation>Scan List Settings</translation>
    </message>
    <message>
        <source>编程扫描边界</source>
        <translation>Scan Edges</translation>
    </message>
    <message>
        <source>信令系统</source>
        <translation>Signalling</translation>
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
        <source>收音机</source>
        <translation>FM Radio</translation>
    </message>
    <message>
        <source>APRS</source>
        <translation>APRS</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Basic Settings</translation>
    </message>
    <message>
        <source>发码设置</source>
        <translation>Beacon Settings</translation>
    </message>
    <message>
        <source>解码设置</source>
        <translation>Decoder Settings</translation>
    </message>
    <message>
        <source>TNC</source>
        <translation>TNC</translation>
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
        <source>频谱</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>端口设置</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>读写频</source>
        <translation>Read/Write</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>toolBar_2</source>
        <translation>toolBar_2</translation>
    </message>
    <message>
        <source>新建[F1]</source>
        <translation>New[F1]</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>打开[F2]</source>
        <translation>Open[F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>保存[F3]</source>
        <translation>Save[F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>另存为[F4]</source>
        <translation>Save As[F4]</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>读频[F5]</source>
        <translation>Read[F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>写频[F6]</source>
        <translation>Write[F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>编程保护[F7]</source>
        <translation>Protection[F7]</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>可选功能</source>
        <translation>Optional Functions</translation>
    </message>
    <message>
        <source>写入可选信息</source>
        <translation>Write Factory Information</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>开机图片设置</source>
        <translation>Power-on Picture</translation>
    </message>
    <message>
        <source>导入CHIRP CSV数据</source>
        <translation>Import CHIRP CSV</translation>
    </message>
    <message>
        <source>导出CHIRP CSV数据</source>
        <translation>Export CHIRP CSV</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>关于QT</source>
        <translation>About Qt</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>Help Document</translation>
    </message>
    <message>
        <source>写频软件 [版本:</source>
        <translation>Programming Software [Version:</translation>
    </message>
    <message>
        <source>      [BUILD DATE: </source>
        <translation>      [BUILD DATE: </translation>
    </message>
    <message>
        <source>数据处理中：</source>
        <translation>Processing:</translation>
    </message>
    <message>
        <source>正在切换语言：</source>
        <translation>Switching language:</translation>
    </message>
    <message>
        <source>读频完成：</source>
        <translation>Read complete:</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Open Failed</translation>
    </message>
    <message>
        <source>无法打开数据文件，文件格式无效或已损坏。</source>
        <translation>Cannot open the data file: the file format is invalid or the file is damaged.</translation>
    </message>
    <message>
        <source>打开数据文件</source>
        <translation>Open Data File</translation>
    </message>
    <message>
        <source>Program File (*.PF)</source>
        <translation>Program File (*.PF)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save Failed</translation>
    </message>
    <message>
        <source>数据尚未加载，无法保存。</source>
        <translation>No data is loaded; nothing can be saved.</translation>
    </message>
    <message>
        <source>数据文件保存失败，原文件保持不变。
[</source>
        <translation>The data file could not be saved; the file on disk is unchanged.
[</translation>
    </message>
    <message>
        <source>成功！</source>
        <translation>Success!</translation>
    </message>
    <message>
        <source>保存不完整</source>
        <translation>Save Incomplete</translation>
    </message>
    <message>
        <source>数据文件已写入，但以下页面的设置未能存入数据，文件中没有这些页面的修改：</source>
        <translation>The data file was written, but the settings of these pages could not be stored; the file does not hold their changes:</translation>
    </message>
    <message>
        <source>以下页面的设置未能存入数据，未向设备发送任何数据：</source>
        <translation>The settings of these pages could not be stored; nothing was sent to the radio:</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Language Switch</translation>
    </message>
    <message>
        <source>以下页面的设置未能存入数据，这些页面现在显示数据中原有的设置：</source>
        <translation>The settings of these pages could not be stored; the pages now show the settings the data holds:</translation>
    </message>
    <message>
        <source>数据文件保存成功！
[</source>
        <translation>Data file saved!
[</translation>
    </message>
    <message>
        <source>选择保存数据文件路径</source>
        <translation>Choose Where to Save the Data File</translation>
    </message>
    <message>
        <source>选择另存为数据文件路径</source>
        <translation>Choose Where to Save the Data File As</translation>
    </message>
    <message>
        <source>查找设备失败</source>
        <translation>Device Not Found</translation>
    </message>
    <message>
        <source>找不到可用设备，请检测串口连接以及设备供电状态!</source>
        <translation>No device found. Please check the cable connection and the radio&apos;s power!</translation>
    </message>
    <message>
        <source>用户取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>用户取消读频操作！</source>
        <translation>The read was cancelled by the user!</translation>
    </message>
    <message>
        <source>用户取消写频操作！</source>
        <translation>The write was cancelled by the user!</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Wrong Password</translation>
    </message>
    <message>
        <source>读频密码输入有误，请重新启动读频！</source>
        <translation>The read password is wrong. Please start the read again!</translation>
    </message>
    <message>
        <source>写频密码输入有误，请重新启动写频！</source>
        <translation>The write password is wrong. Please start the write again!</translation>
    </message>
    <message>
        <source>读频失败</source>
        <translation>Read Failed</translation>
    </message>
    <message>
        <source>读取数据失败，请检测串口连接以及设备供电状态!</source>
        <translation>Reading the data failed. Please check the cable connection and the radio&apos;s power!</translation>
    </message>
    <message>
        <source>写频失败</source>
        <translation>Write Failed</translation>
    </message>
    <message>
        <source>写入数据失败，请检测串口连接以及设备供电状态!</source>
        <translation>Writing the data failed. Please check the cable connection and the radio&apos;s power!</translation>
    </message>
    <message>
        <source>读取的数据无法载入，当前数据保持不变。</source>
        <translation>The data read from the radio could not be loaded; the current data is unchanged.</translation>
    </message>
    <message>
        <source>读频成功!   耗时【</source>
        <translation>Read successful!   Time [</translation>
    </message>
    <message>
        <source>】秒</source>
        <translation>] s</translation>
    </message>
    <message>
        <source>     成功从设备中读取所有数据!     </source>
        <translation>     All data was read from the radio!     </translation>
    </message>
    <message>
        <source>数据尚未加载，无法写频。</source>
        <translation>No data is loaded; nothing can be written to the radio.</translation>
    </message>
    <message>
        <source>无法写入工作文件，未向设备发送任何数据。</source>
        <translation>The working file could not be written; nothing was sent to the radio.</translation>
    </message>
    <message>
        <source>写频成功!   耗时【</source>
        <translation>Write successful!   Time [</translation>
    </message>
</context>
<context>
    <name>Option_Select_Dialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>|可选功能设置|</source>
        <translation>|Optional Functions|</translation>
    </message>
    <message>
        <source>降噪</source>
        <translation>Noise Cancelling</translation>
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
        <source>收音机</source>
        <translation>FM Radio</translation>
    </message>
    <message>
        <source>扰频</source>
        <translation>Scrambler</translation>
    </message>
    <message>
        <source>VFO</source>
        <translation>VFO</translation>
    </message>
    <message>
        <source>天气信道</source>
        <translation>Weather Channels</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SCANLIST_SET_FORM</name>
    <message>
        <source>扫描列表%1</source>
        <translation>Scan List %1</translation>
    </message>
</context>
<context>
    <name>ZONE_SET_FORM</name>
    <message>
        <source>区域%1</source>
        <translation>Zone %1</translation>
    </message>
</context>
</TS>
