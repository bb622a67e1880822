// Names of controls without a caption: which static text a reader of the layout takes for each one, and
// how a panel hands it on (explicit names, explicit labels, a label whose text changes).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "platform/ControlLabels.h"
#include "platform/Panel.h"

using namespace platform;

namespace {

constexpr auto kLabel = LabelPlace::kLabel;
constexpr auto kBox = LabelPlace::kBox;
constexpr auto kField = LabelPlace::kField;
constexpr auto kNone = LabelPlace::kNone;

// Each item is a rectangle of x, y, width and height, its role and, where given, whether it is
// visible. The value at position i in expected is the index of the item that labels item i, or -1
// for none.
struct LayoutCase {
    const char* what;
    std::vector<LabelLayoutItem> items;
    std::vector<int> expected;
};

TEST(ControlLabelsTest, EachControlTakesTheTextAReaderSeesForIt) {
    // The distances decide the cases. A box accepts a title on its left that ends at 95 when it
    // starts at 101, but not one that ends at 81 when it starts at 98. A field accepts a text on
    // its row across a gap of 35, from 45 to 80. A caption ending at y 12 names a slider at 15,
    // but not one at 30.
    const LayoutCase cases[] = {
        {"a box takes the text right beside it, not the one beyond the next box",
         {{{5, 4, 10, 10}, kBox},
          {{16, 5, 36, 8}, kLabel},
          {{56, 4, 10, 10}, kBox},
          {{67, 5, 36, 8}, kLabel}},
         {1, -1, 3, -1}},
        {"a box at a row's end takes the title just left of it",
         {{{5, 1, 90, 8}, kLabel}, {{101, 1, 10, 9}, kBox}},
         {-1, 0}},
        {"a box far right of a text has no label",
         {{{31, 6, 50, 8}, kLabel}, {{98, 4, 10, 10}, kBox}},
         {-1, -1}},
        {"an edit takes the text left of it on its row, however far",
         {{{5, 97, 40, 8}, kLabel}, {{80, 96, 28, 11}, kField}},
         {-1, 0}},
        {"a slider takes the caption above it, not a box's text on that row",
         {{{5, 18, 40, 8}, kLabel},
          {{70, 17, 10, 10}, kBox},
          {{81, 18, 25, 8}, kLabel},
          {{5, 29, 93, 8}, kField}},
         {-1, 2, -1, 0}},
        {"a slider under a caption and an edit on one row takes the caption",
         {{{5, 4, 40, 8}, kLabel}, {{80, 3, 28, 11}, kField}, {{5, 15, 93, 8}, kField}},
         {-1, 0, 0}},
        {"a control between a text and a field hides the text on the row; the caption above names both",
         {{{5, 4, 103, 8}, kLabel}, {{5, 13, 66, 12}, kField}, {{73, 13, 35, 12}, kField}},
         {-1, 0, 0}},
        {"a text beside another control does not name a field beyond it",
         {{{5, 31, 26, 8}, kLabel}, {{32, 30, 46, 11}, kField}, {{80, 29, 28, 12}, kField}},
         {-1, 0, -1}},
        {"a caption further above than a row gap names nothing",
         {{{5, 4, 40, 8}, kLabel}, {{5, 30, 93, 8}, kField}},
         {-1, -1}},
        {"the nearest row above counts even when it holds no text",
         {{{5, 64, 40, 8}, kLabel}, {{5, 75, 93, 8}, kField}, {{5, 87, 103, 40}, kField}},
         {-1, 0, -1}},
        {"a hidden text names nothing, and a hidden field is still named",
         {{{5, 5, 40, 8}, kLabel, false},
          {{50, 4, 40, 11}, kField},
          {{5, 20, 40, 8}, kLabel},
          {{50, 19, 40, 11}, kField, false}},
         {-1, -1, -1, 2}},
        {"items that need no label are left alone",
         {{{5, 5, 40, 8}, kLabel}, {{50, 4, 40, 11}, kNone}},
         {-1, -1}},
    };
    for (const LayoutCase& c : cases) {
        // The whole result is compared, so a label given to an item that should have none fails
        // the case too.
        EXPECT_EQ(FindLabels(c.items), c.expected) << c.what;
    }
}

TEST(ControlLabelsTest, ANameIsTheTextAsRead) {
    // Trailing colons, also the full-width one, and spaces are dropped. A single & marks a
    // shortcut key and goes, while && stands for one real &. Brackets are part of the name and
    // stay.
    const std::pair<QString, QString> cases[] = {
        {"文件名：", "文件名"},   {"Folder: ", "Folder"},
        {"&Save", "Save"},        {"Black && white", "Black & white"},
        {"增益(dB)", "增益(dB)"}, {"", ""},
    };
    for (const auto& [text, name] : cases) {
        EXPECT_EQ(NameFromLabelText(text), name) << text.toStdString();
    }
}

// The ids are used to look controls up, so each must differ. They start at 100, clear of the 0
// that kClose passes where kPlace passes the id of its label.
enum Id { kGainLabel = 100, kGain, kGainSlider, kAuto, kAutoLabel, kPlace, kExposureLabel, kMinutes, kClose };

// kGainLabel serves two controls: the edit on its row and the slider 3 units below it. kPlace has
// the text "M" right above it, so only the label id it carries can give it the exposure caption.
// kClose has neither text nor label and brings its own name.
DialogTemplate NamedTemplate() {
    DialogTemplate t;
    t.rect = QRect(0, 0, 113, 80);
    t.controls = {
        {kGainLabel, ControlKind::Static, "增益(dB)", QRect(5, 4, 40, 8)},
        {kGain, ControlKind::Edit, "", QRect(80, 3, 28, 11)},
        {kGainSlider, ControlKind::Slider, "", QRect(5, 15, 93, 8)},
        {kAuto, ControlKind::CheckBox, "", QRect(5, 27, 10, 10)},
        {kAutoLabel, ControlKind::Static, "自动", QRect(16, 28, 30, 8)},
        {kExposureLabel, ControlKind::Static, "曝光时间", QRect(5, 40, 40, 8)},
        {kMinutes, ControlKind::Static, "M", QRect(8, 50, 20, 8)},
        {kPlace, ControlKind::Static, "", QRect(5, 60, 103, 16), {}, 0, kExposureLabel},
        {kClose, ControlKind::PushButton, "", QRect(100, 0, 8, 8), {}, 0, 0, "Close"},
    };
    return t;
}

TEST(ControlLabelsTest, APanelNamesItsControlsAndFollowsTheirLabels) {
    Panel panel(NamedTemplate());
    // These three names come from the layout alone, as the template gives no label or name for
    // them.
    EXPECT_EQ(panel.Item(kGain)->accessibleName(), "增益(dB)");
    EXPECT_EQ(panel.Item(kGainSlider)->accessibleName(), "增益(dB)");
    EXPECT_EQ(panel.Item(kAuto)->accessibleName(), "自动");
    EXPECT_EQ(panel.Item(kPlace)->accessibleName(), "曝光时间") << "the template names its label";
    EXPECT_EQ(panel.Item(kClose)->accessibleName(), "Close") << "the template's own name";
    EXPECT_TRUE(panel.Item(kGainLabel)->accessibleName().isEmpty()) << "labels keep their own text";

    // The new text must reach both controls that took their name from this label. A name copied
    // once when the panel was built would still read "增益(dB)".
    panel.SetItemText(kGainLabel, "增益");
    EXPECT_EQ(panel.Item(kGain)->accessibleName(), "增益");
    EXPECT_EQ(panel.Item(kGainSlider)->accessibleName(), "增益");
    EXPECT_EQ(panel.Item(kAuto)->accessibleName(), "自动") << "other labels' controls keep their names";
}

}  // namespace
