// Why an operation failed, as the libraries say it: English sentences joined by ": ", the first ours, the
// last often a third-party library's or the system's own words ("Cannot read "a.tif": Not a TIFF file").
// Our sentences are marked for the translation catalogues with Qt's no-op marker in the "reasons" context,
// a name in them written as %1; platform::ReasonText shows a reason in the interface language. Qt-free, for
// the capture engine and the kit as much as for the windows.
#pragma once

#include <string>

#include "platform/TextMarker.h"

namespace platform {

// `sentence` with its %1 replaced by `name` in double quotes, the form ReasonText recognises a name by.
inline std::string Reason(const char* sentence, const std::string& name) {
    std::string text = sentence;
    if (const std::size_t at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, "\"" + name + "\"");
    }
    return text;
}

}  // namespace platform
