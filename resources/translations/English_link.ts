<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Serial</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>串口检测完毕！</source>
        <translation>Serial port scan complete!</translation>
    </message>
    <message>
        <source>找不到可用的串口，请检查好串口连接！！！
</source>
        <translation>No usable serial port found, please check the serial port connection!!!
</translation>
    </message>
    <message>
        <source>串口 </source>
        <translation>Serial port </translation>
    </message>
    <message>
        <source>:打开失败!!!</source>
        <translation>: failed to open!!!</translation>
    </message>
    <message>
        <source>:打开成功!!!</source>
        <translation>: opened!!!</translation>
    </message>
    <message>
        <source>:已断开!!!</source>
        <translation>: disconnected!!!</translation>
    </message>
    <message>
        <source>串口操作超时，请检查线缆连接，重新开关机对讲机后，再次尝试！！！
</source>
        <translation>Serial port timed out. Check the cable, switch the radio off and on again, then try again!!!
</translation>
    </message>
</context>
<context>
    <name>SP_READ_WRITE_PROCESS_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>查找设备中:</source>
        <translation>Searching device:</translation>
    </message>
    <message>
        <source>连接设备中：</source>
        <translation>Connecting:</translation>
    </message>
    <message>
        <source>重试：%1/%2</source>
        <translation>Retry: %1/%2</translation>
    </message>
    <message>
        <source>读频中：</source>
        <translation>Reading:</translation>
    </message>
    <message>
        <source>写频中：</source>
        <translation>Writing:</translation>
    </message>
    <message>
        <source>读频完成：</source>
        <translation>Read done:</translation>
    </message>
    <message>
        <source>写频完成：</source>
        <translation>Write done:</translation>
    </message>
</context>
<context>
    <name>PASSWORD_INPUT_DIALOG</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Enter password</translation>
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
        <source>请输入读频密码</source>
        <translation>Read password</translation>
    </message>
    <message>
        <source>请输入写频密码</source>
        <translation>Write password</translation>
    </message>
</context>
<context>
    <name>RADIO_INFO_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|对讲机基本信息|</source>
        <translation>|Radio Information|</translation>
    </message>
    <message>
        <source>机型信息</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>硬件版本</source>
        <translation>Hardware Ver.</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Software Ver.</translation>
    </message>
    <message>
        <source>图片版本</source>
        <translation>Picture Ver.</translation>
    </message>
    <message>
        <source>语言版本</source>
        <translation>Language Ver.</translation>
    </message>
</context>
</TS>
