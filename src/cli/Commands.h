// The subcommands' entry points, each in its own file (CaptureCommand.cpp, MeasureCommand.cpp, ...).
#pragma once

#include <QStringList>

namespace cli {

int RunCapture(const QStringList& arguments);
int RunRecord(const QStringList& arguments);
int RunMeasure(const QStringList& arguments);
int RunProcess(const QStringList& arguments);
int RunSplit(const QStringList& arguments);
int RunMerge(const QStringList& arguments);
int RunHdr(const QStringList& arguments);
int RunEdf(const QStringList& arguments);
int RunStitch(const QStringList& arguments);
int RunInfo(const QStringList& arguments);

}  // namespace cli
