// What the picture subcommands share: an output path checked against the inputs before anything is done.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace cli {

// A reason when `output` would land on one of `inputs` (the same file by any name) or has no picture
// extension; nothing when it may be written.
std::optional<QString> RefuseOutput(const QString& output, const QStringList& inputs);

}  // namespace cli
