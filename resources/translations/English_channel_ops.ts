<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CHANNEL_INFO_FORM</name>
    <message>
        <source>剪切信道</source>
        <translation>Cut Channels</translation>
    </message>
    <message>
        <source>复制信道</source>
        <translation>Copy Channels</translation>
    </message>
    <message>
        <source>粘贴信道</source>
        <translation>Paste Channels</translation>
    </message>
    <message>
        <source>插入信道</source>
        <translation>Insert Channel</translation>
    </message>
    <message>
        <source>删除信道</source>
        <translation>Delete Channels</translation>
    </message>
    <message>
        <source>清除信道</source>
        <translation>Clear Channels</translation>
    </message>
    <message>
        <source>信道上移</source>
        <translation>Move Channels Up</translation>
    </message>
    <message>
        <source>信道下移</source>
        <translation>Move Channels Down</translation>
    </message>
    <message>
        <source>添加到区域</source>
        <translation>Add to Zone</translation>
    </message>
    <message>
        <source>添加到扫描列表</source>
        <translation>Add to Scan List</translation>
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
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>冲突提示</source>
        <translation>Conflict</translation>
    </message>
    <message>
        <source>插入信道后，最后一个信道将被移除，是否插入信道？</source>
        <translation>Inserting a channel removes the last channel. Insert the channel?</translation>
    </message>
    <message>
        <source>选区或容量已变化，无法添加。</source>
        <translation>The selection or the list's free room has changed; the channels cannot be added.</translation>
    </message>
    <message>
        <source>添加信道到区域</source>
        <translation>Add Channels to Zone</translation>
    </message>
    <message>
        <source>添加信道到扫描列表</source>
        <translation>Add Channels to Scan List</translation>
    </message>
    <message>
        <source>是否将以下信道%2添加到区域：%1？</source>
        <translation>Add the following channels %2 to zone %1?</translation>
    </message>
    <message>
        <source>是否将以下信道%2添加到扫描列表：%1？</source>
        <translation>Add the following channels %2 to scan list %1?</translation>
    </message>
    <message>
        <source>（共 %1 个）</source>
        <translation>(%1 in all)</translation>
    </message>
    <message>
        <source>信道号</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>信道名称</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>剪切后信道表已有改动，剪切的行可能已存放其他信道。为免误删，本次粘贴已取消，未做任何改动。请重新剪切。</source>
        <translation>The channel table has changed since the cut, so the cut rows may hold other channels now. To keep them from being emptied, nothing was pasted and nothing was changed. Please cut again.</translation>
    </message>
    <message>
        <source>从所选行起粘贴，剪切的信道将超出最后一个信道%1，无法全部放下。为免丢失信道，本次粘贴已取消，未做任何改动。请选择更靠前的起始行。</source>
        <translation>Pasted from the selected row, the cut channels would run past the last channel %1 and not all of them would fit. To keep them from being lost, nothing was pasted and nothing was changed. Please choose an earlier first row.</translation>
    </message>
</context>
</TS>
