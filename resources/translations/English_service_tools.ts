<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Boot_Picture_Set_Dialog</name>
    <message>
        <source>开机图片设置</source>
        <translation>Power-on Picture</translation>
    </message>
    <message>
        <source>|开机图片设置|</source>
        <translation>|Power-on Picture|</translation>
    </message>
    <message>
        <source>选择图片背景色</source>
        <translation>Choose background colour</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>请先打开图片!</source>
        <translation>Please open a picture first!</translation>
    </message>
    <message>
        <source>串口:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>状态:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>图片已加载: %1
原始尺寸: %2×%3 像素
目标尺寸: %4×%5 像素
背景色: RGB(%6, %7, %8)
提示: 使用鼠标滚轮缩放, 
	按住左键拖拽移动</source>
        <translation>Picture loaded: %1
Original size: %2×%3 pixels
Target size: %4×%5 pixels
Background: RGB(%6, %7, %8)
Tip: zoom with the mouse wheel, 
	drag with the left button to move</translation>
    </message>
    <message>
        <source>选择开机画面图片</source>
        <translation>Choose the power-on picture</translation>
    </message>
    <message>
        <source>图片文件 (*.png *.jpg *.jpeg *.bmp *.gif *.ico)</source>
        <translation>Picture files (*.png *.jpg *.jpeg *.bmp *.gif *.ico)</translation>
    </message>
    <message>
        <source>图片加载失败</source>
        <translation>Picture not loaded</translation>
    </message>
    <message>
        <source>无法加载BMP图片文件: %1</source>
        <translation>Cannot load the BMP picture file: %1</translation>
    </message>
    <message>
        <source>图片无效</source>
        <translation>Invalid picture</translation>
    </message>
    <message>
        <source>选择的BMP图片文件无效或已损坏。</source>
        <translation>The chosen BMP picture file is invalid or damaged.</translation>
    </message>
    <message>
        <source>无法加载图片文件: %1</source>
        <translation>Cannot load the picture file: %1</translation>
    </message>
    <message>
        <source>选择的图片文件无效或已损坏。</source>
        <translation>The chosen picture file is invalid or damaged.</translation>
    </message>
    <message>
        <source>选择背景色</source>
        <translation>Choose background colour</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>请先选择一张图片</source>
        <translation>Please choose a picture first</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法获取裁剪后的图片</source>
        <translation>Cannot compose the framed picture</translation>
    </message>
    <message>
        <source>保存开机图片</source>
        <translation>Save power-on picture</translation>
    </message>
    <message>
        <source>PNG图片 (*.png);;JPEG图片 (*.jpg *.jpeg);;BMP图片 (*.bmp)</source>
        <translation>PNG picture (*.png);;JPEG picture (*.jpg *.jpeg);;BMP picture (*.bmp)</translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation>The picture could not be saved</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>图片保存成功！
保存路径: %1
保存尺寸: %2×%3 像素
背景色: 与预览区域一致</source>
        <translation>Picture saved!
Path: %1
Size: %2×%3 pixels
Background: as in the preview</translation>
    </message>
    <message>
        <source>出错</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>请选择正确的设备串口！</source>
        <translation>Please choose the correct device port!</translation>
    </message>
    <message>
        <source>图片处理中:</source>
        <translation>Processing picture:</translation>
    </message>
    <message>
        <source>图片处理失败!</source>
        <translation>Picture processing failed!</translation>
    </message>
    <message>
        <source>无法生成RGB565 BMP数据</source>
        <translation>Cannot make the RGB565 BMP data</translation>
    </message>
    <message>
        <source>图片处理完成:</source>
        <translation>Picture processed:</translation>
    </message>
    <message>
        <source>查找设备中:</source>
        <translation>Looking for the device:</translation>
    </message>
    <message>
        <source>写频中：</source>
        <translation>Writing:</translation>
    </message>
    <message>
        <source>写频完成：</source>
        <translation>Write complete:</translation>
    </message>
    <message>
        <source>设备未连接！</source>
        <translation>Device not connected!</translation>
    </message>
    <message>
        <source>设备连接失败！</source>
        <translation>Device connection failed!</translation>
    </message>
    <message>
        <source>图片数据不完整，写入失败！</source>
        <translation>The picture data is incomplete, write failed!</translation>
    </message>
    <message>
        <source>设备无应答，写入失败！</source>
        <translation>The device does not answer, write failed!</translation>
    </message>
    <message>
        <source>设备应答错误，写入失败！</source>
        <translation>The device answered wrongly, write failed!</translation>
    </message>
</context>
<context>
    <name>Option_Info_Write_Dialog</name>
    <message>
        <source>可选信息写入</source>
        <translation>Write Option Info</translation>
    </message>
    <message>
        <source>序列号模式:</source>
        <translation>Serial mode:</translation>
    </message>
    <message>
        <source>自动序列号</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>自定义序列号</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>自动加1</source>
        <translation>Auto +1</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Serial no.:</translation>
    </message>
    <message>
        <source>硬件版本:</source>
        <translation>HW version:</translation>
    </message>
    <message>
        <source>串口:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>出错</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>请选择正确的设备串口！</source>
        <translation>Please choose the correct device port!</translation>
    </message>
    <message>
        <source>缺少设置 %1，未向设备发送任何数据！</source>
        <translation>The setting %1 is missing; nothing was sent to the device!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>可选数据写入设备成功!</source>
        <translation>Option data written to the device!</translation>
    </message>
    <message>
        <source>设备未连接！</source>
        <translation>Device not connected!</translation>
    </message>
    <message>
        <source>设备连接失败！</source>
        <translation>Device connection failed!</translation>
    </message>
    <message>
        <source>设备未确认写入，可选数据写入失败！</source>
        <translation>The device did not confirm the write; option data not written!</translation>
    </message>
    <message>
        <source>设备无应答，可选数据写入失败！</source>
        <translation>The device does not answer; option data not written!</translation>
    </message>
    <message>
        <source>设备应答错误，可选数据写入失败！</source>
        <translation>The device answered wrongly; option data not written!</translation>
    </message>
</context>
<context>
    <name>Service_Port_Choice</name>
    <message>
        <source>未找到编程线串口，请检查编程线连接。未发现任何串口。</source>
        <translation>No programming cable port found; check the cable. No serial ports seen.</translation>
    </message>
    <message>
        <source>未找到编程线串口，请检查编程线连接。已发现的串口：%1</source>
        <translation>No programming cable port found; check the cable. Ports seen: %1</translation>
    </message>
</context>
</TS>
