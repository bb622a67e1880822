// The subcommands' entry points, each in its own file (CaptureCommand.cpp, MeasureCommand.cpp, ...).
#pragma once

#include <QStringList>

namespace cli {
int MeasureCommand(const QStringList& arguments);
}  // namespace cli
