// The string table: one row per numbered text, sorted by number.
#include "res/Strings.h"

#include <algorithm>
#include <iterator>

#include "res/StringIds.h"

namespace res {
namespace {

struct StringRow {
    int id;
    const char* text;  // UTF-8
};

// Sorted by id for the binary search below.
constexpr StringRow kStrings[] = {
    {kStrDocumentTemplate, "Halvicap\n\nHalvicap\n\n\nHalvicap.Document\nHalvicap Document"},
    {kStrAppTitle, "Halvicap"},
    {kStrTabCapture, "拍摄"},
    {kStrTabManage, "管理"},
    {kStrTabProcess, "处理"},
    {kStrFileNotExist, "文件不存在！"},
    {kStrSectionBasic, "基本控制"},
    {kStrSectionExposure, "曝光控制"},
    {kStrSectionColor, "颜色控制"},
    {kStrSectionParameters, "参数"},
    {kStrSectionFileSave, "文件保存"},
    {kStrSectionPictureInfo, "图片信息"},
    {kStrSectionPath, "路径"},
    {kStrSectionAdjust, "图片处理"},
    {kStrSectionLabel, "标签"},
    {kStrVideoCompressionTitle, "视频压缩设置"},
    {kStrUnknownDevice, "无法识别设备"},
    {kStrMenuPrintSetup, "打印设置"},
    {kStrMenuPrintPreview, "打印预览"},
    {kStrMenuPrint, "打印"},
    {kStrMenuExit, "退出"},
    {kStrMenuAbout, "关于 Halvicap"},
    {kStrStart, "开始"},
    {kStrPause, "暂停"},
    {kStrAlreadyRunning, "Halvicap 正在运行！"},
    {kStrAttention, "注意！"},
    {kStrConfirmDelete, "确定删除图片吗？"},
    {kStrMenuDelete, "删除"},
    {kStrNoCamera, "无法识别相机！"},
    {kStrCameraInitFailed, "相机初始化失败！"},
    {kStrMenuHelp, "帮助"},
    {kStrHelpFileName, "Halvicap3.0_En.pdf"},
    {kStrInput, "输入"},
    {kStrConfirm, "确定"},
    {kStrSectionMeasure, "测量"},
    {kStrAskShowPicture, "是否显示图片?"},
    {kStrAskShowPictureCaption, "注意！"},
    {kStrFormatNotShown, "此格式图片无法显示！"},
    {kStrWhiteBalanceOverexposed, "部分区域过曝光，请重新调整后再做白平衡！"},
    {kStrFlatFieldInvalid, "平场校正无效！"},
    {kStrTipRotateRight, "向右旋转"},
    {kStrTipRotateLeft, "向左旋转"},
    {kStrTipZoomIn, "放大"},
    {kStrTipZoomOut, "缩小"},
    {kStrTipZoomActual, "1:1"},
    {kStrTipZoomFit, "适合窗口"},
    {kStrTipMove, "移动"},
    {kStrTipCrop, "剪切"},
    {kStrTipDelete, "删除"},
    {kStrTipUndo, "撤销"},
    {kStrTipPrint, "打印"},
    {kStrTipSave, "保存"},
    {kStrTipSaveAs, "另存"},
    {kStrSectionFluorescence, "荧光模式"},
    {kStrTipRestore, "还原"},
    {kStrTipMirrorHorizontal, "水平翻转"},
    {kStrTipMirrorVertical, "竖直翻转"},
    {kStrMenuCrop, "剪切"},
    {kStrTipCompare, "图像对比"},
    {kStrHelpOpenFailed, "打开帮助文档失败！"},
    {kStrTipFullScreen, "全屏幕"},
    {kStrTipBlackBackground, "黑背景"},
    {kStrSectionChannels, "荧光"},
    {kStrMergeFailed, "合并图像错误！"},
    {kStrSaveAll, "保存所有"},
    {kStrRgbSplit, "RGB分离"},
    {kStrSplitFailed, "通道分离错误！"},
    {kStrSaveChannelFailed, "保存通道错误！"},
    {kStrSectionHdr, "高动态范围"},
    {kStrNone, "None"},
    {kStrGroupNameEmpty, "Group name cannot null!"},
    {kStrGroupSaved, "Save parameter successed!"},
    {kStrGroupFull, "Group full, cannot add!"},
    {kStrGroupNotFoundLoad, "Group not exists, cannot load!"},
    {kStrGroupNotFoundDelete, "Group not exists, cannot delete!"},
    {kStrCurrentPicture, "Current Picture:"},
    {kStrCompanyName, "Halvicap"},
    {kStrAskRename, "Are you sure you want to rename files!"},
    {kStrRenameTargetExists, "File already exists, cannot rename!"},
    {kStrRenameFailed, "Rename faild!"},
    {kStrTipOpen, "Open"},
    {kStrRegisterListenerFailed, "Register Camera Listen make a error, Register Fail!"},
    {kStrUnregisterListenerFailed, "UnRegister Camera Listen make a error, Unregister Fail!"},
    {kStrTrueColorGif,
     "The image will be saved as a true color GIF!\nThis is ok for VIRozo, but not for many other "
     "programs.\nFor better compatibility, please use DecreaseBpp to 8 bits or less."},
    {kStrTiffCannotOpen, "Cannot open file for output.\n"},
    {kStrTiffScanlineWriteError, "scanline %lu: Write error.\n"},
    {kStrNameMinimize, "Minimize"},
    {kStrNameMaximize, "Maximize"},
    {kStrNameRestore, "Restore"},
    {kStrNameClose, "Close"},
    {kStrNameCamera, "Camera"},
    {kStrNamePreviousPage, "Previous page"},
    {kStrNameNextPage, "Next page"},
    {kStrNamePictures, "Pictures"},
    {kStrNameShowAllTools, "Show all tools"},
    {kStrNameParameterGroup, "Parameter group"},
    {kStrNameFileType, "File type"},
    {kStrNameLevels, "Levels"},
    {kStrNameLevelsLow, "Levels low"},
    {kStrNameLevelsHigh, "Levels high"},
    {kStrNameRangeLow, "Low"},
    {kStrNameRangeHigh, "High"},
    {kStrNameMinutes, "Minutes"},
    {kStrNameSeconds, "Seconds"},
    {kStrNameMilliseconds, "Milliseconds"},
    {kStrNameIncrease, "Increase %1"},
    {kStrNameDecrease, "Decrease %1"},
    {kStrCaptureRefused, "Cannot capture: %1"},
    {kStrCaptureFailed, "The capture failed: %1"},
    {kStrCompressorQuality, "Quality"},
    {kStrCompressorSettings, "Compressor settings"},
    {kStrNoCompressor, "No Compressor"},
    {kStrCaptureFramesLost,
     "The capture is complete, but the camera lost %1 frame(s) on the way while it ran (a busy USB link "
     "or an overloaded computer). The files saved are whole; the moments of the lost frames are not in "
     "them."},
    {kStrPacketCounts,
     "Network packets: %1 resent, %2 missing (a frame with missing packets is a lost frame)."},
    {kStrMenuNetworkCamera, "Network camera…"},
    {kStrNetworkCameraTitle, "Network camera"},
    {kStrNetworkCameraAsk,
     "The IPv4 address or host name of a GigE Vision camera (for one that is not found by itself, for "
     "example behind a router):"},
    {kStrNetworkCameraRefused, "The network camera \"%1\" is not added: %2"},
    {kStrNetworkCameraSilent, "The camera is in the list, but it cannot be opened now: %1."},
    {kStrGroupNotSaved, "The parameter group \"%1\" is not saved: %2"},
    {kStrGroupNotDeleted, "The parameter group \"%1\" is not deleted: %2"},
    {kStrCropRefused, "The live image was not cropped: %1"},
    {kStrSectionFocusStack, "Extended focus"},
    {kStrSectionStitch, "Stitching"},
    {kStrFocusStackFailed, "The focus series was not fused."},
    {kStrStitchFailed, "The pictures were not stitched."},
    {kStrSeriesSelected, "%1 pictures selected"},
    {kStrSeriesDone, "%1 % done"},
    {kStrSeriesCancelled, "Cancelled: nothing was written"},
    {kStrNameProgress, "Progress"},
};
static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const StringRow& a, const StringRow& b) { return a.id < b.id; }),
              "the string table must stay sorted by number");

const StringRow* Find(int id) {
    const auto* end = std::end(kStrings);
    const auto* row =
        std::lower_bound(std::begin(kStrings), end, id, [](const StringRow& r, int v) { return r.id < v; });
    return row != end && row->id == id ? row : nullptr;
}

}  // namespace

QString LoadString(int id) {
    const StringRow* row = Find(id);
    return row ? QString::fromUtf8(row->text) : QString();
}

bool HasString(int id) {
    return Find(id) != nullptr;
}

std::vector<int> StringIds() {
    std::vector<int> ids;
    for (const StringRow& row : kStrings)
        ids.push_back(row.id);
    return ids;
}

}  // namespace res
