// Named numbers of the bitmap catalogue and of the cursors.
//
// Numbers below 700 are the program's own resource numbers. The tool bars' button images, the check box and
// radio button images and the region picker's small buttons have no number of their own there; they get ours
// from 700 up. A button skin is four images: normal, pressed, hover, disabled (the order `SetSkin` takes);
// our own sets are numbered base + 0, 1, 2, 3 in that order.
#pragma once

#include <array>

namespace res {

struct ButtonSkin {
    int normal;
    int pressed;
    int hover;
    int disabled;
};

// Push buttons of every panel (caption drawn by the button).
inline constexpr ButtonSkin kSkinPushButton{194, 196, 195, 197};
// Start/pause button of the record panel: stopped ("开始") and running ("暂停").
inline constexpr ButtonSkin kSkinStartButton{189, 193, 190, 192};
inline constexpr ButtonSkin kSkinRunningButton{380, 381, 383, 382};

// Top bar window buttons. The maximise set is shown while the window is maximised, so it carries the
// restore glyph; the restore set, shown while the window is restored, carries the maximise glyph.
inline constexpr ButtonSkin kSkinMinimize{289, 286, 288, 287};
inline constexpr ButtonSkin kSkinMaximize{331, 328, 330, 329};
inline constexpr ButtonSkin kSkinRestore{356, 355, 353, 354};
inline constexpr ButtonSkin kSkinClose{285, 282, 284, 283};
// Top bar menu buttons ("帮助", "文件"); the normal image doubles as the disabled one.
inline constexpr ButtonSkin kSkinMenuButton{292, 290, 291, 292};

// Thumbnail strip paging buttons.
inline constexpr ButtonSkin kSkinStripPrevious{230, 227, 228, 229};
inline constexpr ButtonSkin kSkinStripNext{234, 231, 233, 232};

// Collapsible section toggle: 225 while collapsed (normal), 224 while expanded (pressed).
inline constexpr int kBmpSectionCollapsed = 225;
inline constexpr int kBmpSectionExpanded = 224;

// Resolution lock marks of the basic panel.
inline constexpr int kBmpLockMarkPreview = 177;
inline constexpr int kBmpLockMarkCapture = 176;

// Sliders: channel 162 x 14, active channel, thumb 7 x 14 (its top-left pixel is the transparent colour).
inline constexpr int kBmpSliderChannel = 168;
inline constexpr int kBmpSliderActiveChannel = 169;
inline constexpr int kBmpSliderThumb = 165;
// Range sliders: bars 188 x 10 (range 0..188) and 256 x 13 (range 0..255), thumbs 9 x 8.
inline constexpr int kBmpRangeBarFluorescence = 583;
inline constexpr int kBmpRangeBarLevels = 323;
inline constexpr int kBmpRangeThumbLower = 325;
inline constexpr int kBmpRangeThumbUpper = 326;

// Edits, enabled then disabled.
inline constexpr int kBmpEdit = 294;
inline constexpr int kBmpEditDisabled = 295;
inline constexpr int kBmpInfoEdit = 297;
inline constexpr int kBmpInfoEditDisabled = 296;
inline constexpr int kBmpNoteEdit = 299;
inline constexpr int kBmpNoteEditDisabled = 298;
inline constexpr int kBmpTopBarEdit = 368;
inline constexpr int kBmpTopBarEditDisabled = 367;

// Time editor: fields, step buttons, confirm button (one image for every state).
inline constexpr int kBmpTimeField = 319;
inline constexpr int kBmpTimeFieldDisabled = 318;
inline constexpr ButtonSkin kSkinTimeUp{317, 314, 316, 315};
inline constexpr ButtonSkin kSkinTimeDown{313, 310, 312, 311};
inline constexpr ButtonSkin kSkinTimeConfirm{320, 320, 320, 320};

// Drop-down lists: wide, narrow, and the top bar's camera list.
inline constexpr ButtonSkin kSkinComboBox{303, 300, 302, 301};
inline constexpr ButtonSkin kSkinComboBoxNarrow{307, 304, 306, 305};
inline constexpr ButtonSkin kSkinCameraList{624, 625, 627, 626};

// Page tab strip, one image per selected tab.
inline constexpr std::array<int, 3> kBmpTabs{360, 361, 362};

// 200 x 180 notice shown for a video that cannot be opened.
inline constexpr int kBmpVideoNotFound = 378;

// Picture tool bar (24 x 24, dark surface).
inline constexpr ButtonSkin kSkinRotateRight{700, 701, 702, 703};
inline constexpr ButtonSkin kSkinRotateLeft{704, 705, 706, 707};
inline constexpr ButtonSkin kSkinZoomIn{708, 709, 710, 711};
inline constexpr ButtonSkin kSkinZoomOut{712, 713, 714, 715};
inline constexpr ButtonSkin kSkinZoomActual{716, 717, 718, 719};
inline constexpr ButtonSkin kSkinZoomFit{720, 721, 722, 723};
inline constexpr ButtonSkin kSkinMove{724, 725, 726, 727};
inline constexpr ButtonSkin kSkinCrop{728, 729, 730, 731};
inline constexpr ButtonSkin kSkinUndo{732, 733, 734, 735};
inline constexpr ButtonSkin kSkinDelete{736, 737, 738, 739};
inline constexpr ButtonSkin kSkinPrint{740, 741, 742, 743};
inline constexpr ButtonSkin kSkinOpen{744, 745, 746, 747};
inline constexpr ButtonSkin kSkinSave{748, 749, 750, 751};
inline constexpr ButtonSkin kSkinSaveAs{752, 753, 754, 755};
// Capture tool bar (same size and surface; its zoom and crop buttons use the picture tool bar's images).
inline constexpr ButtonSkin kSkinMirrorHorizontal{756, 757, 758, 759};
inline constexpr ButtonSkin kSkinMirrorVertical{760, 761, 762, 763};
inline constexpr ButtonSkin kSkinFullScreen{764, 765, 766, 767};
inline constexpr ButtonSkin kSkinRestoreCrop{768, 769, 770, 771};
inline constexpr ButtonSkin kSkinCompare{772, 773, 774, 775};
inline constexpr ButtonSkin kSkinBlackBackground{776, 777, 778, 779};
// The live overlays' switches.
inline constexpr ButtonSkin kSkinCrosshair{880, 881, 882, 883};
inline constexpr ButtonSkin kSkinGrid{884, 885, 886, 887};
inline constexpr ButtonSkin kSkinLiveScaleBar{888, 889, 890, 891};
inline constexpr ButtonSkin kSkinReticle{892, 893, 894, 895};
inline constexpr ButtonSkin kSkinOverlayText{896, 897, 898, 899};

// Measurement tool bar (20 x 20, panel surface).
inline constexpr ButtonSkin kSkinScaleBar{780, 781, 782, 783};
inline constexpr ButtonSkin kSkinCalibrate{784, 785, 786, 787};
inline constexpr ButtonSkin kSkinCalibrationTable{788, 789, 790, 791};
inline constexpr ButtonSkin kSkinPrecision{792, 793, 794, 795};
inline constexpr ButtonSkin kSkinMeasureTable{796, 797, 798, 799};
inline constexpr ButtonSkin kSkinMeasureLock{800, 801, 802, 803};
inline constexpr ButtonSkin kSkinMeasureDelete{804, 805, 806, 807};
inline constexpr ButtonSkin kSkinMeasureSelect{808, 809, 810, 811};
inline constexpr ButtonSkin kSkinMeasureLine{812, 813, 814, 815};
inline constexpr ButtonSkin kSkinMeasureParallel{816, 817, 818, 819};
inline constexpr ButtonSkin kSkinMeasurePerpendicular{820, 821, 822, 823};
inline constexpr ButtonSkin kSkinMeasureRectangle{824, 825, 826, 827};
inline constexpr ButtonSkin kSkinMeasureCircle2{828, 829, 830, 831};
inline constexpr ButtonSkin kSkinMeasureCircle3{832, 833, 834, 835};
inline constexpr ButtonSkin kSkinMeasureCircleDiameter{836, 837, 838, 839};
inline constexpr ButtonSkin kSkinMeasureConcentric{840, 841, 842, 843};
inline constexpr ButtonSkin kSkinMeasurePolygon{844, 845, 846, 847};
inline constexpr ButtonSkin kSkinMeasureArc{848, 849, 850, 851};
inline constexpr ButtonSkin kSkinMeasureAngle{852, 853, 854, 855};
inline constexpr ButtonSkin kSkinMeasurePointCount{856, 857, 858, 859};
inline constexpr ButtonSkin kSkinMeasureMark{860, 861, 862, 863};

// Check box and radio button (16 x 16; a checked box shows its pressed image).
inline constexpr ButtonSkin kSkinCheckBox{864, 865, 866, 867};
inline constexpr ButtonSkin kSkinRadioButton{868, 869, 870, 871};

// The region picker's OK (39 x 18) and Cancel (69 x 18) buttons.
inline constexpr ButtonSkin kSkinSmallOk{872, 873, 874, 875};
inline constexpr ButtonSkin kSkinSmallCancel{876, 877, 878, 879};

// The application icon (About dialog, window icon).
inline constexpr int kIconApplication = 128;

// Cursors: the region picker's overlay, then the tracker's handle directions.
inline constexpr int kCurRegionOverlay = 157;
inline constexpr int kCurSizeNwse = 158;  // top-left and bottom-right handles
inline constexpr int kCurSizeNesw = 159;  // top-right and bottom-left handles
inline constexpr int kCurSizeNs = 160;    // top and bottom handles
inline constexpr int kCurSizeWe = 161;    // left and right handles
inline constexpr int kCurMove = 162;      // inside the rectangle

}  // namespace res
