<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Batch_Update_Dialog</name>
    <message>
        <source>设备批量升级</source>
        <translation>Batch Device Update</translation>
    </message>
    <message>
        <source>写入序列号版本</source>
        <translation>Write serial number and version</translation>
    </message>
    <message>
        <source>更新后重启</source>
        <translation>Reboot after update</translation>
    </message>
    <message>
        <source>版本比较提醒</source>
        <translation>Version comparison reminder</translation>
    </message>
    <message>
        <source>硬件版本</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>    读取配置    </source>
        <translation>    Load settings    </translation>
    </message>
    <message>
        <source>    保存配置    </source>
        <translation>    Save settings    </translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>MCU固件</source>
        <translation>MCU firmware</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>FLASH数据</source>
        <translation>FLASH data</translation>
    </message>
    <message>
        <source>1.选择目标固件。</source>
        <translation>1. Choose the target firmware.</translation>
    </message>
    <message>
        <source>2.按下启动按键等待设备自动连接。</source>
        <translation>2. Press the start button and wait for the devices to connect.</translation>
    </message>
    <message>
        <source>3.按住设备的PTT+顶键开机，自动开始升级。</source>
        <translation>3. Switch the device on while holding PTT and the top key; the update starts by itself.</translation>
    </message>
    <message>
        <source>4.等待升级完成。</source>
        <translation>4. Wait for the update to finish.</translation>
    </message>
    <message>
        <source>等待中...</source>
        <translation>Waiting...</translation>
    </message>
    <message>
        <source>固件校验...</source>
        <translation>Checking firmware...</translation>
    </message>
    <message>
        <source>固件校验失败</source>
        <translation>Firmware check failed</translation>
    </message>
    <message>
        <source>连接中...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>连接成功</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>MCU编程中...</source>
        <translation>Programming MCU...</translation>
    </message>
    <message>
        <source>FLASH编程中...</source>
        <translation>Programming FLASH...</translation>
    </message>
    <message>
        <source>可选信息写入中...</source>
        <translation>Writing optional information...</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>Update succeeded</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>启动失败，请先选择待更新的固件文件！</source>
        <translation>Cannot start: choose the firmware file to update first!</translation>
    </message>
    <message>
        <source>设备更新中，请等待设备更新结束再停止自动升级！</source>
        <translation>Devices are being updated; wait for the updates to end before stopping automatic update!</translation>
    </message>
    <message>
        <source>加载固件</source>
        <translation>Load Firmware</translation>
    </message>
    <message>
        <source>Firmware File (*.Fir)</source>
        <translation>Firmware File (*.Fir)</translation>
    </message>
    <message>
        <source>加载数据</source>
        <translation>Load Data</translation>
    </message>
    <message>
        <source>Data File (*.Dat *.PF)</source>
        <translation>Data File (*.Dat *.PF)</translation>
    </message>
    <message>
        <source>出错！</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>文件检查中...</source>
        <translation>Checking the file...</translation>
    </message>
    <message>
        <source>打开固件失败，请选择正确的固件文件！</source>
        <translation>Cannot open the firmware; choose a valid firmware file!</translation>
    </message>
    <message>
        <source>缺少设置 %1，无法校验固件！</source>
        <translation>The setting %1 is missing; the firmware cannot be checked!</translation>
    </message>
    <message>
        <source>读取固件失败，请载入正确的固件文件！</source>
        <translation>Cannot read the firmware; load a valid firmware file!</translation>
    </message>
    <message>
        <source>固件数据长度有问题！</source>
        <translation>The firmware data has a bad length!</translation>
    </message>
    <message>
        <source>设备更新中，请等待设备更新结束再关闭窗口！</source>
        <translation>Devices are being updated; wait for the updates to end before closing the window!</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>更新状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>更新进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>耗时</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>Batch_Update_Process</name>
    <message>
        <source>设备串口打开失败！</source>
        <translation>Cannot open the device's serial port!</translation>
    </message>
    <message>
        <source>缺少设置 %1，更新退出！</source>
        <translation>The setting %1 is missing; update stopped!</translation>
    </message>
    <message>
        <source>FLASH数据文件无法使用：</source>
        <translation>The FLASH data file cannot be used: </translation>
    </message>
    <message>
        <source>更新完成！</source>
        <translation>Update complete!</translation>
    </message>
    <message>
        <source>固件加载读取中...</source>
        <translation>Loading firmware...</translation>
    </message>
    <message>
        <source>打开固件失败，请选择正确的固件文件！</source>
        <translation>Cannot open the firmware; choose a valid firmware file!</translation>
    </message>
    <message>
        <source>固件数据长度有问题！</source>
        <translation>The firmware data has a bad length!</translation>
    </message>
    <message>
        <source>固件数据校验中...</source>
        <translation>Checking firmware data...</translation>
    </message>
    <message>
        <source>固件数据无法通过校验，可能被非法串改，更新退出！</source>
        <translation>The firmware data failed its check and may have been tampered with; update stopped!</translation>
    </message>
    <message>
        <source>固件数据校验完毕.</source>
        <translation>Firmware data checked.</translation>
    </message>
    <message>
        <source>固件加载读取成功！</source>
        <translation>Firmware loaded!</translation>
    </message>
    <message>
        <source>设备连接中...</source>
        <translation>Connecting to the device...</translation>
    </message>
    <message>
        <source>设备连接失败！</source>
        <translation>Device connection failed!</translation>
    </message>
    <message>
        <source>设备连接成功！</source>
        <translation>Device connected!</translation>
    </message>
    <message>
        <source>读取设备信息中...</source>
        <translation>Reading device information...</translation>
    </message>
    <message>
        <source>设备通信失败！</source>
        <translation>Device communication failed!</translation>
    </message>
    <message>
        <source>读取设备信息完成！</source>
        <translation>Device information read!</translation>
    </message>
    <message>
        <source>设备(</source>
        <translation>Device (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>固件降级提醒</source>
        <translation>firmware downgrade</translation>
    </message>
    <message>
        <source>当前设备(</source>
        <translation>The current device (</translation>
    </message>
    <message>
        <source>的固件版本[  </source>
        <translation>'s firmware version [  </translation>
    </message>
    <message>
        <source>] 高于 加载的固件版本[ </source>
        <translation>] is newer than the loaded firmware version [ </translation>
    </message>
    <message>
        <source>]。
继续进行降级更新请点击'Yes'，取消降级更新请点击'No'!</source>
        <translation>].
Click 'Yes' to downgrade, 'No' to cancel!</translation>
    </message>
    <message>
        <source>加载的固件版本低于当前设备的固件版本，用户取消更新操作！</source>
        <translation>The loaded firmware is older than the device's; the user cancelled the update!</translation>
    </message>
    <message>
        <source>固件重刷提醒</source>
        <translation>firmware re-flash</translation>
    </message>
    <message>
        <source>固件版本[  </source>
        <translation> firmware version [  </translation>
    </message>
    <message>
        <source>] 与 加载的固件版本[ </source>
        <translation>] equals the loaded firmware version [ </translation>
    </message>
    <message>
        <source>]相同。
重新刷新设备固件请点击'Yes'，取消更新请点击'No'!</source>
        <translation>].
Click 'Yes' to flash it again, 'No' to cancel!</translation>
    </message>
    <message>
        <source>加载的固件版本与当前设备的固件版本相同，用户取消更新操作！</source>
        <translation>The loaded firmware equals the device's; the user cancelled the update!</translation>
    </message>
    <message>
        <source>该固件仅能适配设备型号为：</source>
        <translation>This firmware fits only the model: </translation>
    </message>
    <message>
        <source>的机型，不适用于:</source>
        <translation>; it does not fit: </translation>
    </message>
    <message>
        <source>开始写入固件...</source>
        <translation>Writing firmware...</translation>
    </message>
    <message>
        <source>通信出错，更新失败！</source>
        <translation>Communication error; update failed!</translation>
    </message>
    <message>
        <source>开始写入序列号...</source>
        <translation>Writing serial number...</translation>
    </message>
    <message>
        <source>写入序列号失败！</source>
        <translation>Writing the serial number failed!</translation>
    </message>
    <message>
        <source>写入序列号完成！</source>
        <translation>Serial number written!</translation>
    </message>
    <message>
        <source>设备重启...</source>
        <translation>Rebooting device...</translation>
    </message>
    <message>
        <source>设备重启失败！</source>
        <translation>Device reboot failed!</translation>
    </message>
    <message>
        <source>写入固件完成！</source>
        <translation>Firmware written!</translation>
    </message>
    <message>
        <source>设备已写入固件校验中...</source>
        <translation>Device is verifying the firmware...</translation>
    </message>
    <message>
        <source>设备固件校验值为：</source>
        <translation>Device firmware check value: </translation>
    </message>
    <message>
        <source>设备更新成功！(耗时：</source>
        <translation>Device updated! (time: </translation>
    </message>
    <message>
        <source>秒)</source>
        <translation> s)</translation>
    </message>
    <message>
        <source>设备更新失败！</source>
        <translation>Device update failed!</translation>
    </message>
    <message>
        <source>Flash数据处理中...</source>
        <translation>Processing flash data...</translation>
    </message>
    <message>
        <source>批量写入Flash数据中...</source>
        <translation>Writing flash data...</translation>
    </message>
</context>
<context>
    <name>Flash_Data_File</name>
    <message>
        <source>数据文件第 %1 行格式错误！</source>
        <translation>Line %1 of the data file is malformed!</translation>
    </message>
    <message>
        <source>数据文件第 %1 行长度与字节数不符！</source>
        <translation>Line %1 of the data file does not match its byte count!</translation>
    </message>
    <message>
        <source>数据文件第 %1 行超出地址范围！</source>
        <translation>Line %1 of the data file runs past the address range!</translation>
    </message>
    <message>
        <source>数据文件第 %1 行地址未按升序排列！</source>
        <translation>Line %1 of the data file is not in ascending address order!</translation>
    </message>
    <message>
        <source>数据文件中没有数据！</source>
        <translation>The data file holds no data!</translation>
    </message>
    <message>
        <source>数据文件无法打开！</source>
        <translation>The data file cannot be opened!</translation>
    </message>
    <message>
        <source>数据文件的数据超过 %1 字节，超出设备可容纳的上限！</source>
        <translation>The data file holds more than %1 bytes of data, more than the device can hold!</translation>
    </message>
    <message>
        <source>数据文件大小为 %1 字节，超出上限 %2 字节！</source>
        <translation>The data file is %1 bytes long, more than the limit of %2 bytes!</translation>
    </message>
    <message>
        <source>数据文件超过上限 %1 字节！</source>
        <translation>The data file is longer than the limit of %1 bytes!</translation>
    </message>
    <message>
        <source>数据文件不是常规文件！</source>
        <translation>The data file is not a regular file!</translation>
    </message>
    <message>
        <source>数据文件无法读取！</source>
        <translation>The data file could not be read!</translation>
    </message>
</context>
<context>
    <name>Firmware_File</name>
    <message>
        <source>固件文件大小为 %1 字节，超出设备可接收的上限 %2 字节！</source>
        <translation>The firmware file is %1 bytes long, more than the device can take (at most %2 bytes)!</translation>
    </message>
    <message>
        <source>固件文件超过设备可接收的上限 %1 字节！</source>
        <translation>The firmware file is longer than the device can take (at most %1 bytes)!</translation>
    </message>
    <message>
        <source>固件文件不是常规文件！</source>
        <translation>The firmware file is not a regular file!</translation>
    </message>
    <message>
        <source>固件文件无法读取！</source>
        <translation>The firmware file could not be read!</translation>
    </message>
</context>
</TS>
