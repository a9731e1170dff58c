<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CHANNEL_INFO_FORM</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>仅支持导出存储信道。</source>
        <translation>Only memory channels can be exported.</translation>
    </message>
    <message>
        <source>仅支持导入存储信道。</source>
        <translation>Only memory channels can be imported.</translation>
    </message>
    <message>
        <source>无法创建文件: </source>
        <translation>Cannot create the file: </translation>
    </message>
    <message>
        <source>无法写入文件: </source>
        <translation>Cannot write the file: </translation>
    </message>
    <message>
        <source>没有可导出的有效信道。</source>
        <translation>There is no valid channel to export.</translation>
    </message>
    <message>
        <source>无法打开文件: </source>
        <translation>Cannot open the file: </translation>
    </message>
    <message>
        <source>文件数据异常!</source>
        <translation>The file's data is invalid!</translation>
    </message>
    <message>
        <source>文件中没有可导入的信道（跳过%1行），信道表保持不变。</source>
        <translation>The file holds no channel that can be imported (%1 lines skipped); the channel table is unchanged.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>导入将替换存储信道1至%1及文件中的信道0，并清除这些信道的全部区域和扫描列表成员关系。
是否继续？</source>
        <translation>The import replaces memory channels 1 to %1, and channel 0 if the file names it, and removes those channels from every zone and scan list.
Continue?</translation>
    </message>
    <message>
        <source>打开CSV文件</source>
        <translation>Open CSV File</translation>
    </message>
    <message>
        <source>保存CSV文件</source>
        <translation>Save CSV File</translation>
    </message>
    <message>
        <source>CSV文件 (*.csv)</source>
        <translation>CSV Files (*.csv)</translation>
    </message>
    <message>
        <source>成功！</source>
        <translation>Success!</translation>
    </message>
    <message>
        <source>数据文件导入成功！
[</source>
        <translation>Data file imported successfully!
[</translation>
    </message>
    <message>
        <source>数据文件导出成功！
[</source>
        <translation>Data file exported successfully!
[</translation>
    </message>
    <message>
        <source>
已导入%1行，跳过%2行。</source>
        <translation>
%1 lines imported, %2 lines skipped.</translation>
    </message>
</context>
</TS>
