// Named numbers of the string table. The numbered texts keep their program numbers; the fixed English
// message texts that have no number of their own get ours from 62000 up, outside the numbered range.
#pragma once

namespace res {

// Document template string (resource 128): fields separated by line breaks.
inline constexpr int kStrDocumentTemplate = 128;
inline constexpr int kStrAppTitle = 57344;
inline constexpr int kStrTabCapture = 61446;
inline constexpr int kStrTabManage = 61447;
inline constexpr int kStrTabProcess = 61448;
inline constexpr int kStrFileNotExist = 61449;
inline constexpr int kStrSectionBasic = 61450;
inline constexpr int kStrSectionExposure = 61451;
inline constexpr int kStrSectionColor = 61452;
inline constexpr int kStrSectionParameters = 61453;
inline constexpr int kStrSectionFileSave = 61454;
inline constexpr int kStrSectionPictureInfo = 61455;
inline constexpr int kStrSectionPath = 61456;
inline constexpr int kStrSectionAdjust = 61457;
inline constexpr int kStrSectionLabel = 61460;
inline constexpr int kStrVideoCompressionTitle = 61461;
inline constexpr int kStrUnknownDevice = 61462;
inline constexpr int kStrMenuPrintSetup = 61463;
inline constexpr int kStrMenuPrintPreview = 61464;
inline constexpr int kStrMenuPrint = 61465;
inline constexpr int kStrMenuExit = 61466;
inline constexpr int kStrMenuAbout = 61467;
inline constexpr int kStrStart = 61474;
inline constexpr int kStrPause = 61475;
inline constexpr int kStrAlreadyRunning = 61476;
inline constexpr int kStrAttention = 61477;
inline constexpr int kStrConfirmDelete = 61478;
inline constexpr int kStrMenuDelete = 61479;
inline constexpr int kStrNoCamera = 61480;
inline constexpr int kStrCameraInitFailed = 61481;
inline constexpr int kStrMenuHelp = 61482;
inline constexpr int kStrHelpFileName = 61483;
inline constexpr int kStrInput = 61484;
inline constexpr int kStrConfirm = 61485;
inline constexpr int kStrSectionMeasure = 61486;
inline constexpr int kStrAskShowPicture = 61487;
inline constexpr int kStrAskShowPictureCaption = 61488;
inline constexpr int kStrFormatNotShown = 61489;
inline constexpr int kStrWhiteBalanceOverexposed = 61490;
inline constexpr int kStrFlatFieldInvalid = 61491;
inline constexpr int kStrTipRotateRight = 61492;
inline constexpr int kStrTipRotateLeft = 61493;
inline constexpr int kStrTipZoomIn = 61494;
inline constexpr int kStrTipZoomOut = 61495;
inline constexpr int kStrTipZoomActual = 61496;
inline constexpr int kStrTipZoomFit = 61497;
inline constexpr int kStrTipMove = 61498;
inline constexpr int kStrTipCrop = 61499;
inline constexpr int kStrTipDelete = 61500;
inline constexpr int kStrTipUndo = 61501;
inline constexpr int kStrTipPrint = 61502;
inline constexpr int kStrTipSave = 61503;
inline constexpr int kStrTipSaveAs = 61504;
inline constexpr int kStrSectionFluorescence = 61505;
inline constexpr int kStrTipRestore = 61506;
inline constexpr int kStrTipMirrorHorizontal = 61507;
inline constexpr int kStrTipMirrorVertical = 61508;
inline constexpr int kStrMenuCrop = 61509;
inline constexpr int kStrTipCompare = 61510;
inline constexpr int kStrHelpOpenFailed = 61511;
inline constexpr int kStrTipFullScreen = 61512;
inline constexpr int kStrTipBlackBackground = 61513;
inline constexpr int kStrSectionChannels = 61515;
inline constexpr int kStrMergeFailed = 61516;
inline constexpr int kStrSaveAll = 61517;
inline constexpr int kStrRgbSplit = 61518;
inline constexpr int kStrSplitFailed = 61519;
inline constexpr int kStrSaveChannelFailed = 61520;
inline constexpr int kStrSectionHdr = 61521;
inline constexpr int kStrNone = 61522;
inline constexpr int kStrGroupNameEmpty = 61523;
inline constexpr int kStrGroupSaved = 61524;
inline constexpr int kStrGroupFull = 61525;
inline constexpr int kStrGroupNotFoundLoad = 61526;
inline constexpr int kStrGroupNotFoundDelete = 61527;
inline constexpr int kStrCurrentPicture = 61528;
// The settings organisation (a company name of our choosing).
inline constexpr int kStrCompanyName = 61529;
inline constexpr int kStrAskRename = 61530;
inline constexpr int kStrRenameTargetExists = 61531;
inline constexpr int kStrRenameFailed = 61532;
inline constexpr int kStrTipOpen = 61533;

// Fixed English texts without a number of their own.
inline constexpr int kStrRegisterListenerFailed = 62000;
inline constexpr int kStrUnregisterListenerFailed = 62001;
inline constexpr int kStrTrueColorGif = 62002;
inline constexpr int kStrTiffCannotOpen = 62003;
inline constexpr int kStrTiffScanlineWriteError = 62004;

// Names that assistive technology reads for controls that show no text and have no label beside them.
inline constexpr int kStrNameMinimize = 62100;
inline constexpr int kStrNameMaximize = 62101;
inline constexpr int kStrNameRestore = 62102;
inline constexpr int kStrNameClose = 62103;
inline constexpr int kStrNameCamera = 62104;
inline constexpr int kStrNamePreviousPage = 62105;
inline constexpr int kStrNameNextPage = 62106;
inline constexpr int kStrNamePictures = 62107;
inline constexpr int kStrNameShowAllTools = 62108;
inline constexpr int kStrNameParameterGroup = 62109;
inline constexpr int kStrNameFileType = 62110;
inline constexpr int kStrNameLevels = 62111;
inline constexpr int kStrNameLevelsLow = 62112;
inline constexpr int kStrNameLevelsHigh = 62113;
inline constexpr int kStrNameRangeLow = 62114;
inline constexpr int kStrNameRangeHigh = 62115;
inline constexpr int kStrNameMinutes = 62116;
inline constexpr int kStrNameSeconds = 62117;
inline constexpr int kStrNameMilliseconds = 62118;
inline constexpr int kStrNameIncrease = 62119;  // %1: a field's name
inline constexpr int kStrNameDecrease = 62120;  // %1: a field's name

// Capture and recording.
inline constexpr int kStrCaptureRefused = 62200;     // %1: the camera library's reason
inline constexpr int kStrCaptureFailed = 62201;      // %1: the camera library's reason
inline constexpr int kStrCompressorQuality = 62202;  // label of a compressor's quality
inline constexpr int kStrCompressorSettings = 62203;
inline constexpr int kStrNoCompressor = 62204;
inline constexpr int kStrCaptureFramesLost = 62205;  // %1: frames the camera lost while the capture ran
inline constexpr int kStrPacketCounts = 62206;       // %1 resent, %2 missing network packets

// A GigE Vision camera named by its address.
inline constexpr int kStrMenuNetworkCamera = 62210;
inline constexpr int kStrNetworkCameraTitle = 62211;
inline constexpr int kStrNetworkCameraAsk = 62212;
inline constexpr int kStrNetworkCameraRefused = 62213;  // %1: what was typed, %2: the reason
inline constexpr int kStrNetworkCameraSilent = 62214;   // %1: the camera library's reason

// Parameter groups the camera library could not store: %1 the group's name, %2 the file and the reason.
inline constexpr int kStrGroupNotSaved = 62300;
inline constexpr int kStrGroupNotDeleted = 62301;

// Live view.
inline constexpr int kStrCropRefused = 62310;  // %1: the camera library's reason

// Focus series and stitching.
inline constexpr int kStrSectionFocusStack = 62400;
inline constexpr int kStrSectionStitch = 62401;
inline constexpr int kStrFocusStackFailed = 62402;
inline constexpr int kStrStitchFailed = 62403;
inline constexpr int kStrSeriesSelected = 62404;  // %1: how many pictures the strip has selected
inline constexpr int kStrSeriesDone = 62405;      // %1: percent done
inline constexpr int kStrSeriesCancelled = 62406;
inline constexpr int kStrNameProgress = 62407;
inline constexpr int kStrTakeSeries = 62408;
inline constexpr int kStrStopAndFuse = 62409;
inline constexpr int kStrSeriesTaken = 62410;  // %1: pictures the camera has taken so far

// Live overlays.
inline constexpr int kStrSectionOverlays = 62500;
inline constexpr int kStrTipCrosshair = 62501;
inline constexpr int kStrTipGrid = 62502;
inline constexpr int kStrTipScaleBar = 62503;
inline constexpr int kStrTipReticle = 62504;
inline constexpr int kStrTipOverlayText = 62505;
inline constexpr int kStrOverlayColour = 62506;  // %1: the overlay's name (accessible name, dialog title)
inline constexpr int kStrOverlayWidth = 62507;   // %1: the overlay's name
inline constexpr int kStrSectionLiveMeasure = 62508;

}  // namespace res
