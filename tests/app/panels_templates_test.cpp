// Every dialog template holds every control its window needs, builds into a panel with all of them, and
// lays its visible controls out inside the window without overlaps; the panels of the control column fit
// its 210 pixels.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/Panel.h"
#include "res/Strings.h"
#include "res/Templates.h"
#include "ui/RegisterSkinControls.h"

namespace {

// One test parameter: a dialog number, whether the column's width limit applies, and the control
// numbers that must exist. An empty ids list is valid; such a dialog still has to build and to
// pass the layout checks.
struct Required {
    int dialog;
    bool inColumn;  // a panel of the 210-pixel control column
    std::vector<int> ids;
};

// The controls each window is described with, by number.
const std::vector<Required> kRequired = {
    {379, true, {1025, 1060, 1219, 1150, 1218, 1340, 1093, 1282}},
    {579, true, {1283, 1150, 1093}},
    {145, true, {1138, 1027, 1139, 1028, 1026, 1116, 1117, 1122, 1195, 1284, 1285, 1025, 1082,
                 1083, 1047, 1048, 1032, 1150, 1031, 1177, 1006, 1204, 1009, 1178, 1013, 1179,
                 1049, 1050, 1298, 1299, 1271, 1272, 1075, 1068, 1069, 1073, 1076, 1102, 1118,
                 1119, 1120, 1121, 1136, 1181, 1273, 1274, 1286, 1297, 1300, 1301}},
    {151, true, {1103, 1131, 1104, 1132, 1141, 1062, 1066, 1145, 1067, 1275, 1061, 1133,
                 1064, 1134, 1349, 1350, 1146, 1147, 1198, 1199, 1200, 1197, 1003, 1065,
                 1143, 1109, 1144, 1059, 1107, 1108, 1060, 1277, 1150, 1276}},
    {147, true, {1123, 1124, 1125, 1126, 1030, 1137, 1088, 1089, 1076, 1032, 1185, 1186, 1187, 1184,
                 1075, 1031, 1177, 1102, 1341, 1118, 1342, 1119, 1297, 1343, 1300, 1344, 1301}},
    {148, true, {1069, 1006, 1178, 1068, 1009, 1179, 1073, 1013, 1180, 1042, 1127,
                 1044, 1128, 1122, 1085, 1084, 1284, 1285, 1072, 1036, 1181, 1071,
                 1040, 1182, 1070, 1038, 1183, 1083, 1113, 1114, 1280, 1281}},
    {581, true, {1076, 1032, 1295, 1035, 1088, 1089, 1075, 1031, 1296, 1293, 1093, 1204, 1191, 1289, 1150,
                 1151, 1290, 1291, 1023, 1195, 1084, 1308, 1302, 1305, 1303, 1306, 1304, 1307, 1060, 1220}},
    {150, true, {1180, 1023, 1024, 1008, 1220, 1221}},
    {136, true, {1141, 1166, 1160, 1167, 1171, 1168, 1172, 1169, 1173, 1170, 1174, 1175, 1212}},
    {137, true, {1176, 1108}},
    {392, true, {1001, 1249, 1228, 1229, 1246, 1231, 1026, 1242, 1247, 1227, 1232, 1233, 1234, 1235, 1236,
                 1237, 1238, 1239, 1243, 1240, 1241, 1244, 1251, 1268, 1269, 1252, 1270, 1253, 1254, 1211,
                 1255, 1256, 1257, 1258, 1259, 1260, 1261, 1262, 1263, 1264, 1265, 1266, 1267}},
    {141,
     true,
     {1152, 1153, 1154, 1155, 1005, 1006, 1009, 1013, 1157, 1156, 1151, 1150, 1192, 1023, 1024, 1011, 1015}},
    {605,
     true,
     {1328, 1148, 1329, 1149, 1330, 1150, 1331, 1151, 1323, 1324, 1325, 1326, 1332, 1327, 1334, 1335, 1322,
      1321, 1081}},
    {607, true, {1337, 1148, 1338, 1149, 1339, 1150, 1336}},
    {321, true, {1188, 1156, 1159, 1157, 1160, 1351, 1352, 1214}},
    {226, false, {1191, 1203, 1206, 1204, 1209, 1217, 1, 2}},
    {135, true, {1001, 1002, 1149}},
    {280, false, {1148, 1150, 1164, 1083, 1165, 1196, 1163}},
    {130, false, {1213}},
    {584, false, {1047, 1048, 1008, 1009, 1004, 1007, 1006, 1005, 1221, 1082, 1083, 1316, 1317, 1320}},
    {332, false, {}},
    {597, false, {1317}},
    {602, false, {}},
    {100, false, {1}},
    {391, false, {1223}},
};

// A section is placed 5 pixels into a page that is 2 pixels narrower than the 210-pixel column.
constexpr int kColumnPanelPixels = 198;

// Looks only at the control's own hidden style bit in the template; no window is needed.
bool Visible(const platform::ControlTemplate& control) {
    return (control.style & platform::kStyleHidden) == 0;
}

class TemplateTest : public ::testing::TestWithParam<Required> {
protected:
    // Runs once before the first test of this suite. The custom control classes have to be
    // registered by then, because the tests look them up by name and build panels from them.
    static void SetUpTestSuite() { ui::RegisterSkinControls(); }
};

TEST_P(TemplateTest, HoldsEveryControlAndBuildsIntoAPanel) {
    const Required& required = GetParam();
    const platform::DialogTemplate& dialog = res::DialogTemplateById(required.dialog);
    // An unknown number yields a template with id 0 instead of an error, so this stops the test
    // before it reports every control as lacking.
    ASSERT_EQ(dialog.id, required.dialog);

    std::set<int> ids;
    for (const auto& control : dialog.controls) {
        ids.insert(control.id);
        // Only custom controls are looked up by class name here; the other kinds skip this check.
        if (control.kind == platform::ControlKind::Custom) {
            EXPECT_TRUE(platform::IsControlClassRegistered(control.className))
                << "control " << control.id << " class " << control.className.toStdString();
        }
    }
    platform::Panel panel(dialog);
    for (int id : required.ids) {
        // The two checks separate the causes: the first fails when the template lacks the control,
        // the second when the built panel cannot return it.
        EXPECT_TRUE(ids.count(id)) << "dialog " << required.dialog << " lacks control " << id;
        EXPECT_NE(panel.Item(id), nullptr) << "dialog " << required.dialog << " control " << id;
    }
}

// Hidden controls must lie inside the window too, but only visible ones are compared for overlap,
// so a hidden control may share its place with another one.
TEST_P(TemplateTest, VisibleControlsStayInsideTheWindowWithoutOverlapping) {
    const Required& required = GetParam();
    const platform::DialogTemplate& dialog = res::DialogTemplateById(required.dialog);
    // Control rectangles are relative to the dialog's own corner, so only the size of dialog.rect
    // is used and its position is dropped.
    const QRect window(QPoint(0, 0), dialog.rect.size());
    std::vector<const platform::ControlTemplate*> visible;
    for (const auto& control : dialog.controls) {
        EXPECT_TRUE(window.contains(control.rect))
            << "dialog " << required.dialog << " control " << control.id;
        if (Visible(control)) {
            // The pointers refer into dialog.controls, which stays unchanged for the whole test.
            visible.push_back(&control);
        }
    }
    for (std::size_t i = 0; i < visible.size(); ++i) {
        // Starting at i + 1 compares each pair once and no control with itself; four visible
        // controls make six comparisons.
        for (std::size_t j = i + 1; j < visible.size(); ++j) {
            // Touching edges do not count as an overlap: a control at x 0 with width 10 ends at
            // pixel 9, so a neighbour may start at x 10.
            EXPECT_FALSE(visible[i]->rect.intersects(visible[j]->rect))
                << "dialog " << required.dialog << ": " << visible[i]->id << " overlaps " << visible[j]->id;
        }
    }
    if (required.inColumn) {
        // Template rectangles are in dialog units and the limit is in pixels, hence the conversion
        // first. The limit of 198 equals 210 - 2 - 5 - 5.
        EXPECT_LE(platform::DialogUnitsToPixels(dialog.rect, dialog).width(), kColumnPanelPixels);
    }
}

// Each entry of kRequired becomes two tests, one for each TEST_P above, with names ending in, for
// example, dialog379. GoogleTest requires these names to be unique, so a dialog number may appear
// only once in the table.
INSTANTIATE_TEST_SUITE_P(EveryDialog, TemplateTest, ::testing::ValuesIn(kRequired),
                         [](const auto& info) { return "dialog" + std::to_string(info.param.dialog); });

// A lookup that finds nothing still returns a usable template, with id 0 and no controls. Callers
// can therefore tell a miss by comparing the id with the number they asked for.
TEST(Templates, EveryListedDialogCarriesItsOwnNumberAndAnUnknownNumberHasNone) {
    for (int id : res::DialogTemplateIds()) {
        EXPECT_EQ(res::DialogTemplateById(id).id, id);
    }
    EXPECT_EQ(res::DialogTemplateById(4711).id, 0);
    EXPECT_TRUE(res::DialogTemplateById(4711).controls.empty());
}

TEST(Templates, NumberedTextsComeFromTheStringTable) {
    // Ties a control of a dialog to the number of the string it must show. Several controls may
    // share one string, as 61474 does here.
    struct Text {
        int dialog;
        int control;
        int string;
    };
    const Text texts[] = {
        {379, 1025, 61474}, {145, 1025, 61474}, {151, 1277, 61474}, {151, 1109, 61484}, {605, 1321, 61518}};
    for (const Text& text : texts) {
        const auto& controls = res::DialogTemplateById(text.dialog).controls;
        const auto found = std::find_if(controls.begin(), controls.end(),
                                        [&](const auto& control) { return control.id == text.control; });
        // The iterator is dereferenced below, so a control that is not found has to end the test
        // here.
        ASSERT_NE(found, controls.end());
        EXPECT_EQ(found->text, res::LoadString(text.string)) << text.dialog << "/" << text.control;
        // Needed beside the comparison above, which would also hold if both texts were empty.
        EXPECT_FALSE(found->text.isEmpty());
    }
}

}  // namespace
