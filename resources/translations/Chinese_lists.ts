<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>SCAN_EDGE_SET_FORM</name>
    <message>
        <source>|VFO 扫描边界|</source>
        <translation>|编程扫描边界|</translation>
    </message>
</context>
</TS>
