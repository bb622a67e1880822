/*
 * Keeps the capture configuration, the parameter groups and the start-up settings in memory and in
 * one settings file. Load fills the members from the file, and Write puts them back whole. An
 * operation that changes them takes a Snapshot, makes its change and calls Commit, which restores
 * the snapshot when the file cannot be written; KeepCaptureConfig and ReadGroup leave out that
 * step and keep their change in memory. Camera settings are copied in or out under state.lock,
 * while the members here have no lock of their own.
 */
#include "ParameterStore.h"

#include <algorithm>
#include <sstream>

#include "CaptureConfig.h"
#include "ExposureControl.h"
#include "NetworkAddress.h"
#include "platform/TextMarker.h"

namespace zorizided {
namespace {

constexpr int kMaxGroups = 4;
constexpr const char* kGroupPrefix = "group.";

std::string GroupSection(int index) {
    return kGroupPrefix + std::to_string(index);
}

std::string StartupSection(int modelCode) {
    return "startup." + std::to_string(modelCode);
}

}  // namespace

ParameterStore::ParameterStore(std::string path, CameraState& state, LastError& errors)
    : path(std::move(path)), state(state), errors(errors) {
    Load();
}

void ParameterStore::Load() {
    file.Load(path);
    captureConfig = ReadCaptureConfig(file, "capture");
    groups.clear();
    // Groups are numbered without gaps, so the first missing section ends the list.
    for (int i = 0; i < kMaxGroups; ++i) {
        const std::string section = GroupSection(i);
        if (!file.HasSection(section)) {
            break;
        }
        Group g;
        g.name = file.Get(section, "name");
        // A group stored without an id gets its position plus one, as 0 stands for no group.
        g.id = std::uint8_t(file.GetInt(section, "id", i + 1));
        g.settings.Read(file, section);
        g.capture = ReadCaptureConfig(file, section + ".capture");
        groups.push_back(g);
    }
    currentGroupId = std::uint8_t(file.GetInt("state", "currentGroupId", 0));
}

ParameterStore::Contents ParameterStore::Snapshot() const {
    return {file, captureConfig, groups, currentGroupId};
}

bool ParameterStore::Write() {
    WriteCaptureConfig(file, "capture", captureConfig);
    // Sections of the old groups go first, their .capture parts included. Otherwise a store cut
    // from three groups to two would still hold group.2, and the next Load would bring it back.
    for (const std::string& section : file.Sections()) {
        if (section.rfind(kGroupPrefix, 0) == 0) {
            file.RemoveSection(section);
        }
    }
    for (int i = 0; i < int(groups.size()); ++i) {
        const std::string section = GroupSection(i);
        file.Set(section, "name", groups[i].name);
        file.SetInt(section, "id", groups[i].id);
        groups[i].settings.Write(file, section);
        WriteCaptureConfig(file, section + ".capture", groups[i].capture);
    }
    file.SetInt("state", "currentGroupId", currentGroupId);
    if (std::string error; !file.Save(path, &error)) {
        return errors.Fail(error);
    }
    return true;
}

// The caller takes `before` ahead of its change; a snapshot taken later would hold the change and
// undo nothing. The file object is restored too, or the rejected values would go out with the next
// successful write.
bool ParameterStore::Commit(Contents before) {
    if (Write()) {
        return true;
    }
    file = std::move(before.file);
    captureConfig = std::move(before.captureConfig);
    groups = std::move(before.groups);
    currentGroupId = before.currentGroupId;
    return false;
}

std::vector<std::string> ParameterStore::NetworkCameras() const {
    std::vector<std::string> addresses;
    std::istringstream stored(file.Get("network", "cameras"));
    for (std::string address; stored >> address;) {
        // An entry that is no valid address is skipped here, though the stored line keeps it:
        // AddNetworkCamera extends that line as it stands.
        if (IsNetworkAddress(address)) {
            addresses.push_back(address);
        }
    }
    return addresses;
}

bool ParameterStore::AddNetworkCamera(const std::string& address) {
    std::vector<std::string> addresses = NetworkCameras();
    if (std::find(addresses.begin(), addresses.end(), address) != addresses.end()) {
        return true;
    }
    // Host names and addresses hold no spaces: one line of them, space-separated.
    std::string line = file.Get("network", "cameras");
    line += (line.empty() ? "" : " ") + address;
    Contents before = Snapshot();
    file.Set("network", "cameras", line);
    return Commit(std::move(before));
}

void ParameterStore::ReadStartup(int modelCode, CameraSettings* settings) const {
    if (file.HasSection(StartupSection(modelCode))) {
        settings->Read(file, StartupSection(modelCode));
    }
}

bool ParameterStore::ParameterApply() {
    if (!state.HasCamera()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    Contents before = Snapshot();
    {
        // The lock covers the copying only, and the slower file write in Commit runs without it.
        std::lock_guard<std::mutex> guard(state.lock);
        state.settings.Write(file, StartupSection(state.Model().code));
    }
    return Commit(std::move(before));
}

bool ParameterStore::SetCaptureConfig(const CameraCaptureConfig& config) {
    if (const std::string problem = CaptureConfigProblem(config); !problem.empty()) {
        return errors.Fail(problem);
    }
    Contents before = Snapshot();
    captureConfig = config;
    // The stored copy carries no notify window, so neither the file nor a group gets one from
    // here.
    captureConfig.notifyWindow = nullptr;
    // The group last loaded or saved carries the file-save settings too.
    for (Group& g : groups) {
        if (g.id == currentGroupId) {
            g.capture = captureConfig;
        }
    }
    return Commit(std::move(before));
}

void ParameterStore::KeepCaptureConfig(const CameraCaptureConfig& config) {
    // The capture runs with this configuration whether or not the file takes it.
    captureConfig = config;
    captureConfig.notifyWindow = nullptr;
    // A failed write leaves its reason as the last error and the new configuration in memory, from
    // where a later Write can store it.
    Write();
}

bool ParameterStore::ValidGroup(int index) {
    if (index < 0 || index >= int(groups.size())) {
        return errors.Fail("group index out of range");
    }
    return true;
}

bool ParameterStore::AddGroup(const std::string& name) {
    if (name.empty()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "a group needs a name"));
    }
    if (int(groups.size()) >= kMaxGroups) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "at most four parameter groups"));
    }
    if (std::any_of(groups.begin(), groups.end(), [&](const Group& g) { return g.name == name; })) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "a group of that name exists"));
    }
    Contents before = Snapshot();
    Group group;
    group.name = name;
    // Takes the smallest free id from 1 up: with 1 and 3 in use it is 2. The id stays with the
    // group when a deletion shifts the indexes, so currentGroupId can refer to it.
    for (int id = 1; id < 256; ++id) {
        if (std::none_of(groups.begin(), groups.end(), [&](const Group& g) { return g.id == id; })) {
            group.id = std::uint8_t(id);
            break;
        }
    }
    {
        std::lock_guard<std::mutex> guard(state.lock);
        group.settings = state.settings;
    }
    group.capture = captureConfig;
    groups.push_back(group);
    return Commit(std::move(before));
}

bool ParameterStore::SaveGroup(int index) {
    if (!ValidGroup(index) ||
        !(state.HasCamera() || errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera")))) {
        return false;
    }
    Contents before = Snapshot();
    {
        std::lock_guard<std::mutex> guard(state.lock);
        groups[index].settings = state.settings;
    }
    groups[index].capture = captureConfig;
    currentGroupId = groups[index].id;
    return Commit(std::move(before));
}

// Copies a group into the camera's settings without writing the file: the new currentGroupId gets
// there with the next Write.
bool ParameterStore::ReadGroup(int index) {
    if (!ValidGroup(index) ||
        !(state.HasCamera() || errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera")))) {
        return false;
    }
    {
        std::lock_guard<std::mutex> guard(state.lock);
        CameraSettings& settings = state.settings;
        settings = groups[index].settings;
        // The group may come from another model: its values are brought into this one's ranges.
        settings.FitTo(state.Model());
        settings.processing.flatField = settings.processing.flatField && state.flat != nullptr;
        // MaxExposureMs runs with state.lock held and so must not take it. The limit is applied
        // after FitTo, as the stored exposure may exceed what is possible now.
        settings.exposureMs = std::min(settings.exposureMs, MaxExposureMs(state));
    }
    captureConfig = groups[index].capture;
    currentGroupId = groups[index].id;
    // The guard has ended by now, which leaves ApplySensor free to lock the state.
    state.ApplySensor(true);
    return true;
}

bool ParameterStore::DeleteGroup(int index) {
    if (!ValidGroup(index)) {
        return false;
    }
    Contents before = Snapshot();
    // AddGroup hands out ids from 1, so 0 marks that no group is current.
    if (groups[index].id == currentGroupId) {
        currentGroupId = 0;
    }
    groups.erase(groups.begin() + index);
    return Commit(std::move(before));
}

bool ParameterStore::RenameGroup(int index, const std::string& name) {
    if (!ValidGroup(index)) {
        return false;
    }
    if (name.empty()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "a group needs a name"));
    }
    Contents before = Snapshot();
    groups[index].name = name;
    return Commit(std::move(before));
}

}  // namespace zorizided
