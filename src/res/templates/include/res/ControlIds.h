// Control ids of every dialog template, one namespace per dialog. Ids repeat across dialogs: a control
// keeps its number wherever the same role appears (capture button 1060, start button 1025, ...).
#pragma once

namespace res::ids {

// Buttons that close a modal dialog.
inline constexpr int kOk = 1;
// 1 and 2 are also the Windows numbers IDOK and IDCANCEL. Dialogs whose namespace has no closing
// buttons of its own, such as videocompress, take these.
inline constexpr int kCancel = 2;

namespace about {  // dialog 100
// A dialog number has to be unique among the namespaces, because DialogTemplateById finds a
// template by it; a number without a template gives an empty one with id 0. Every namespace that
// stands for a dialog calls its number kDialog, so two of them cannot be opened with
// using-directives in the same scope and still have the name resolve.
inline constexpr int kDialog = 100;
inline constexpr int kIcon = 1401;
inline constexpr int kVersion = 1402;
inline constexpr int kOwner = 1403;
inline constexpr int kContact = 1404;
inline constexpr int kWebsite = 1405;
}  // namespace about

namespace live {  // dialog 130
inline constexpr int kDialog = 130;
// The number lies between dialogs 145 and 147 and equals no dialog number in this header.
inline constexpr int kImage = 146;  // created at run time, not in the template
inline constexpr int kNotify = 1213;
}  // namespace live

namespace section {  // dialog 135
inline constexpr int kDialog = 135;
// The measurement dialog uses the same 1001 for its kFold.
inline constexpr int kToggle = 1001;
inline constexpr int kTitleLine = 1002;
inline constexpr int kTitle = 1149;
}  // namespace section

namespace pictureinfo {  // dialog 136
inline constexpr int kDialog = 136;
// The file name label of the file-save dialog has this number too, so a lookup has to start from
// the right dialog and not from the number alone.
inline constexpr int kNameLabel = 1141;
inline constexpr int kName = 1166;
inline constexpr int kTimeLabel = 1160;
inline constexpr int kTime = 1167;
// For bit depth, size and file size the label is the value's number plus 3, for example 1171 and
// 1168. The name, time and note pairs do not follow this, so address labels by name and not by
// arithmetic.
inline constexpr int kBitDepthLabel = 1171;
inline constexpr int kBitDepth = 1168;
inline constexpr int kSizeLabel = 1172;
inline constexpr int kSize = 1169;
inline constexpr int kFileSizeLabel = 1173;
inline constexpr int kFileSize = 1170;
inline constexpr int kNoteLabel = 1174;
inline constexpr int kNote = 1175;
inline constexpr int kSave = 1212;
// The scale the picture carries and the settings it was captured with.
inline constexpr int kScaleLabel = 1416;
inline constexpr int kScale = 1417;
inline constexpr int kCaptureLabel = 1418;
inline constexpr int kCapture = 1419;
}  // namespace pictureinfo

namespace path {  // dialog 137
inline constexpr int kDialog = 137;
inline constexpr int kFolder = 1176;
// The file-save dialog gives its own folder browse button the same number.
inline constexpr int kBrowse = 1108;
}  // namespace path

namespace adjust {  // dialog 141
inline constexpr int kDialog = 141;
inline constexpr int kBrightnessLabel = 1152;
inline constexpr int kGammaLabel = 1153;
inline constexpr int kContrastLabel = 1154;
inline constexpr int kSaturationLabel = 1155;
// The four slider numbers mean other things elsewhere: in the image tools 1005 is kZoomFit, 1006
// kZoomActual, 1009 kUndo and 1013 kPrint. A handler that sees commands from several panels must
// know the sender's dialog before it switches on the number.
inline constexpr int kBrightness = 1005;
inline constexpr int kGamma = 1006;
inline constexpr int kContrast = 1009;
inline constexpr int kSaturation = 1013;
// The value texts run against the order of the sliders: brightness is 1157 and saturation 1150.
// The numbers in between, 1152 to 1155, are the labels, so a loop from 1150 to 1157 would mix both
// kinds.
inline constexpr int kBrightnessText = 1157;
inline constexpr int kGammaText = 1156;
inline constexpr int kContrastText = 1151;
inline constexpr int kSaturationText = 1150;
inline constexpr int kLevels = 1192;
// Apply is 1023 in the fluorescence dialog as well, but paramgroups uses 1023 and 1024 for its
// save and load buttons.
inline constexpr int kApply = 1023;
inline constexpr int kDefault = 1024;
inline constexpr int kUnusedSlider1 = 1011;
inline constexpr int kUnusedSlider2 = 1015;
}  // namespace adjust

namespace levels {  // dialog 226, the modal levels dialog of the adjustment panel
inline constexpr int kDialog = 226;
inline constexpr int kHistogram = 1191;
inline constexpr int kRangePlace = 1203;
inline constexpr int kTitle = 1206;
// 1204 is a value text in two other dialogs: kGammaText in basic and kBlackLevelText in
// fluorescence.
inline constexpr int kBlack = 1204;
inline constexpr int kWhite = 1209;
inline constexpr int kAuto = 1217;
// These repeat the values of res::ids::kOk and res::ids::kCancel, so levels::kOk and ids::kOk name
// the same button here. That does not hold for regionpicker, whose pair has other numbers.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
}  // namespace levels

namespace basic {  // dialog 145
inline constexpr int kDialog = 145;
inline constexpr int kPreviewResolutionLabel = 1138;
inline constexpr int kPreviewResolution = 1027;
inline constexpr int kCaptureResolutionLabel = 1139;
inline constexpr int kCaptureResolution = 1028;
inline constexpr int kResolutionLock = 1026;
inline constexpr int kResolutionLockLabel = 1136;
inline constexpr int kLockMarkPreview = 1116;
inline constexpr int kLockMarkCapture = 1117;
inline constexpr int kWhiteBalance = 1122;
// The default button has no common number: it is 1195 here and in fluorescence, 1024 in adjust and
// 1083 in color.
inline constexpr int kDefault = 1195;
// The three flat-field numbers are the same in the color dialog, so code for them can serve both
// panels if it is given the panel to look in.
inline constexpr int kFlatField = 1284;
inline constexpr int kFlatFieldApply = 1285;
inline constexpr int kFlatFieldApplyLabel = 1286;
// Hidden state keepers.
inline constexpr int kStart = 1025;
inline constexpr int kCrop = 1082;
// 1083 is the restore button here and in capturetools, but kDefault in color and kMaximize in
// toptitle.
inline constexpr int kRestore = 1083;
inline constexpr int kMirrorHorizontal = 1047;
inline constexpr int kMirrorVertical = 1048;
inline constexpr int kExposure = 1032;
// 1150 is the most reused number here. It is a value text in adjust, the frame counter in
// filesave, the camera name in toptitle, the frame rate in record, the percentage in progress, and
// a picture source in channels and hdr. Code that writes to it must hold the right panel.
inline constexpr int kExposureText = 1150;
inline constexpr int kGain = 1031;
inline constexpr int kGainText = 1177;
inline constexpr int kGamma = 1006;
inline constexpr int kGammaText = 1204;
inline constexpr int kContrast = 1009;
// The value texts shift by one against the color dialog. Here 1178 is contrast and 1179
// saturation; there 1178 is gamma, 1179 contrast and 1180 saturation. Using one dialog's constants
// on the other would show a value beside the wrong slider.
inline constexpr int kContrastText = 1178;
inline constexpr int kSaturation = 1013;
inline constexpr int kSaturationText = 1179;
// The speed and depth choices differ from those of the exposure dialog, which has 1341 to 1344,
// although the labels beside them have the same numbers in both.
inline constexpr int kSpeedNormal = 1049;
inline constexpr int kSpeedHigh = 1050;
inline constexpr int kDepth8 = 1298;
inline constexpr int kDepth16 = 1299;
// Color enhancement and monochrome are 1271 and 1272 here but 1042 and 1044 in the color dialog,
// and their labels differ too.
inline constexpr int kColorEnhancement = 1271;
inline constexpr int kMonochrome = 1272;
inline constexpr int kGainLabel = 1075;
inline constexpr int kContrastLabel = 1068;
inline constexpr int kGammaLabel = 1069;
inline constexpr int kSaturationLabel = 1073;
inline constexpr int kExposureLabel = 1076;
inline constexpr int kSpeedLabel = 1102;
inline constexpr int kSpeedNormalLabel = 1118;
inline constexpr int kSpeedHighLabel = 1119;
inline constexpr int kExposureMinutesLabel = 1120;
inline constexpr int kExposureSecondsLabel = 1121;
// The color dialog uses 1181 for the red value text.
inline constexpr int kGainUnitLabel = 1181;
inline constexpr int kColorEnhancementLabel = 1273;
inline constexpr int kMonochromeLabel = 1274;
inline constexpr int kDepthLabel = 1297;
inline constexpr int kDepth8Label = 1300;
inline constexpr int kDepth16Label = 1301;
}  // namespace basic

namespace exposure {  // dialog 147
inline constexpr int kDialog = 147;
inline constexpr int kAuto = 1123;
inline constexpr int kManual = 1124;
inline constexpr int kAutoLabel = 1125;
inline constexpr int kManualLabel = 1126;
inline constexpr int kTarget = 1030;
inline constexpr int kTargetLabel = 1135;
inline constexpr int kLock = 1137;
inline constexpr int kLockLabel = 1140;
// The long exposure pair 1088 and 1089 has the same numbers in the fluorescence dialog.
inline constexpr int kLongExposure = 1088;
inline constexpr int kApplyLong = 1089;
inline constexpr int kExposureLabel = 1076;
inline constexpr int kExposure = 1032;
// The three unit labels are numbered 1185 to 1187, directly after the time editor's place, 1184.
// The basic dialog has labels for minutes and seconds alone, under 1120 and 1121.
inline constexpr int kMinutesLabel = 1185;
inline constexpr int kSecondsLabel = 1186;
inline constexpr int kMillisecondsLabel = 1187;
inline constexpr int kTimeEditorPlace = 1184;
inline constexpr int kGainLabel = 1075;
inline constexpr int kGain = 1031;
inline constexpr int kGainText = 1177;
inline constexpr int kSpeedLabel = 1102;
inline constexpr int kSpeedNormal = 1341;
inline constexpr int kSpeedNormalLabel = 1118;
inline constexpr int kSpeedHigh = 1342;
inline constexpr int kSpeedHighLabel = 1119;
inline constexpr int kDepthLabel = 1297;
inline constexpr int kDepth8 = 1343;
inline constexpr int kDepth8Label = 1300;
inline constexpr int kDepth16 = 1344;
inline constexpr int kDepth16Label = 1301;
}  // namespace exposure

namespace color {  // dialog 148
inline constexpr int kDialog = 148;
inline constexpr int kGammaLabel = 1069;
inline constexpr int kGamma = 1006;
inline constexpr int kGammaText = 1178;
inline constexpr int kContrastLabel = 1068;
inline constexpr int kContrast = 1009;
inline constexpr int kContrastText = 1179;
inline constexpr int kSaturationLabel = 1073;
inline constexpr int kSaturation = 1013;
inline constexpr int kSaturationText = 1180;
inline constexpr int kColorEnhancement = 1042;
inline constexpr int kColorEnhancementLabel = 1127;
inline constexpr int kMonochrome = 1044;
inline constexpr int kMonochromeLabel = 1128;
inline constexpr int kWhiteBalance = 1122;
inline constexpr int kAreaWhiteBalance = 1085;
inline constexpr int kBlackBalance = 1084;
inline constexpr int kFlatField = 1284;
inline constexpr int kFlatFieldApply = 1285;
inline constexpr int kFlatFieldApplyLabel = 1286;
// The channels have no common step. The labels fall from 1072 for red to 1070 for blue, the
// controls are 1036, 1040 and 1038, and only the value texts rise in the order red, green, blue.
// Derive none of these from another.
inline constexpr int kRedLabel = 1072;
inline constexpr int kRed = 1036;
inline constexpr int kRedText = 1181;
inline constexpr int kGreenLabel = 1071;
inline constexpr int kGreen = 1040;
inline constexpr int kGreenText = 1182;
inline constexpr int kBlueLabel = 1070;
inline constexpr int kBlue = 1038;
inline constexpr int kBlueText = 1183;
inline constexpr int kDefault = 1083;
// Hidden demosaic choice and its spare pair.
inline constexpr int kSmooth = 1113;
// The labels of this pair are not neighbours: smooth has 1115 and sharp 1129.
inline constexpr int kSharp = 1114;
inline constexpr int kSmoothLabel = 1115;
inline constexpr int kSharpLabel = 1129;
inline constexpr int kSpare1 = 1280;
inline constexpr int kSpare2 = 1281;
}  // namespace color

namespace paramgroups {  // dialog 150
inline constexpr int kDialog = 150;
inline constexpr int kName = 1180;
inline constexpr int kSave = 1023;
inline constexpr int kLoad = 1024;
// 1008 is a delete button here and in imagetools, but kMirrorHorizontalAlways in capturetools.
inline constexpr int kDelete = 1008;
// The fluorescence dialog shares 1220 for its black background. capturetools has 1317 instead,
// which is also the picture of the compare dialog.
inline constexpr int kBlackBackground = 1220;
inline constexpr int kFullScreen = 1221;
}  // namespace paramgroups

namespace filesave {  // dialog 151
inline constexpr int kDialog = 151;
// CFileSaveDlg treats this and kUseSettings as a radio pair: it checks one and clears the other
// from the configuration's saveDialogEnabled.
inline constexpr int kAskName = 1103;
inline constexpr int kAskNameLabel = 1131;
inline constexpr int kUseSettings = 1104;
inline constexpr int kUseSettingsLabel = 1132;
inline constexpr int kFileNameLabel = 1141;
inline constexpr int kFileName = 1062;
inline constexpr int kFileType = 1066;
inline constexpr int kLengthLabel = 1145;
// The number counts seconds or frames depending on kRecordTime, and kLengthUnit shows "S" or "F"
// to match. The upper limit changes with the unit.
inline constexpr int kLength = 1067;
inline constexpr int kLengthUnit = 1275;
inline constexpr int kTimestamp = 1061;
inline constexpr int kTimestampLabel = 1133;
inline constexpr int kContinuous = 1064;
inline constexpr int kContinuousLabel = 1134;
inline constexpr int kRecordTime = 1349;
inline constexpr int kRecordTimeLabel = 1350;
inline constexpr int kContinuousCaption = 1146;
inline constexpr int kIntervalLabel = 1147;
inline constexpr int kMinutesLabel = 1198;
inline constexpr int kSecondsLabel = 1199;
inline constexpr int kMillisecondsLabel = 1200;
// Marks the place of the interval editor: CFileSaveDlg hands this number to CreateTimeEditor and
// works with the editor it gets back.
inline constexpr int kIntervalPlace = 1197;
inline constexpr int kFrameCountLabel = 1003;
// How many stills a continuous capture takes. It is not kFrameCounter, which CFileSaveDlg sets
// back to 0 when a capture is requested.
inline constexpr int kFrameCount = 1065;
inline constexpr int kFrameCountUnit = 1143;
// Works as a switch: while it is checked the interval and the frame count can be edited, and
// unchecking it stores them in the configuration.
inline constexpr int kInput = 1109;
inline constexpr int kFolderLabel = 1144;
inline constexpr int kFolder = 1059;
inline constexpr int kCompress = 1107;
inline constexpr int kBrowse = 1108;
inline constexpr int kCapture = 1060;
// This start button does not have the usual 1025, which basic and record use, so a handler for
// 1025 does not cover it.
inline constexpr int kStart = 1277;
inline constexpr int kFrameCounter = 1150;
inline constexpr int kFrameCounterLabel = 1276;
// The scale captures carry, the lossless compression of TIFF stills, continuous stills in one TIFF.
inline constexpr int kScaleLabel = 1410;
// The entries follow the calibration table, so the selected index is used directly as an index
// into that table.
inline constexpr int kScale = 1411;
inline constexpr int kTiffCompressionLabel = 1412;
// The selected index is itself the stored compression code, so reordering the list would change
// what a saved number means.
inline constexpr int kTiffCompression = 1413;
inline constexpr int kStack = 1414;
inline constexpr int kStackLabel = 1415;
}  // namespace filesave

namespace toptitle {  // dialog 280
inline constexpr int kDialog = 280;
// The template gives the list and the read-only name field the same rectangle and starts the name
// hidden. Help and file share a rectangle in the same way, with file hidden.
inline constexpr int kCameraList = 1148;
inline constexpr int kCameraName = 1150;
inline constexpr int kMinimize = 1164;
inline constexpr int kMaximize = 1083;
inline constexpr int kClose = 1165;
inline constexpr int kHelp = 1196;
inline constexpr int kFile = 1163;
}  // namespace toptitle

namespace label {  // dialog 321
inline constexpr int kDialog = 321;
inline constexpr int kText = 1188;
inline constexpr int kTextLabel = 1189;
// Date and time have the numbers of adjust's gamma and brightness value texts, 1156 and 1157.
inline constexpr int kDate = 1156;
inline constexpr int kDateLabel = 1159;
inline constexpr int kTime = 1157;
inline constexpr int kTimeLabel = 1160;
inline constexpr int kColorLabel = 1351;
inline constexpr int kColorSwatch = 1352;
inline constexpr int kSave = 1214;
}  // namespace label

namespace filler {  // dialog 332
inline constexpr int kDialog = 332;
}  // namespace filler

namespace record {  // dialog 379
inline constexpr int kDialog = 379;
inline constexpr int kStart = 1025;
inline constexpr int kCapture = 1060;
inline constexpr int kFrameRateLabel = 1219;
inline constexpr int kFrameRate = 1150;
inline constexpr int kFpsLabel = 1218;
inline constexpr int kCounter = 1340;
// 1093 is also the bar of the progress dialog, but in fluorescence it is the black level control.
inline constexpr int kExposureProgress = 1093;
inline constexpr int kExposureProgressOn = 1282;
}  // namespace record

namespace fullscreenexit {  // dialog 391
inline constexpr int kDialog = 391;
inline constexpr int kExit = 1223;
}  // namespace fullscreenexit

namespace measure {  // dialog 392
inline constexpr int kDialog = 392;
inline constexpr int kFold = 1001;
inline constexpr int kScaleBar = 1249;
inline constexpr int kCalibrate = 1228;
inline constexpr int kCalibrationTable = 1229;
inline constexpr int kPrecision = 1246;
inline constexpr int kMeasureTable = 1231;
inline constexpr int kLock = 1026;
inline constexpr int kDelete = 1242;
inline constexpr int kSelect = 1247;
// The tools from 1227 to 1244 are not a closed range. Calibration has 1228 and 1229, the
// measurement table 1231 and delete 1242, so test for a tool by its name and not by bounds.
inline constexpr int kLine = 1227;
inline constexpr int kParallel = 1232;
inline constexpr int kPerpendicular = 1233;
inline constexpr int kRectangle = 1234;
inline constexpr int kCircle2 = 1235;
inline constexpr int kCircle3 = 1236;
inline constexpr int kCircleDiameter = 1237;
inline constexpr int kConcentric = 1238;
inline constexpr int kPolygon = 1239;
inline constexpr int kArc = 1243;
inline constexpr int kAngle = 1240;
inline constexpr int kPointCount = 1241;
inline constexpr int kMark = 1244;
// No fixed offset leads from a button to its label: line is 1227 and 1255, a step of 28, parallel
// 1232 and 1256, a step of 24, and arc 1243 and 1264, a step of 21. The label of select, 1211,
// lies outside the block altogether.
inline constexpr int kScaleBarLabel = 1251;
inline constexpr int kCalibrateLabel = 1268;
inline constexpr int kCalibrationTableLabel = 1269;
inline constexpr int kPrecisionLabel = 1252;
inline constexpr int kMeasureTableLabel = 1270;
inline constexpr int kLockLabel = 1253;
inline constexpr int kDeleteLabel = 1254;
inline constexpr int kSelectLabel = 1211;
inline constexpr int kLineLabel = 1255;
inline constexpr int kParallelLabel = 1256;
inline constexpr int kPerpendicularLabel = 1257;
inline constexpr int kRectangleLabel = 1258;
inline constexpr int kCircle2Label = 1259;
inline constexpr int kCircle3Label = 1260;
inline constexpr int kCircleDiameterLabel = 1261;
inline constexpr int kConcentricLabel = 1262;
inline constexpr int kPolygonLabel = 1263;
inline constexpr int kArcLabel = 1264;
inline constexpr int kAngleLabel = 1265;
inline constexpr int kPointCountLabel = 1266;
inline constexpr int kMarkLabel = 1267;
}  // namespace measure

namespace progress {  // dialog 579
inline constexpr int kDialog = 579;
inline constexpr int kDoneLabel = 1283;
inline constexpr int kPercent = 1150;
inline constexpr int kBar = 1093;
}  // namespace progress

namespace fluorescence {  // dialog 581
inline constexpr int kDialog = 581;
inline constexpr int kExposureLabel = 1076;
inline constexpr int kExposure = 1032;
inline constexpr int kExposureText = 1295;
inline constexpr int kExposureUnits = 1035;
inline constexpr int kLongExposure = 1088;
inline constexpr int kApplyLong = 1089;
inline constexpr int kGainLabel = 1075;
inline constexpr int kGain = 1031;
inline constexpr int kGainText = 1296;
inline constexpr int kBlackLevelLabel = 1293;
inline constexpr int kBlackLevel = 1093;
inline constexpr int kBlackLevelText = 1204;
inline constexpr int kHistogram = 1191;
inline constexpr int kLevelsPlace = 1289;
// In the adjust dialog 1150 and 1151 are the saturation and contrast texts.
inline constexpr int kLevelsLow = 1150;
inline constexpr int kLevelsHigh = 1151;
inline constexpr int kAutoLevels = 1290;
inline constexpr int kAutoLevelsLabel = 1291;
inline constexpr int kApply = 1023;
inline constexpr int kDefault = 1195;
inline constexpr int kBlackBalance = 1084;
inline constexpr int kModeLabel = 1308;
// The label of a mode is its number plus 3, so 1302 to 1304 go with 1305 to 1307. A new mode
// cannot simply take the next number, as 1305 is in use.
inline constexpr int kModeCurrent = 1302;
inline constexpr int kModeCurrentLabel = 1305;
inline constexpr int kModeOptimised = 1303;
inline constexpr int kModeOptimisedLabel = 1306;
inline constexpr int kModeBest = 1304;
inline constexpr int kModeBestLabel = 1307;
inline constexpr int kCapture = 1060;
inline constexpr int kBlackBackground = 1220;
}  // namespace fluorescence

namespace capturetools {  // dialog 584
inline constexpr int kDialog = 584;
inline constexpr int kMirrorHorizontal = 1047;
inline constexpr int kMirrorVertical = 1048;
inline constexpr int kMirrorHorizontalAlways = 1008;
inline constexpr int kMirrorVerticalAlways = 1009;
// The four zoom numbers are the same in imagetools. In rising order they are in, fit, actual and
// out, which is not the order of the names here.
inline constexpr int kZoomIn = 1004;
inline constexpr int kZoomOut = 1007;
inline constexpr int kZoomActual = 1006;
inline constexpr int kZoomFit = 1005;
inline constexpr int kFullScreen = 1221;
inline constexpr int kCrop = 1082;
inline constexpr int kRestore = 1083;
inline constexpr int kCompare = 1316;
inline constexpr int kBlackBackground = 1317;
inline constexpr int kZoomCaption = 1320;
// The live overlays' switches.
inline constexpr int kCrosshair = 1700;
// The last digit gives the overlay: 0 crosshair, 1 grid, 2 scale bar, 3 reticle, 4 text. The
// overlays dialog keeps that digit in its rows, so the reticle is 1703 here and has 1713, 1723,
// 1733 and 1743 there. A new overlay should take the same digit in all of them.
inline constexpr int kGrid = 1701;
inline constexpr int kScaleBar = 1702;
inline constexpr int kReticle = 1703;
inline constexpr int kText = 1704;
}  // namespace capturetools

namespace overlays {  // dialog 613: the capture page's overlay section
inline constexpr int kDialog = 613;
// A row a overlay: its switch, its colour button and its line width.
inline constexpr int kCrosshairShown = 1710;
inline constexpr int kGridShown = 1711;
inline constexpr int kScaleBarShown = 1712;
inline constexpr int kReticleShown = 1713;
inline constexpr int kTextShown = 1714;
inline constexpr int kCrosshairColour = 1720;
inline constexpr int kGridColour = 1721;
inline constexpr int kScaleBarColour = 1722;
inline constexpr int kReticleColour = 1723;
inline constexpr int kTextColour = 1724;
inline constexpr int kCrosshairWidth = 1730;
inline constexpr int kGridWidth = 1731;
inline constexpr int kScaleBarWidth = 1732;
inline constexpr int kReticleWidth = 1733;
inline constexpr int kTextWidth = 1734;
inline constexpr int kCrosshairLabel = 1740;
inline constexpr int kGridLabel = 1741;
inline constexpr int kScaleBarLabel = 1742;
inline constexpr int kReticleLabel = 1743;
inline constexpr int kTextLabel = 1744;
// What each overlay shows.
inline constexpr int kGridRows = 1750;
// Rows and columns have their own numbers but just one label, kGridRowsLabel.
inline constexpr int kGridColumns = 1751;
inline constexpr int kGridSpacing = 1752;
inline constexpr int kGridRowsLabel = 1753;
inline constexpr int kGridSpacingLabel = 1754;
inline constexpr int kBarCorner = 1755;
inline constexpr int kBarCornerLabel = 1756;
inline constexpr int kRings = 1757;
inline constexpr int kRingsLabel = 1758;
// This is not the text overlay's switch, which is kTextShown in this dialog and 1704 in
// capturetools.
inline constexpr int kText = 1759;
inline constexpr int kBurnIn = 1760;
inline constexpr int kBurnInLabel = 1761;
inline constexpr int kCentre = 1762;  // the crosshair back to the centre
}  // namespace overlays

namespace livemeasure {  // dialog 614: measuring on the live image
// The numbers from 1770 follow those of the overlays, which end at 1762, so the two sections have
// no control number in common.
inline constexpr int kDialog = 614;
inline constexpr int kTool = 1770;  // the measurement tool, or none: the mouse drags the image
inline constexpr int kToolLabel = 1771;
inline constexpr int kCalibrate = 1772;
inline constexpr int kCalibrations = 1773;
inline constexpr int kTable = 1774;
inline constexpr int kClear = 1775;
inline constexpr int kCarry = 1776;  // how captures carry the units: not, burnt in, a CSV table beside
inline constexpr int kCarryLabel = 1777;
}  // namespace livemeasure

namespace compare {  // dialog 597
inline constexpr int kDialog = 597;
inline constexpr int kPicture = 1317;
}  // namespace compare

namespace split {  // dialog 602
inline constexpr int kDialog = 602;
}  // namespace split

namespace channels {  // dialog 605
inline constexpr int kDialog = 605;
inline constexpr int kRedSourceLabel = 1328;
// Sources, channels and source labels all run red, green, blue, alpha. A channel is its source
// plus 175 and a source label its source plus 180: green is 1149, 1324 and 1329.
inline constexpr int kRedSource = 1148;
inline constexpr int kGreenSourceLabel = 1329;
inline constexpr int kGreenSource = 1149;
inline constexpr int kBlueSourceLabel = 1330;
inline constexpr int kBlueSource = 1150;
inline constexpr int kAlphaSourceLabel = 1331;
inline constexpr int kAlphaSource = 1151;
inline constexpr int kRedChannel = 1323;
inline constexpr int kGreenChannel = 1324;
inline constexpr int kBlueChannel = 1325;
inline constexpr int kAlphaChannel = 1326;
inline constexpr int kColorModeLabel = 1332;
inline constexpr int kColorMode = 1327;
inline constexpr int kOptimise = 1334;
inline constexpr int kOptimiseLabel = 1335;
inline constexpr int kMerge = 1322;
inline constexpr int kSplit = 1321;
// 1081 is the cancel button in the region picker.
inline constexpr int kBack = 1081;
}  // namespace channels

namespace hdr {  // dialog 607
inline constexpr int kDialog = 607;
// The order is under, over, normal, with the normal exposure last and not in the middle, both for
// the labels and for the lists.
inline constexpr int kUnderLabel = 1337;
inline constexpr int kUnder = 1148;
inline constexpr int kOverLabel = 1338;
inline constexpr int kOver = 1149;
inline constexpr int kNormalLabel = 1339;
inline constexpr int kNormal = 1150;
inline constexpr int kMerge = 1336;
}  // namespace hdr

// The focus series and stitching sections share their controls' numbers: sources, progress and cancel.
namespace series {
inline constexpr int kStatus = 1600;  // how many pictures are selected, then how far the work is
inline constexpr int kStart = 1601;
inline constexpr int kBar = 1602;
// Not the modal cancel button: res::ids::kCancel is 2, so the two names must not be swapped.
inline constexpr int kCancel = 1603;
inline constexpr int kHeightMap = 1604;  // focus series only
inline constexpr int kHeightMapLabel = 1605;
inline constexpr int kTakeSeries = 1606;  // focus series only: a series from the camera, fused when it ends
}  // namespace series

namespace focusstack {  // dialog 611
// The using-directive below lets a qualified name such as focusstack::kStart find series::kStart,
// so both sections share one set of numbers. As controls are equal in number in the two dialogs,
// only the panel tells them apart.
inline constexpr int kDialog = 611;
using namespace series;
}  // namespace focusstack

namespace stitch {  // dialog 612
inline constexpr int kDialog = 612;
using namespace series;
}  // namespace stitch

namespace imagetools {  // dialog 140
inline constexpr int kDialog = 140;
inline constexpr int kZoomCaption = 1320;
inline constexpr int kRotateRight = 1019;
inline constexpr int kRotateLeft = 1010;
inline constexpr int kZoomIn = 1004;
inline constexpr int kZoomOut = 1007;
inline constexpr int kZoomActual = 1006;
inline constexpr int kZoomFit = 1005;
inline constexpr int kMove = 1248;
// The crop button is 1161 here, while basic and capturetools use 1082.
inline constexpr int kCrop = 1161;
inline constexpr int kUndo = 1009;
inline constexpr int kDelete = 1008;
inline constexpr int kPrint = 1013;
inline constexpr int kOpen = 1353;
inline constexpr int kSave = 1012;
inline constexpr int kSaveAs = 1011;
}  // namespace imagetools

namespace thumbstrip {  // dialog 163
inline constexpr int kDialog = 163;
inline constexpr int kList = 139;  // created at run time, not in the template
inline constexpr int kPrevious = 1110;
inline constexpr int kNext = 1111;
inline constexpr int kStatus = 1112;
}  // namespace thumbstrip

namespace regionpicker {  // dialog 152
inline constexpr int kDialog = 152;
// These differ from the shared 1 and 2, so code that checks for res::ids::kOk does not see this
// dialog's buttons.
inline constexpr int kOk = 1080;
inline constexpr int kCancel = 1081;
}  // namespace regionpicker

// ---- Capture and recording: the compressor dialogs ----
namespace videocompress {  // dialog 309
inline constexpr int kDialog = 309;
inline constexpr int kTitle = 1205;
// The color dialog uses 1182 and 1183, here the compressor label and the configure button, for its
// green and blue value texts.
inline constexpr int kCompressorLabel = 1182;
inline constexpr int kCompressor = 1077;
inline constexpr int kConfigure = 1183;
}  // namespace videocompress

namespace compressorsettings {  // dialog 3090: an encoder's own settings
inline constexpr int kDialog = 3090;
// The control numbers continue from the dialog number, 3090, and occur in no other namespace of
// this header.
inline constexpr int kQualityLabel = 3091;
inline constexpr int kQuality = 3092;
inline constexpr int kQualityRange = 3093;
}  // namespace compressorsettings

}  // namespace res::ids
