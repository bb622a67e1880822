// The program's command line: an optional picture path and the options for the camera backend, the page
// shown at start and an unattended screenshot.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace app {

// The real cameras found, unless --camera says otherwise.
inline constexpr char kDefaultCamera[] = "auto";

struct CommandLine {
    QString picturePath;        // opened at start, empty for none
    QStringList otherPictures;  // more pictures named (a desktop passes every file chosen)
    QString camera = QString::fromLatin1(kDefaultCamera);  // a back end of camera/CameraBackends.h
    int tab = 0;                    // page shown at start: 0 capture, 1 manage, 2 process
    QString screenshotPath;         // render the settled main window to this PNG and quit
    bool reportFirstFrame = false;  // print a line on stderr when the first live frame is painted
    QString language;               // "en" or "zh_CN"; empty: the kept choice, else the desktop's
};

// The usage for --help or the version for --version, answered before anything else starts (no display is
// needed for them); empty when neither is asked for.
QString ImmediateAnswer(const QStringList& arguments);

// The arguments after the program name. Empty, with the reason in *error, for an option it does not
// know or a value out of range. The first picture named is the one opened; one picture is open at a time.
std::optional<CommandLine> ParseCommandLine(const QStringList& arguments, QString* error);

}  // namespace app
