<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>ZONE_TABLE_FORM</name>
    <message>
        <source>『%1』 :  %2</source>
        <translation>[%1] : %2</translation>
    </message>
    <message>
        <source>信道号</source>
        <translation>CH No.</translation>
    </message>
    <message>
        <source>接收频率</source>
        <translation>RX Freq</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>TX Freq</translation>
    </message>
    <message>
        <source>   信道名称   </source>
        <translation>   CH Name   </translation>
    </message>
    <message>
        <source>信道模式</source>
        <translation>CH Mode</translation>
    </message>
    <message>
        <source>发射功率</source>
        <translation>TX Power</translation>
    </message>
    <message>
        <source>静噪类型</source>
        <translation>SQ Type</translation>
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
        <source>载波</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>数模亚音</source>
        <translation>CTCSS/DCS</translation>
    </message>
    <message>
        <source>可选信令</source>
        <translation>Opt Sig</translation>
    </message>
    <message>
        <source>亚音和信令</source>
        <translation>Tone And Sig</translation>
    </message>
    <message>
        <source>亚音或信令</source>
        <translation>Tone Or Sig</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>数据处理中：</source>
        <translation>Processing data:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>处理中</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>|区域X|</source>
        <translation>|Zone X|</translation>
    </message>
</context>
<context>
    <name>SCANLIST_TABLE_FORM</name>
    <message>
        <source>『%1』 :  %2</source>
        <translation>[%1] : %2</translation>
    </message>
    <message>
        <source>信道号</source>
        <translation>CH No.</translation>
    </message>
    <message>
        <source>接收频率</source>
        <translation>RX Freq</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>TX Freq</translation>
    </message>
    <message>
        <source>   信道名称   </source>
        <translation>   CH Name   </translation>
    </message>
    <message>
        <source>信道模式</source>
        <translation>CH Mode</translation>
    </message>
    <message>
        <source>发射功率</source>
        <translation>TX Power</translation>
    </message>
    <message>
        <source>静噪类型</source>
        <translation>SQ Type</translation>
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
        <source>载波</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>数模亚音</source>
        <translation>CTCSS/DCS</translation>
    </message>
    <message>
        <source>可选信令</source>
        <translation>Opt Sig</translation>
    </message>
    <message>
        <source>亚音和信令</source>
        <translation>Tone And Sig</translation>
    </message>
    <message>
        <source>亚音或信令</source>
        <translation>Tone Or Sig</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>数据处理中：</source>
        <translation>Processing data:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>处理中</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>|扫描列表X|</source>
        <translation>|Scan List X|</translation>
    </message>
</context>
<context>
    <name>ZONE_SET_FORM</name>
    <message>
        <source>区域%1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>全区域</source>
        <translation>All Zones</translation>
    </message>
    <message>
        <source>已选 %1 个区域</source>
        <translation>%1 Zones Selected</translation>
    </message>
    <message>
        <source>无可用的区域</source>
        <translation>No Zone Available</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>|区域设置|</source>
        <translation>|Zone Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼ Basic Settings</translation>
    </message>
    <message>
        <source>A段区域</source>
        <translation>A Band Zone</translation>
    </message>
    <message>
        <source>B段区域</source>
        <translation>B Band Zone</translation>
    </message>
    <message>
        <source>▼『区域名称』</source>
        <translation>▼ Zone Names</translation>
    </message>
</context>
<context>
    <name>SCANLIST_SET_FORM</name>
    <message>
        <source>扫描列表%1</source>
        <translation>Scan List %1</translation>
    </message>
    <message>
        <source>全信道</source>
        <translation>All Channels</translation>
    </message>
    <message>
        <source>已选 %1 个列表</source>
        <translation>%1 Lists Selected</translation>
    </message>
    <message>
        <source>无可用的扫描列表</source>
        <translation>No Scan List Available</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>|扫描列表设置|</source>
        <translation>|Scan List Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼ Basic Settings</translation>
    </message>
    <message>
        <source>A段扫描列表</source>
        <translation>A Band Scan List</translation>
    </message>
    <message>
        <source>B段扫描列表</source>
        <translation>B Band Scan List</translation>
    </message>
    <message>
        <source>▼『扫描列表名称』</source>
        <translation>▼ Scan List Names</translation>
    </message>
</context>
<context>
    <name>SCAN_EDGE_SET_FORM</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>频率低 (MHz)</source>
        <translation>Low Freq (MHz)</translation>
    </message>
    <message>
        <source>频率高 (MHz)</source>
        <translation>High Freq (MHz)</translation>
    </message>
    <message>
        <source>步进</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>已选 %1 个 Edge</source>
        <translation>%1 Edges Selected</translation>
    </message>
    <message>
        <source>无可用的 Scan Edge</source>
        <translation>No Scan Edge Available</translation>
    </message>
    <message>
        <source>|VFO 扫描边界|</source>
        <translation>|Scan Edges|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼ Basic Settings</translation>
    </message>
    <message>
        <source>A段VFO扫描边界</source>
        <translation>A Band VFO Edges</translation>
    </message>
    <message>
        <source>B段VFO扫描边界</source>
        <translation>B Band VFO Edges</translation>
    </message>
    <message>
        <source>▼『扫描边界列表』</source>
        <translation>▼ Scan Edge List</translation>
    </message>
</context>
</TS>
