#include "res/Templates.h"

#include <map>

#include "TemplateBuilders.h"
#include "res/Strings.h"

namespace res {
namespace templates {

QString Str(int id) {
    return LoadString(id);
}

DialogTemplate Dialog(int id, int width, int height, std::initializer_list<ControlTemplate> controls) {
    DialogTemplate dialog;
    dialog.id = id;
    dialog.rect = QRect(0, 0, width, height);
    dialog.controls.assign(controls.begin(), controls.end());
    return dialog;
}

}  // namespace templates

namespace {

using Builder = platform::DialogTemplate (*)();

// Built on first use: the texts come from the string table.
const std::map<int, platform::DialogTemplate>& AllTemplates() {
    static const std::map<int, platform::DialogTemplate> all = [] {
        using namespace templates;
        constexpr Builder builders[] = {
            AboutTemplate,         LivePreviewTemplate,
            SectionTemplate,       PictureInfoTemplate,
            PathTemplate,          AdjustTemplate,
            BasicControlTemplate,  ExposureControlTemplate,
            ColorControlTemplate,  ParamGroupTemplate,
            FileSaveTemplate,      TopBarTemplate,
            LabelTemplate,         FillerTemplate,
            RecordTemplate,        FullScreenExitTemplate,
            MeasureTemplate,       ProgressTemplate,
            FluorescenceTemplate,  CaptureToolBarTemplate,
            CompareTemplate,       SplitTemplate,
            ChannelTemplate,       HdrTemplate,
            ImageToolBarTemplate,  ThumbStripTemplate,
            RegionPickerTemplate,  LevelsTemplate,
            VideoCompressTemplate, CompressorSettingsTemplate,
            FocusStackTemplate,    StitchTemplate,
        };
        std::map<int, platform::DialogTemplate> byId;
        for (Builder build : builders) {
            platform::DialogTemplate dialog = build();
            byId.emplace(dialog.id, std::move(dialog));
        }
        return byId;
    }();
    return all;
}

}  // namespace

const platform::DialogTemplate& DialogTemplateById(int id) {
    static const platform::DialogTemplate none;
    const auto& all = AllTemplates();
    const auto found = all.find(id);
    return found == all.end() ? none : found->second;
}

std::vector<int> DialogTemplateIds() {
    std::vector<int> ids;
    for (const auto& [id, dialog] : AllTemplates()) {
        ids.push_back(id);
    }
    return ids;
}

}  // namespace res
