#include "app/CommandLine.h"

namespace app {

namespace {

bool TakeValue(const QString& argument, const QString& option, QString* value) {
    const QString prefix = option + u'=';
    if (!argument.startsWith(prefix)) {
        return false;
    }
    *value = argument.mid(prefix.size());
    return true;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const QStringList& arguments, QString* error) {
    CommandLine line;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        QString value;
        if (optionsEnded || !argument.startsWith(QLatin1String("--"))) {
            if (!line.picturePath.isEmpty()) {
                *error = QStringLiteral("only one picture can be opened: %1").arg(argument);
                return std::nullopt;
            }
            line.picturePath = argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (TakeValue(argument, QStringLiteral("--camera"), &value)) {
            static const QStringList kBackends = {"auto", "sim", "v4l2", "aravis", "aravis:fake", "none"};
            if (!kBackends.contains(value)) {
                *error =
                    QStringLiteral("--camera takes auto, sim, v4l2, aravis, aravis:fake or none, not \"%1\"")
                        .arg(value);
                return std::nullopt;
            }
            line.camera = value;
        } else if (TakeValue(argument, QStringLiteral("--tab"), &value)) {
            bool ok = false;
            const int tab = value.toInt(&ok);
            if (!ok || tab < 0 || tab > 2) {
                *error = QStringLiteral("--tab takes 0, 1 or 2, not \"%1\"").arg(value);
                return std::nullopt;
            }
            line.tab = tab;
        } else if (TakeValue(argument, QStringLiteral("--screenshot"), &value)) {
            if (value.isEmpty()) {
                *error = QStringLiteral("--screenshot needs a file name");
                return std::nullopt;
            }
            line.screenshotPath = value;
        } else if (argument == QLatin1String("--report-first-frame")) {
            line.reportFirstFrame = true;
        } else {
            *error = QStringLiteral("unknown option %1").arg(argument);
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace app
