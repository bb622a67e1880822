<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>app</name>
    <message>
        <source>Picture notes moved from %1 to %2: %3.</source>
        <translation>图片记录已从 %1 移到 %2：%3。</translation>
    </message>
    <message>
        <source>Notes left in %1 (%2):</source>
        <translation>记录留在 %1（%2）：</translation>
    </message>
    <message>
        <source>Not opened:</source>
        <translation>未打开：</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>%1 (next start)</source>
        <translation>%1（下次启动）</translation>
    </message>
</context>
<context>
    <name>app::CMainFrame</name>
    <message>
        <source>Cannot open the picture %1: %2</source>
        <translation>无法打开图片 %1：%2</translation>
    </message>
    <message>
        <source>The language cannot be kept: the settings cannot be written.</source>
        <translation>无法保存界面语言：设置文件无法写入。</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>The interface will be in %1 from the next start.</source>
        <translation>下次启动时界面将使用%1。</translation>
    </message>
</context>
<context>
    <name>appcore</name>
    <message>
        <source>%1 (dB)</source>
        <translation>%1(dB)</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>厂商</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Exposure (ms)</source>
        <translation>曝光 (ms)</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Bit depth</source>
        <translation>位深</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Binning</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>White balance R,G,B</source>
        <translation>白平衡 R,G,B</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黑电平</translation>
    </message>
    <message>
        <source>Flat field</source>
        <translation>平场</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>None (ignored)</source>
        <translation>无（已忽略）</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>Scale ignored: %1</source>
        <translation>标尺被忽略：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The new file name is empty.</source>
        <translation>新文件名为空。</translation>
    </message>
    <message>
        <source>A file name cannot contain line breaks.</source>
        <translation>文件名不能包含换行。</translation>
    </message>
</context>
<context>
    <name>live</name>
    <message>
        <source>Lower right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Lower left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Upper right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Upper left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>The measurements were not written beside the picture: </source>
        <translation>测量数据未能写在图像旁：</translation>
    </message>
    <message>
        <source>None (drag the image)</source>
        <translation>无（拖动图像）</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Burnt in</source>
        <translation>写入图像</translation>
    </message>
    <message>
        <source>As a CSV table beside</source>
        <translation>图像旁的 CSV 表</translation>
    </message>
</context>
<context>
    <name>measure</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Line length</source>
        <translation>直线长度</translation>
    </message>
    <message>
        <source>Calibration %1</source>
        <translation>校准 %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Known length</source>
        <translation>已知长度</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Calibrations</source>
        <translation>校准表</translation>
    </message>
    <message>
        <source>Per pixel</source>
        <translation>每像素</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Make current</source>
        <translation>设为当前</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <translation>小数位数</translation>
    </message>
    <message>
        <source>Export the measurements</source>
        <translation>导出测量表</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV 文件</translation>
    </message>
    <message>
        <source>The measurements were not exported: </source>
        <translation>测量表未能导出：</translation>
    </message>
    <message>
        <source>Measurements — </source>
        <translation>测量表 — </translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量表</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The calibration was not saved: </source>
        <translation>校准未能保存：</translation>
    </message>
    <message>
        <source>First draw a line along a known length with the line tool, then press Calibrate.</source>
        <translation>请先用直线工具沿已知长度画一条线，再按校准。</translation>
    </message>
    <message>
        <source>The calibrations cannot be read: %1. Measuring goes on in pixels.</source>
        <translation>无法读取校准：%1。测量以像素继续。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: %2. Measuring goes on with the calibrations that could be read. </source>
        <translation>“%1”已损坏：%2。测量使用能读取的校准继续。</translation>
    </message>
    <message>
        <source>The file cannot be kept as &quot;%1&quot;: %2.</source>
        <translation>无法将该文件保留为“%1”：%2。</translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation>原文件已保留为“%1”。</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>弧形</translation>
    </message>
    <message>
        <source>Circle (2 points)</source>
        <translation>两点圆</translation>
    </message>
    <message>
        <source>Circle (3 points)</source>
        <translation>三点圆</translation>
    </message>
    <message>
        <source>Circle (diameter)</source>
        <translation>直径圆</translation>
    </message>
    <message>
        <source>Concentric circles</source>
        <translation>同心圆</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Parallel lines</source>
        <translation>平行线</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>垂线</translation>
    </message>
    <message>
        <source>Point count</source>
        <translation>点计数</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多边形</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>周长</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Arc length</source>
        <translation>弧长</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>picture</name>
    <message>
        <source>From the picture</source>
        <translation>来自图片</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>Cannot open %1: the name has no picture file extension</source>
        <translation>无法打开 %1：文件名没有图片扩展名</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the name has no picture file extension.</source>
        <translation>无法保存“%1”：文件名没有图片扩展名。</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;.</source>
        <translation>无法保存“%1”。</translation>
    </message>
    <message>
        <source>The note of %1 is not saved: %2</source>
        <translation>%1 的记录未保存：%2</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>two or more colour sources are missing or unreadable: %1</source>
        <translation>两个或更多颜色来源缺失或无法读取：%1</translation>
    </message>
    <message>
        <source>cannot take a channel of %1</source>
        <translation>无法从 %1 取出通道</translation>
    </message>
    <message>
        <source>an exposure merge needs at least two pictures</source>
        <translation>曝光融合至少需要两张图片</translation>
    </message>
    <message>
        <source>cannot read the exposure %1: %2</source>
        <translation>无法读取曝光图片 %1：%2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Cannot create the data folder &quot;%1&quot;.</source>
        <translation>无法创建数据文件夹“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be moved to the trash: &quot;%2&quot; is not a folder.</source>
        <translation>“%1”无法移到回收站：“%2”不是文件夹。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>“%1”不存在。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be moved to the trash.</source>
        <translation>“%1”无法移到回收站。</translation>
    </message>
    <message>
        <source>No trash is available for &quot;%1&quot;.</source>
        <translation>“%1”没有可用的回收站。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was moved to &quot;%2&quot; instead of the trash.</source>
        <translation>“%1”已移到“%2”，而不是回收站。</translation>
    </message>
    <message>
        <source>Another copy is running.</source>
        <translation>另一个副本正在运行。</translation>
    </message>
    <message>
        <source>No permission to create &quot;%1&quot;.</source>
        <translation>没有创建“%1”的权限。</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;.</source>
        <translation>无法创建“%1”。</translation>
    </message>
    <message>
        <source>Cannot listen on &quot;%1&quot;: %2</source>
        <translation>无法在“%1”上监听：%2</translation>
    </message>
</context>
<context>
    <name>processing</name>
    <message>
        <source>Levels</source>
        <translation>色阶</translation>
    </message>
    <message>
        <source>Horizontal scroll</source>
        <translation>水平滚动</translation>
    </message>
    <message>
        <source>Vertical scroll</source>
        <translation>竖直滚动</translation>
    </message>
    <message>
        <source>%1: no folder or no extension to name the merged picture by</source>
        <translation>%1：没有可用来命名合成图片的文件夹或扩展名</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: no channel is shown.</source>
        <translation>无法保存“%1”：没有显示通道。</translation>
    </message>
    <message>
        <source>no picture is open</source>
        <translation>没有打开的图片</translation>
    </message>
    <message>
        <source>%1: no folder or no extension to name the result by</source>
        <translation>%1：没有文件夹或扩展名，无法为结果命名</translation>
    </message>
    <message>
        <source>select at least two pictures in the strip (%1 selected)</source>
        <translation>请在缩略图栏中至少选择两张图片（已选 %1 张）</translation>
    </message>
    <message>
        <source>start the camera&apos;s preview first, then turn the focus while it takes the series</source>
        <translation>请先开始相机预览，拍摄序列时转动调焦</translation>
    </message>
    <message>
        <source>cannot make the folder %1 for the series: choose a capture folder that can be written on the capture page</source>
        <translation>无法为序列创建文件夹 %1：请在拍摄页选择一个可写入的拍摄文件夹</translation>
    </message>
    <message>
        <source>the camera took %1 pictures into %2; a focus series needs at least two</source>
        <translation>相机在 %2 中拍摄了 %1 张图片；焦点序列至少需要两张</translation>
    </message>
</context>
<context>
    <name>reasons</name>
    <message>
        <source>The file is damaged or not in the format it claims</source>
        <translation>文件已损坏，或不是其声称的格式</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>Cannot save %1</source>
        <translation>无法保存 %1</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件是空的</translation>
    </message>
    <message>
        <source>The JPEG file is cut short</source>
        <translation>JPEG 文件不完整</translation>
    </message>
    <message>
        <source>it is not in a picture format this program can read</source>
        <translation>不是本程序能读取的图片格式</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>没有图片</translation>
    </message>
    <message>
        <source>the file type is not one this program can write</source>
        <translation>本程序不能写入这种文件类型</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Cannot read the TIFF header of %1</source>
        <translation>无法读取 %1 的 TIFF 文件头</translation>
    </message>
    <message>
        <source>There is no picture to write</source>
        <translation>没有可写入的图片</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 不是文件</translation>
    </message>
    <message>
        <source>%1 is too large to be read as a picture</source>
        <translation>%1 太大，无法作为图片读取</translation>
    </message>
    <message>
        <source>Cannot read the TIFF tags of %1</source>
        <translation>无法读取 %1 的 TIFF 标签</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>No save folder is set</source>
        <translation>未设置保存文件夹</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>The folder %1 is not writable</source>
        <translation>文件夹 %1 不可写入</translation>
    </message>
    <message>
        <source>the file name must not contain a path separator</source>
        <translation>文件名不能含有路径分隔符</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>文件名为空</translation>
    </message>
    <message>
        <source>unknown file type</source>
        <translation>未知的文件类型</translation>
    </message>
    <message>
        <source>frame count, interval, length, quality or capture mode out of range</source>
        <translation>帧数、间隔、长度、质量或拍摄方式超出范围</translation>
    </message>
    <message>
        <source>unknown TIFF compression</source>
        <translation>未知的 TIFF 压缩方式</translation>
    </message>
    <message>
        <source>the scale needs a positive length per pixel and a unit</source>
        <translation>标尺需要正的每像素长度和单位</translation>
    </message>
    <message>
        <source>no save folder</source>
        <translation>没有保存文件夹</translation>
    </message>
    <message>
        <source>the save folder %1 cannot be written</source>
        <translation>保存文件夹 %1 无法写入</translation>
    </message>
    <message>
        <source>the save folder %1 does not exist</source>
        <translation>保存文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>the length per pixel must be a positive number</source>
        <translation>每像素长度必须是正数</translation>
    </message>
    <message>
        <source>the line has no length</source>
        <translation>直线没有长度</translation>
    </message>
    <message>
        <source>the known length must be a positive number</source>
        <translation>已知长度必须是正数</translation>
    </message>
    <message>
        <source>a calibration needs a name</source>
        <translation>校准需要名称</translation>
    </message>
    <message>
        <source>the pixel scale keeps its name</source>
        <translation>像素标尺不能改名</translation>
    </message>
    <message>
        <source>the pixel scale cannot be removed</source>
        <translation>像素标尺不能删除</translation>
    </message>
    <message>
        <source>the number of calibrations is not a number</source>
        <translation>校准的数目不是数字</translation>
    </message>
    <message>
        <source>the name has no IPv4 address</source>
        <translation>该名称没有 IPv4 地址</translation>
    </message>
    <message>
        <source>no GigE Vision camera answers at %1</source>
        <translation>%1 处没有 GigE Vision 相机应答</translation>
    </message>
    <message>
        <source>stop the preview before changing the camera backend</source>
        <translation>请先停止预览再更换相机接口</translation>
    </message>
    <message>
        <source>stop the preview before adding a camera</source>
        <translation>请先停止预览再添加相机</translation>
    </message>
    <message>
        <source>no address given</source>
        <translation>未给出地址</translation>
    </message>
    <message>
        <source>no camera at %1</source>
        <translation>%1 处没有相机</translation>
    </message>
    <message>
        <source>the camera did not start</source>
        <translation>相机未能启动</translation>
    </message>
    <message>
        <source>no camera</source>
        <translation>没有相机</translation>
    </message>
    <message>
        <source>the camera is not connected</source>
        <translation>相机未连接</translation>
    </message>
    <message>
        <source>the camera did not start streaming</source>
        <translation>相机未能开始传输图像</translation>
    </message>
    <message>
        <source>the camera is busy</source>
        <translation>相机正忙</translation>
    </message>
    <message>
        <source>a capture is still finishing</source>
        <translation>上一次拍摄尚未结束</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 无应答</translation>
    </message>
    <message>
        <source>stop the preview before choosing another camera</source>
        <translation>请先停止预览再选择其他相机</translation>
    </message>
    <message>
        <source>the camera could not be opened</source>
        <translation>无法打开相机</translation>
    </message>
    <message>
        <source>stop the preview before removing the camera</source>
        <translation>请先停止预览再移除相机</translation>
    </message>
    <message>
        <source>the camera does not preview</source>
        <translation>相机未在预览</translation>
    </message>
    <message>
        <source>a capture is running</source>
        <translation>正在拍摄</translation>
    </message>
    <message>
        <source>gamma out of range</source>
        <translation>伽马值超出范围</translation>
    </message>
    <message>
        <source>contrast out of range</source>
        <translation>对比度超出范围</translation>
    </message>
    <message>
        <source>this camera has no colour</source>
        <translation>此相机不是彩色相机</translation>
    </message>
    <message>
        <source>saturation out of range</source>
        <translation>饱和度超出范围</translation>
    </message>
    <message>
        <source>this camera has no colour gains</source>
        <translation>此相机没有颜色增益</translation>
    </message>
    <message>
        <source>colour gain out of range</source>
        <translation>颜色增益超出范围</translation>
    </message>
    <message>
        <source>no flat-field calibration</source>
        <translation>没有平场校正</translation>
    </message>
    <message>
        <source>this camera has no white balance</source>
        <translation>此相机没有白平衡</translation>
    </message>
    <message>
        <source>white balance refused</source>
        <translation>白平衡被拒绝</translation>
    </message>
    <message>
        <source>no frame to measure yet</source>
        <translation>尚无可测量的图像</translation>
    </message>
    <message>
        <source>flat-field calibration refused</source>
        <translation>平场校正被拒绝</translation>
    </message>
    <message>
        <source>part of the image is over-exposed</source>
        <translation>图像部分过曝</translation>
    </message>
    <message>
        <source>the flat-field calibration could not be kept</source>
        <translation>无法保存平场校正</translation>
    </message>
    <message>
        <source>exposure time out of range</source>
        <translation>曝光时间超出范围</translation>
    </message>
    <message>
        <source>this camera has no long exposure</source>
        <translation>此相机不支持长曝光</translation>
    </message>
    <message>
        <source>long exposure is off</source>
        <translation>长曝光未开启</translation>
    </message>
    <message>
        <source>long-exposure value out of range</source>
        <translation>长曝光值超出范围</translation>
    </message>
    <message>
        <source>exposure target out of range</source>
        <translation>曝光目标值超出范围</translation>
    </message>
    <message>
        <source>gain out of range</source>
        <translation>增益超出范围</translation>
    </message>
    <message>
        <source>this camera has one frame speed</source>
        <translation>此相机只有一种帧速</translation>
    </message>
    <message>
        <source>this camera has no 16-bit data</source>
        <translation>此相机不支持 16 位数据</translation>
    </message>
    <message>
        <source>black level out of range</source>
        <translation>黑电平超出范围</translation>
    </message>
    <message>
        <source>levels out of range</source>
        <translation>色阶超出范围</translation>
    </message>
    <message>
        <source>a group needs a name</source>
        <translation>参数组需要名称</translation>
    </message>
    <message>
        <source>at most four parameter groups</source>
        <translation>最多四个参数组</translation>
    </message>
    <message>
        <source>a group of that name exists</source>
        <translation>已有同名的参数组</translation>
    </message>
    <message>
        <source>the region chosen is too small for a crop</source>
        <translation>所选区域太小，无法裁剪</translation>
    </message>
    <message>
        <source>this camera has no resolution lock</source>
        <translation>此相机没有分辨率锁定</translation>
    </message>
    <message>
        <source>Pixels must be 8- or 16-bit grey or colour samples</source>
        <translation>像素必须是 8 位或 16 位的灰度或彩色样本</translation>
    </message>
    <message>
        <source>The alpha plane must be 8-bit and of the picture&apos;s size</source>
        <translation>透明通道必须是 8 位且与图片大小相同</translation>
    </message>
    <message>
        <source>There is no picture to encode</source>
        <translation>没有可编码的图片</translation>
    </message>
    <message>
        <source>The selection lies outside the picture</source>
        <translation>选区在图片之外</translation>
    </message>
    <message>
        <source>Cannot resample without a picture or to an empty size</source>
        <translation>没有图片或目标尺寸为空，无法重采样</translation>
    </message>
    <message>
        <source>There is no picture to rotate</source>
        <translation>没有可旋转的图片</translation>
    </message>
    <message>
        <source>There is no picture to mirror</source>
        <translation>没有可镜像的图片</translation>
    </message>
    <message>
        <source>There is no picture to flip</source>
        <translation>没有可翻转的图片</translation>
    </message>
    <message>
        <source>The crop rectangle lies outside the picture</source>
        <translation>裁剪矩形在图片之外</translation>
    </message>
    <message>
        <source>There is no selection to crop to</source>
        <translation>没有可用于裁剪的选区</translation>
    </message>
    <message>
        <source>There is no picture to adjust</source>
        <translation>没有可调整的图片</translation>
    </message>
    <message>
        <source>Gamma must be positive</source>
        <translation>伽马值必须为正数</translation>
    </message>
    <message>
        <source>There is no picture to convert</source>
        <translation>没有可转换的图片</translation>
    </message>
    <message>
        <source>Cannot split without a picture or into a channel it lacks</source>
        <translation>没有图片或图片没有该通道，无法拆分</translation>
    </message>
    <message>
        <source>Cannot combine the channels, one of them is empty</source>
        <translation>有一个通道为空，无法合并通道</translation>
    </message>
    <message>
        <source>The file holds no picture</source>
        <translation>文件中没有图片</translation>
    </message>
    <message>
        <source>The file is damaged</source>
        <translation>文件已损坏</translation>
    </message>
    <message>
        <source>The file could not be read as %1</source>
        <translation>无法按 %1 格式读取文件</translation>
    </message>
    <message>
        <source>%1 pictures cannot be written on this system</source>
        <translation>本系统无法写入 %1 图片</translation>
    </message>
    <message>
        <source>%1 pictures can be at most 256 × 256 pixels</source>
        <translation>%1 图片最大为 256 × 256 像素</translation>
    </message>
    <message>
        <source>The picture could not be encoded as %1</source>
        <translation>无法将图片编码为 %1</translation>
    </message>
    <message>
        <source>ImageMagick did not produce a %1 file</source>
        <translation>ImageMagick 未生成 %1 文件</translation>
    </message>
    <message>
        <source>it wrote %1</source>
        <translation>它写出的是 %1</translation>
    </message>
    <message>
        <source>The picture&apos;s samples are neither 8 nor 16 bits wide</source>
        <translation>图片的样本既不是 8 位也不是 16 位</translation>
    </message>
    <message>
        <source>The file could not be decoded</source>
        <translation>无法解码文件</translation>
    </message>
    <message>
        <source>The file is not a PGX picture</source>
        <translation>文件不是 PGX 图片</translation>
    </message>
    <message>
        <source>Signed PGX pictures are not supported</source>
        <translation>不支持有符号的 PGX 图片</translation>
    </message>
    <message>
        <source>The PGX header is damaged</source>
        <translation>PGX 文件头已损坏</translation>
    </message>
    <message>
        <source>The PGX file is cut short</source>
        <translation>PGX 文件不完整</translation>
    </message>
    <message>
        <source>The image is empty</source>
        <translation>图像为空</translation>
    </message>
    <message>
        <source>The file is not a camera raw file LibRaw knows</source>
        <translation>文件不是 LibRaw 能识别的相机原始文件</translation>
    </message>
    <message>
        <source>The raw picture is too large</source>
        <translation>原始图片太大</translation>
    </message>
    <message>
        <source>The raw file could not be developed</source>
        <translation>无法处理原始文件</translation>
    </message>
    <message>
        <source>This system&apos;s libtiff cannot write %1 compression</source>
        <translation>本系统的 libtiff 无法写入 %1 压缩</translation>
    </message>
    <message>
        <source>Cannot start the TIFF file</source>
        <translation>无法创建 TIFF 文件</translation>
    </message>
    <message>
        <source>The TIFF file is not open</source>
        <translation>TIFF 文件未打开</translation>
    </message>
    <message>
        <source>The picture&apos;s description is longer than the room kept for it</source>
        <translation>图片说明超出了预留的空间</translation>
    </message>
    <message>
        <source>Cannot write the picture&apos;s tags</source>
        <translation>无法写入图片的标签</translation>
    </message>
    <message>
        <source>Cannot write the picture&apos;s rows</source>
        <translation>无法写入图片的像素行</translation>
    </message>
    <message>
        <source>Cannot finish the TIFF file</source>
        <translation>无法完成 TIFF 文件</translation>
    </message>
    <message>
        <source>Cannot read back the TIFF header</source>
        <translation>无法读回 TIFF 文件头</translation>
    </message>
    <message>
        <source>Cannot read back the first page&apos;s tags</source>
        <translation>无法读回第一页的标签</translation>
    </message>
    <message>
        <source>Cannot write the first page&apos;s description</source>
        <translation>无法写入第一页的说明</translation>
    </message>
    <message>
        <source>The first page&apos;s description is not where it was written</source>
        <translation>第一页的说明不在写入的位置</translation>
    </message>
    <message>
        <source>The colour series&apos; pages differ in size or depth</source>
        <translation>彩色序列各页的尺寸或位深不同</translation>
    </message>
    <message>
        <source>the network camera support cannot be loaded</source>
        <translation>无法加载网络相机支持</translation>
    </message>
    <message>
        <source>the format was refused</source>
        <translation>格式被拒绝</translation>
    </message>
    <message>
        <source>the device changed the format</source>
        <translation>设备更改了格式</translation>
    </message>
    <message>
        <source>no stream buffers</source>
        <translation>没有图像流缓冲区</translation>
    </message>
    <message>
        <source>the stream buffers cannot be queried</source>
        <translation>无法查询图像流缓冲区</translation>
    </message>
    <message>
        <source>the stream buffers cannot be mapped</source>
        <translation>无法映射图像流缓冲区</translation>
    </message>
    <message>
        <source>the stream buffers cannot be queued</source>
        <translation>无法排队图像流缓冲区</translation>
    </message>
    <message>
        <source>The video compressor %1 is not available</source>
        <translation>视频压缩器 %1 不可用</translation>
    </message>
    <message>
        <source>The frames are too small to record</source>
        <translation>帧太小，无法录制</translation>
    </message>
    <message>
        <source>The AVI writer is not available</source>
        <translation>AVI 写入器不可用</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Cannot start the video encoder</source>
        <translation>无法启动视频编码器</translation>
    </message>
    <message>
        <source>Cannot write the video header</source>
        <translation>无法写入视频文件头</translation>
    </message>
    <message>
        <source>the calibration %1 cannot be used</source>
        <translation>无法使用校准 %1</translation>
    </message>
    <message>
        <source>write it as a length per pixel, for example 0.25um/px</source>
        <translation>请写成每像素的长度，例如 0.25um/px</translation>
    </message>
    <message>
        <source>unknown unit (use nm, um, mm, cm, m, in, mil or px)</source>
        <translation>未知单位（可用 nm、um、mm、cm、m、in、mil 或 px）</translation>
    </message>
    <message>
        <source>unknown unit %1</source>
        <translation>未知单位 %1</translation>
    </message>
    <message>
        <source>a calibration named %1 exists already</source>
        <translation>已有名为 %1 的校准</translation>
    </message>
    <message>
        <source>some calibrations cannot be read</source>
        <translation>部分校准无法读取</translation>
    </message>
    <message>
        <source>The video length must be at least 1</source>
        <translation>视频长度至少为 1</translation>
    </message>
    <message>
        <source>The chosen video compressor is not available</source>
        <translation>所选的视频压缩器不可用</translation>
    </message>
    <message>
        <source>Videos cannot be recorded</source>
        <translation>无法录制视频</translation>
    </message>
    <message>
        <source>The video quality must be between 1 and 100</source>
        <translation>视频质量必须在 1 到 100 之间</translation>
    </message>
    <message>
        <source>Pictures of this type cannot be written</source>
        <translation>无法写入此类型的图片</translation>
    </message>
    <message>
        <source>The pictures cannot be compressed</source>
        <translation>无法压缩图片</translation>
    </message>
    <message>
        <source>Only continuous captures of a type with pages can go into one file, not %1</source>
        <translation>只有支持多页的文件类型的连续拍摄才能存为一个文件，%1 不行</translation>
    </message>
    <message>
        <source>The number of pictures must be at least 1</source>
        <translation>图片数量至少为 1</translation>
    </message>
    <message>
        <source>The interval must not be negative</source>
        <translation>间隔不能为负数</translation>
    </message>
    <message>
        <source>The picture could not be encoded</source>
        <translation>无法编码图片</translation>
    </message>
    <message>
        <source>The stack cannot be written</source>
        <translation>无法写入图片序列</translation>
    </message>
    <message>
        <source>The stack could not be finished</source>
        <translation>无法完成图片序列</translation>
    </message>
    <message>
        <source>The video encoder failed</source>
        <translation>视频编码器出错</translation>
    </message>
    <message>
        <source>The video could not be finished</source>
        <translation>无法完成视频</translation>
    </message>
    <message>
        <source>not a host name or IPv4 address</source>
        <translation>不是主机名或 IPv4 地址</translation>
    </message>
    <message>
        <source>unknown camera backend</source>
        <translation>未知的相机接口</translation>
    </message>
    <message>
        <source>SKA pictures cannot be read or written on this system</source>
        <translation>本系统无法读写 SKA 图片</translation>
    </message>
    <message>
        <source>Camera raw files can only be read</source>
        <translation>相机原始文件只能读取</translation>
    </message>
    <message>
        <source>The TIFF file is damaged</source>
        <translation>TIFF 文件已损坏</translation>
    </message>
    <message>
        <source>Floating-point TIFF files are read when their pixels are grey or red-green-blue, with 32- or 64-bit samples side by side</source>
        <translation>只能读取像素为灰度或红绿蓝、样本为 32 位或 64 位且交错排列的浮点 TIFF 文件</translation>
    </message>
    <message>
        <source>Cannot open the video %1</source>
        <translation>无法打开视频 %1</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>不是文件</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>没有视频流</translation>
    </message>
    <message>
        <source>the video stream has no picture size</source>
        <translation>视频流没有画面尺寸</translation>
    </message>
    <message>
        <source>The module %1 cannot be loaded</source>
        <translation>无法加载模块 %1</translation>
    </message>
    <message>
        <source>The module %1 lacks its entry point</source>
        <translation>模块 %1 缺少入口</translation>
    </message>
    <message>
        <source>a focus series needs at least two pictures</source>
        <translation>焦点序列至少需要两张图片</translation>
    </message>
    <message>
        <source>%1 differs in size or depth from the first picture</source>
        <translation>%1 的尺寸或位深与第一张图片不同</translation>
    </message>
    <message>
        <source>stitching needs at least two pictures</source>
        <translation>拼接至少需要两张图片</translation>
    </message>
    <message>
        <source>%1 differs in size, depth or channels from the first picture</source>
        <translation>%1 的尺寸、位深或通道数与第一张图片不同</translation>
    </message>
    <message>
        <source>cannot place %1</source>
        <translation>无法放置 %1</translation>
    </message>
    <message>
        <source>no overlap with the other pictures was found</source>
        <translation>未找到与其他图片的重叠部分</translation>
    </message>
    <message>
        <source>Cannot create a file in %1</source>
        <translation>无法在 %1 中创建文件</translation>
    </message>
    <message>
        <source>Cannot seek in %1</source>
        <translation>无法在 %1 中定位</translation>
    </message>
    <message>
        <source>Cannot read back %1</source>
        <translation>无法读回 %1</translation>
    </message>
    <message>
        <source>Cannot give %1 its final name</source>
        <translation>无法为 %1 改为最终文件名</translation>
    </message>
    <message>
        <source>No free file name for %1</source>
        <translation>没有可用于 %1 的文件名</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>res</name>
    <message>
        <source>The file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>拍摄</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>处理</translation>
    </message>
    <message>
        <source>The file does not exist!</source>
        <translation>文件不存在！</translation>
    </message>
    <message>
        <source>Basic controls</source>
        <translation>基本控制</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光控制</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色控制</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>文件保存</translation>
    </message>
    <message>
        <source>Picture information</source>
        <translation>图片信息</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>图片处理</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Video compression</source>
        <translation>视频压缩设置</translation>
    </message>
    <message>
        <source>The device is not recognized</source>
        <translation>无法识别设备</translation>
    </message>
    <message>
        <source>Print setup</source>
        <translation>打印设置</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>About Halvicap</source>
        <translation>关于 Halvicap</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Halvicap is already running!</source>
        <translation>Halvicap 正在运行！</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>注意！</translation>
    </message>
    <message>
        <source>Delete the picture?</source>
        <translation>确定删除图片吗？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>The camera is not recognized!</source>
        <translation>无法识别相机！</translation>
    </message>
    <message>
        <source>The camera could not be started!</source>
        <translation>相机初始化失败！</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Show the picture?</source>
        <translation>是否显示图片?</translation>
    </message>
    <message>
        <source>Pictures of this format cannot be shown!</source>
        <translation>此格式图片无法显示！</translation>
    </message>
    <message>
        <source>Parts of the picture are overexposed: adjust the exposure, then set the white balance again!</source>
        <translation>部分区域过曝光，请重新调整后再做白平衡！</translation>
    </message>
    <message>
        <source>The flat field is not valid!</source>
        <translation>平场校正无效！</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存</translation>
    </message>
    <message>
        <source>Fluorescence mode</source>
        <translation>荧光模式</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>竖直翻转</translation>
    </message>
    <message>
        <source>Compare pictures</source>
        <translation>图像对比</translation>
    </message>
    <message>
        <source>The help document could not be opened!</source>
        <translation>打开帮助文档失败！</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏幕</translation>
    </message>
    <message>
        <source>Black background</source>
        <translation>黑背景</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>荧光</translation>
    </message>
    <message>
        <source>The pictures could not be merged!</source>
        <translation>合并图像错误！</translation>
    </message>
    <message>
        <source>Save all</source>
        <translation>保存所有</translation>
    </message>
    <message>
        <source>Split RGB</source>
        <translation>RGB分离</translation>
    </message>
    <message>
        <source>The channels could not be split!</source>
        <translation>通道分离错误！</translation>
    </message>
    <message>
        <source>The channel could not be saved!</source>
        <translation>保存通道错误！</translation>
    </message>
    <message>
        <source>High dynamic range</source>
        <translation>高动态范围</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>The group needs a name!</source>
        <translation>参数组名称不能为空！</translation>
    </message>
    <message>
        <source>The parameters are saved.</source>
        <translation>参数已保存！</translation>
    </message>
    <message>
        <source>Every group is taken: no group can be added!</source>
        <translation>参数组已满，无法添加！</translation>
    </message>
    <message>
        <source>There is no such group to load!</source>
        <translation>参数组不存在，无法载入！</translation>
    </message>
    <message>
        <source>There is no such group to delete!</source>
        <translation>参数组不存在，无法删除！</translation>
    </message>
    <message>
        <source>Current picture:</source>
        <translation>当前图片：</translation>
    </message>
    <message>
        <source>Rename the files?</source>
        <translation>确定要重命名文件吗？</translation>
    </message>
    <message>
        <source>A file of that name exists already: nothing is renamed!</source>
        <translation>文件已存在，无法重命名！</translation>
    </message>
    <message>
        <source>The file could not be renamed!</source>
        <translation>重命名失败！</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>The program could not listen for cameras!</source>
        <translation>注册相机监听失败！</translation>
    </message>
    <message>
        <source>The program could not stop listening for cameras!</source>
        <translation>注销相机监听失败！</translation>
    </message>
    <message>
        <source>The image will be saved as a true color GIF!
This is ok for VIRozo, but not for many other programs.
For better compatibility, please use DecreaseBpp to 8 bits or less.</source>
        <translation>图片将保存为真彩色 GIF！
VIRozo 可以读取，但许多其他程序不能。
为了更好的兼容性，请用 DecreaseBpp 降到 8 位或更少。</translation>
    </message>
    <message>
        <source>Cannot open file for output.
</source>
        <translation>无法打开输出文件。
</translation>
    </message>
    <message>
        <source>scanline %lu: Write error.
</source>
        <translation>第 %lu 行：写入错误。
</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Show all tools</source>
        <translation>显示所有工具</translation>
    </message>
    <message>
        <source>Parameter group</source>
        <translation>参数组</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>色阶</translation>
    </message>
    <message>
        <source>Levels low</source>
        <translation>色阶下限</translation>
    </message>
    <message>
        <source>Levels high</source>
        <translation>色阶上限</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>High</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>增大%1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>减小%1</translation>
    </message>
    <message>
        <source>Cannot capture: %1</source>
        <translation>无法拍摄：%1</translation>
    </message>
    <message>
        <source>The capture failed: %1</source>
        <translation>拍摄失败：%1</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Compressor settings</source>
        <translation>压缩设置</translation>
    </message>
    <message>
        <source>No Compressor</source>
        <translation>无压缩</translation>
    </message>
    <message>
        <source>The capture is complete, but the camera lost %1 frame(s) on the way while it ran (a busy USB link or an overloaded computer). The files saved are whole; the moments of the lost frames are not in them.</source>
        <translation>拍摄已完成，但相机在运行中丢失了 %1 帧（USB 连接繁忙或计算机负载过重）。保存的文件是完整的，只是不含丢失帧的时刻。</translation>
    </message>
    <message>
        <source>Network packets: %1 resent, %2 missing (a frame with missing packets is a lost frame).</source>
        <translation>网络数据包：重发 %1 个，丢失 %2 个（缺少数据包的帧即丢失的帧）。</translation>
    </message>
    <message>
        <source>The parameter group &quot;%1&quot; is not saved: %2</source>
        <translation>参数组“%1”未保存：%2</translation>
    </message>
    <message>
        <source>The parameter group &quot;%1&quot; is not deleted: %2</source>
        <translation>参数组“%1”未删除：%2</translation>
    </message>
    <message>
        <source>The live image was not cropped: %1</source>
        <translation>实时图像未剪切：%1</translation>
    </message>
    <message>
        <source>Network camera…</source>
        <translation>网络相机…</translation>
    </message>
    <message>
        <source>Network camera</source>
        <translation>网络相机</translation>
    </message>
    <message>
        <source>The IPv4 address or host name of a GigE Vision camera (for one that is not found by itself, for example behind a router):</source>
        <translation>GigE Vision 相机的 IPv4 地址或主机名（用于无法自动找到的相机，例如在路由器之后）：</translation>
    </message>
    <message>
        <source>The network camera &quot;%1&quot; is not added: %2</source>
        <translation>未添加网络相机“%1”：%2</translation>
    </message>
    <message>
        <source>The camera is in the list, but it cannot be opened now: %1.</source>
        <translation>相机已在列表中，但现在无法打开：%1。</translation>
    </message>
    <message>
        <source>Extended focus</source>
        <translation>景深扩展</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>图像拼接</translation>
    </message>
    <message>
        <source>The focus series was not fused.</source>
        <translation>焦点序列未能合成。</translation>
    </message>
    <message>
        <source>The pictures were not stitched.</source>
        <translation>图片未能拼接。</translation>
    </message>
    <message>
        <source>%1 pictures selected</source>
        <translation>已选择 %1 张图片</translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>已完成 %1 %</translation>
    </message>
    <message>
        <source>Cancelled: nothing was written</source>
        <translation>已取消：未写入任何文件</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Take from the camera</source>
        <translation>从相机拍摄</translation>
    </message>
    <message>
        <source>Stop and fuse</source>
        <translation>停止并合成</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>叠加层</translation>
    </message>
    <message>
        <source>Crosshair</source>
        <translation>十字线</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Scale bar</source>
        <translation>比例尺</translation>
    </message>
    <message>
        <source>Reticle</source>
        <translation>同心圆</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>%1颜色</translation>
    </message>
    <message>
        <source>%1 line width</source>
        <translation>%1线宽</translation>
    </message>
    <message>
        <source>%1 taken: turn the focus</source>
        <translation>已拍 %1 张：请转动调焦</translation>
    </message>
    <message>
        <source>Live measurement</source>
        <translation>实时测量</translation>
    </message>
</context>
<context>
    <name>saving</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>None (pixels)</source>
        <translation>无（像素）</translation>
    </message>
    <message>
        <source>The calibration was not saved: </source>
        <translation>校准未能保存：</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
</context>
<context>
    <name>templates</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>色阶</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Lock resolution</source>
        <translation>分辨率锁定</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Flat field</source>
        <translation>平场校正</translation>
    </message>
    <message>
        <source>Apply flat field</source>
        <translation>应用平场校正</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Gain (dB)</source>
        <translation>增益(dB)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>帧速</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>8-bit</source>
        <translation>8位</translation>
    </message>
    <message>
        <source>16-bit</source>
        <translation>16位</translation>
    </message>
    <message>
        <source>Color enhancement</source>
        <translation>色彩增强</translation>
    </message>
    <message>
        <source>R / H / Y / X channel:</source>
        <translation>R / H / Y / X通道：</translation>
    </message>
    <message>
        <source>G / S / U / I / Y channel:</source>
        <translation>G / S  / U / I / Y通道：</translation>
    </message>
    <message>
        <source>B / L / V / Q / Z channel:</source>
        <translation>B / L / V / Q / Z通道：</translation>
    </message>
    <message>
        <source>Alpha channel:</source>
        <translation>阿尔法通道：</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>优化</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Area white balance</source>
        <translation>区域白平衡</translation>
    </message>
    <message>
        <source>Black balance</source>
        <translation>黑平衡</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>锐利</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>延长</translation>
    </message>
    <message>
        <source>Ask for a file name</source>
        <translation>启用文件保存对话框</translation>
    </message>
    <message>
        <source>Use these save settings</source>
        <translation>使用文件保存配置</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>数量：</translation>
    </message>
    <message>
        <source>Time stamp in the file name</source>
        <translation>文件名添加为时间戳</translation>
    </message>
    <message>
        <source>Continuous capture</source>
        <translation>连续拍摄</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>间隔时间：</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>帧数</translation>
    </message>
    <message>
        <source>total</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>标尺</translation>
    </message>
    <message>
        <source>TIFF compression</source>
        <translation>TIFF 压缩</translation>
    </message>
    <message>
        <source>Save a series as one TIFF</source>
        <translation>连续拍摄存为一个 TIFF</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>拍摄</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黑电平</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Black background</source>
        <translation>黑背景</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Scale bar</source>
        <translation>显示标尺</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Calibrations</source>
        <translation>校准表</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量表</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Parallels</source>
        <translation>平行线</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>垂线</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>2-point circle</source>
        <translation>两点圆</translation>
    </message>
    <message>
        <source>3-point circle</source>
        <translation>三点圆</translation>
    </message>
    <message>
        <source>Diameter circle</source>
        <translation>直径圆</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心圆</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多边形</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>弧形</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Count points</source>
        <translation>点计数</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>载入</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Bit depth:</source>
        <translation>位深：</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>文件大小：</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>标尺：</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>记录：</translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>完成：</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Video compressor</source>
        <translation>视频压缩机</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Version 3.0</source>
        <translation>版本 3.0</translation>
    </message>
    <message>
        <source>Halvicap: capture and imaging for scientific cameras</source>
        <translation>Halvicap：科学相机的拍摄与图像处理</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Halvicap developers</source>
        <translation>版权所有 © 2026 Halvicap 开发者</translation>
    </message>
    <message>
        <source>Help: Halvicap3.0_En.pdf (Help menu)</source>
        <translation>帮助：Halvicap3.0_En.pdf（帮助菜单）</translation>
    </message>
    <message>
        <source>About Halvicap V3.0</source>
        <translation>关于 Halvicap V3.0</translation>
    </message>
    <message>
        <source>Preview size</source>
        <translation>预览分辨率</translation>
    </message>
    <message>
        <source>Capture size</source>
        <translation>拍摄分辨率</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光时间</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>位深</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>单色</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动曝光</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动曝光</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>曝光目标</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Set recording time</source>
        <translation>设置录像时间</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>拍摄模式</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>图片尺寸：</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>拍摄参数：</translation>
    </message>
    <message>
        <source>Under:</source>
        <translation>曝光不足：</translation>
    </message>
    <message>
        <source>Over:</source>
        <translation>曝光过度：</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>曝光适中：</translation>
    </message>
    <message>
        <source>Fuse</source>
        <translation>合成</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Height map</source>
        <translation>高度图</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>拼接</translation>
    </message>
    <message>
        <source>Crosshair</source>
        <translation>十字线</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Reticle</source>
        <translation>同心圆</translation>
    </message>
    <message>
        <source>Grid rows, cols</source>
        <translation>网格行、列</translation>
    </message>
    <message>
        <source>Grid spacing</source>
        <translation>网格间距</translation>
    </message>
    <message>
        <source>Scale bar corner</source>
        <translation>比例尺位置</translation>
    </message>
    <message>
        <source>Reticle rings</source>
        <translation>同心圆个数</translation>
    </message>
    <message>
        <source>Burn into captures</source>
        <translation>写入拍摄的图像</translation>
    </message>
    <message>
        <source>Crosshair to centre</source>
        <translation>十字线回到中心</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Captures carry the units</source>
        <translation>拍摄时附带测量</translation>
    </message>
</context>
</TS>
