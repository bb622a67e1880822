/*
 * Reads the program's arguments in two separate passes over the same list. ImmediateAnswer looks
 * only for the help and version options and returns the text to print. ParseCommandLine fills a
 * CommandLine from the rest or gives up with a message. It refuses --help and --version as
 * unknown, so ImmediateAnswer has to be asked first. Both take a bare -- as the end of the
 * options.
 */
#include "app/CommandLine.h"

#include "camera/CameraBackends.h"

namespace app {

namespace {

// Matches the option only with its '=': for "--tab", the argument "--tab=2" gives "2", while
// "--tab" and "--table=2" do not match and leave the value untouched. "--tab=" matches with an
// empty value, so the caller has to check for that.
bool TakeValue(const QString& argument, const QString& option, QString* value) {
    const QString prefix = option + u'=';
    if (!argument.startsWith(prefix)) {
        return false;
    }
    *value = argument.mid(prefix.size());
    return true;
}

// The picture and the options; the program's other windows say the rest.
QString Usage() {
    // arg() is applied to this first literal alone, before the pieces are joined, so a percent
    // sign in the back ends' help text is not taken for a placeholder.
    return QStringLiteral(
               "Usage: halvicap [OPTION]... [PICTURE]...\n"
               "Capture and imaging for scientific USB cameras; opens the first PICTURE at start.\n"
               "While Halvicap runs, a second start hands its picture to the running window and ends.\n"
               "\n"
               "  --camera=WHICH       cameras to use (%1 when not given):\n")
               .arg(QLatin1String(kDefaultCamera)) +
           QString::fromStdString(camera::BackendHelp("    ")) +
           QStringLiteral(
               "  --tab=N              page shown at start: 0 capture, 1 manage, 2 process\n"
               "  --screenshot=FILE    save the settled main window as a PNG picture and quit\n"
               "  --lang=LANGUAGE      the interface's language, en or zh_CN (the desktop's when not given)\n"
               "  --report-first-frame\n"
               "                       print a line on stderr when the first live frame is shown, and quit\n"
               "  --help               show this help and quit\n"
               "  --version            show the version and quit\n"
               "  --                   what follows is the picture, even if it begins with --\n"
               "\n"
               "The simulated cameras, for trying the program without one:\n"
               "  HALVICAP_SIM_CAMERAS=4,9       the models plugged in at start (codes; 4 when unset)\n"
               "  HALVICAP_SIM_HOTPLUG=OUT,BACK  pull the first camera out and plug it back in at these "
               "seconds\n"
               "  HALVICAP_SIM_LOSE_EVERY=N      every N-th frame is lost on the way, as on a busy link\n");
}

}  // namespace

// The first of the two options wins, and other arguments are not checked: "--tab=9 --help" still
// gives the usage, although the page number is out of range.
QString ImmediateAnswer(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        // What follows is a picture's name, even when it reads "--help".
        if (argument == QLatin1String("--")) {
            break;
        }
        if (argument == QLatin1String("--help")) {
            return Usage();
        }
        if (argument == QLatin1String("--version")) {
            return QStringLiteral("halvicap " HALVICAP_VERSION "\n");
        }
    }
    return {};
}

// Stops at the first argument it refuses. The error text is written only then, so the pointer must
// be valid but its content means nothing after a success. A repeated option overwrites the earlier
// one: "--tab=0 --tab=2" gives page 2. With pictures it is the first that counts, and later ones
// are collected in order.
std::optional<CommandLine> ParseCommandLine(const QStringList& arguments, QString* error) {
    CommandLine line;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        QString value;
        // Only two dashes make an option, so "-x" is taken as a picture. An empty first argument
        // leaves the path empty, and the next picture then takes its place.
        if (optionsEnded || !argument.startsWith(QLatin1String("--"))) {
            if (line.picturePath.isEmpty()) {
                line.picturePath = argument;
            } else {
                line.otherPictures << argument;
            }
        } else if (argument == QLatin1String("--")) {
            // Reached once at most: a second "--" is caught by the branch above and becomes a
            // picture's name.
            optionsEnded = true;
        } else if (TakeValue(argument, QStringLiteral("--camera"), &value)) {
            if (!camera::IsBackendName(value.toStdString())) {
                *error = QStringLiteral("--camera takes %1, not \"%2\"")
                             .arg(QString::fromStdString(camera::BackendNameList()), value);
                return std::nullopt;
            }
            line.camera = value;
        } else if (TakeValue(argument, QStringLiteral("--tab"), &value)) {
            bool ok = false;
            const int tab = value.toInt(&ok);
            // The ok flag is needed besides the range, because toInt gives 0 for text such as
            // "1x", and 0 is a valid page.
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
        } else if (TakeValue(argument, QStringLiteral("--lang"), &value)) {
            // Compared exactly, so "EN" and "zh" are refused, as is an empty value.
            if (value != QLatin1String("en") && value != QLatin1String("zh_CN")) {
                *error = QStringLiteral("--lang takes en or zh_CN, not \"%1\"").arg(value);
                return std::nullopt;
            }
            line.language = value;
        } else if (argument == QLatin1String("--report-first-frame")) {
            line.reportFirstFrame = true;
        } else {
            *error = QStringLiteral("unknown option %1 (see --help)").arg(argument);
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace app
