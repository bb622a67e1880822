// A reason a library gave for a failure (see platform/Reason.h), in the interface language.
#pragma once

#include <QString>
#include <string>

namespace platform {

// Each of the reason's sentences that the "reasons" catalogue knows, with its quoted name put back, in the
// interface language; the others (a third-party library's or the system's words) as they are.
QString ReasonText(const std::string& reason);

}  // namespace platform
