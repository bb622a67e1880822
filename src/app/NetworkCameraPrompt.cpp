/*
 * Takes an address from the user, registers it with the camera library and then chooses the entry
 * by the index the library hands back.
 */
#include "NetworkCameraPrompt.h"

#include <QString>
#include <optional>

#include "camera/ZORIzided.h"
#include "platform/Prompts.h"
#include "platform/ReasonText.h"
#include "res/StringIds.h"
#include "res/Strings.h"

namespace app {
namespace {

QString LastError() {
    return platform::ReasonText(ZORIzidedGetLastError());
}

}  // namespace

bool AskForNetworkCamera(QWidget* owner) {
    platform::PromptService& prompts = platform::Prompts();
    const std::optional<QString> typed = prompts.AskText(
        res::LoadString(res::kStrNetworkCameraTitle), res::LoadString(res::kStrNetworkCameraAsk), {}, owner);
    // A cancelled prompt and an answer of only spaces both end up as an empty string, so one test
    // covers them.
    const QString address = typed ? typed->trimmed() : QString();
    if (address.isEmpty()) {
        return false;  // cancelled, or nothing typed
    }
    int index = -1;
    if (ZORIzidedAddNetworkCamera(address.toUtf8().constData(), &index) != 1) {
        prompts.MessageBox(res::LoadString(res::kStrNetworkCameraRefused).arg(address, LastError()),
                           platform::MB_OK | platform::MB_ICONWARNING, owner);
        return false;
    }
    // The camera has already been added here, so a failed choice is told to the user but the
    // function still returns true.
    if (QVCChoiceCamera(index) != 1) {
        prompts.MessageBox(res::LoadString(res::kStrNetworkCameraSilent).arg(LastError()),
                           platform::MB_OK | platform::MB_ICONWARNING, owner);
    }
    return true;
}

}  // namespace app
