// The subcommands' entry points, each in its own file (CaptureCommand.cpp, MeasureCommand.cpp, ...).
#pragma once

#include <QStringList>

namespace cli {

int RunCapture(const QStringList& arguments);
int RunRecord(const QStringList& arguments);

}  // namespace cli
