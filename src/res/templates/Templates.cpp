/*
 * Gathers the dialog templates into one set per language and hands them out by id. On the first
 * request in a language, every listed builder runs, its texts are translated, and the result is
 * stored under the template's id. Later requests in that language read the stored set. The
 * builders fetch string table texts while they run, so the language has to be chosen before the
 * first request.
 */
#include "res/Templates.h"

#include <QCoreApplication>
#include <map>

#include "TemplateBuilders.h"
#include "res/Strings.h"
#include "res/Translations.h"

namespace res {
namespace templates {

QString Str(int id) {
    return LoadString(id);
}

// The rectangle starts at 0, 0 and carries just the size. The controls are copied out of the
// initializer list, whose elements are const.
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

// The texts of a template in the interface's language: the templates hold the English source texts.
QString Translated(const QString& text) {
    // The context must be the same "templates" the data files mark their texts with. Text without
    // a catalogue entry comes back unchanged, as strings already taken from the string table
    // normally do.
    return text.isEmpty() ? text : QCoreApplication::translate("templates", text.toUtf8().constData());
}

void Translate(platform::DialogTemplate& dialog) {
    dialog.caption = Translated(dialog.caption);
    for (platform::ControlTemplate& control : dialog.controls) {
        control.text = Translated(control.text);
        control.name = Translated(control.name);
    }
}

std::map<int, platform::DialogTemplate> BuildAll() {
    using namespace templates;
    // A template is reachable by id only if its builder is listed here.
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
        OverlayTemplate,       LiveMeasureTemplate,
    };
    std::map<int, platform::DialogTemplate> byId;
    for (Builder build : builders) {
        platform::DialogTemplate dialog = build();
        Translate(dialog);
        // emplace does not overwrite, so if two builders gave the same id the earlier one in the
        // list would stay.
        byId.emplace(dialog.id, std::move(dialog));
    }
    return byId;
}

// Built on first use in each language: the texts come from the string table and the catalogues. Windows
// hold on to the template they were built from, so a language's set stays for the program's life.
const std::map<int, platform::DialogTemplate>& AllTemplates() {
    // Map nodes do not move when another language is added, so references handed out earlier stay
    // valid.
    static std::map<platform::Language, std::map<int, platform::DialogTemplate>> byLanguage;
    const platform::Language language = CurrentLanguage();
    auto found = byLanguage.find(language);
    if (found == byLanguage.end())
        found = byLanguage.emplace(language, BuildAll()).first;
    return found->second;
}

}  // namespace

// An unknown id gives an empty template instead of an error. A reference obtained before a
// language change keeps the old texts; ask again for the new ones.
const platform::DialogTemplate& DialogTemplateById(int id) {
    // Static, so the returned reference outlives the call.
    static const platform::DialogTemplate none;
    const auto& all = AllTemplates();
    const auto found = all.find(id);
    return found == all.end() ? none : found->second;
}

// The ids come in ascending order, as the map is sorted by key. The first call in a language
// builds the whole set.
std::vector<int> DialogTemplateIds() {
    std::vector<int> ids;
    for (const auto& [id, dialog] : AllTemplates()) {
        ids.push_back(id);
    }
    return ids;
}

}  // namespace res
