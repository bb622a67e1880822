#include "app/QVCaptureApp.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <QStandardPaths>
#include <cstdio>

#include "app/FirstFrameWatch.h"
#include "app/HandOver.h"
#include "app/LanguageChoice.h"
#include "app/MainFrame.h"
#include "app/OldLocations.h"
#include "app/Screenshot.h"
#include "appcore/CameraPanelRules.h"
#include "camera/ZORIzided.h"
#include "live/LivePreviewDlg.h"
#include "pages/ManageView.h"
#include "picture/ImageProcessor.h"
#include "pictureview/QVCaptureDoc.h"
#include "platform/Environment.h"
#include "platform/Language.h"
#include "platform/Prompts.h"
#include "platform/ReasonText.h"
#include "platform/ScriptedPrompts.h"
#include "platform/Settings.h"
#include "platform/SingleInstance.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "res/Translations.h"
#include "ui/RegisterSkinControls.h"

namespace {

// Without a screen to fill, the window gets the size of a common desktop.
constexpr QSize kOffscreenSize(1600, 1000);

void PrintError(const QString& text) {
    std::fprintf(stderr, "halvicap: %s\n", qPrintable(text));
}

// How many shared objects are mapped into the program, and which of its own modules are among them.
void PrintSharedObjects() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    maps.open(QIODevice::ReadOnly);
    QSet<QString> mapped;
    QStringList modules;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        const QString file = path < 0 ? QString() : QString::fromUtf8(line.mid(path));
        const QString name = file.section(u'/', -1);
        if ((name.endsWith(QLatin1String(".so")) || name.contains(QLatin1String(".so."))) &&
            !mapped.contains(file)) {
            mapped.insert(file);
            if (name.startsWith(QLatin1String("libhalvicap_"))) {
                modules << name;
            }
        }
    }
    std::fprintf(stderr, "halvicap: %lld shared objects mapped, modules: %s\n",
                 static_cast<long long>(mapped.size()),
                 modules.isEmpty() ? "none" : qPrintable(modules.join(u' ')));
}

bool Offscreen() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

}  // namespace

CQVCaptureApp::CQVCaptureApp(QString oldProgramFolder) : oldProgramFolder(std::move(oldProgramFolder)) {}

void CQVCaptureApp::ReportFirstFrame() {
    app::CMainFrame* shown = frame.get();
    firstFrame = std::make_unique<app::FirstFrameWatch>(shown->LivePreview()->ImageControl(), [shown] {
        PrintSharedObjects();
        std::fprintf(stderr, "halvicap: first live frame painted\n");
        shown->close();
        QCoreApplication::exit(0);
    });
}

CQVCaptureApp::~CQVCaptureApp() = default;

void CQVCaptureApp::TakeHandOver(const QStringList& lines) {
    QStringList refused;
    const QString picture = app::AcceptedPicture(lines, &refused);
    if (!refused.isEmpty()) {
        frame->ComeForward();
        platform::Prompts().MessageBox(
            QCoreApplication::translate("app", "Not opened:") + u'\n' + refused.join(u'\n'),
            platform::MB_OK | platform::MB_ICONWARNING, frame.get());
    }
    if (picture.isEmpty()) {
        frame->ComeForward();
    } else {
        frame->OpenHandedPicture(picture);
    }
}

int CQVCaptureApp::Run(const QStringList& arguments) {
    QString error;
    const std::optional<app::CommandLine> commandLine = app::ParseCommandLine(arguments, &error);
    if (!commandLine) {
        PrintError(error);
        return 2;
    }
    if (!InitInstance(*commandLine)) {
        return handedOver ? 0 : 1;
    }
    return QApplication::exec();
}

bool CQVCaptureApp::InitInstance(const app::CommandLine& commandLine) {
    platform::SetStringLoader(res::LoadString);
    const QString organisation = res::LoadString(res::kStrCompanyName);
    const QString application = res::LoadString(res::kStrAppTitle);
    // The language first: every window and message from here on speaks it.
    res::InstallLanguage(platform::ChooseLanguage(
        commandLine.language,
        app::OpenProgramSettings()->Value(QString::fromLatin1(platform::kLanguageSetting)).toString(),
        platform::ReadEnvironment));
    // Nobody is there to answer a message box in an unattended run: each takes its default answer and its
    // text goes to stderr.
    platform::ScriptedPrompts* unattended = nullptr;
    if (!commandLine.screenshotPath.isEmpty() || commandLine.reportFirstFrame) {
        unattended = &platform::InstallScriptedPrompts();
    }
    instance = std::make_unique<platform::SingleInstance>(QString::fromLatin1(kInstanceName));
    channel = std::make_unique<platform::InstanceChannel>(QString::fromLatin1(kInstanceName));
    const bool running = instance->TryLock();
    if (!running) {
        // A lock file that is there and not ours belongs to a running copy, which opens the pictures given
        // here (a file opened from the file manager); one that could not even be made leaves the program
        // to run without the guard.
        if (QFileInfo::exists(instance->LockPath())) {
            const QStringList pictures = app::HandOverLines(commandLine);
            handedOver = unattended == nullptr && !pictures.isEmpty() && channel->Send(pictures);
            if (!handedOver) {
                platform::Prompts().MessageBox(res::kStrAlreadyRunning);
            }
            return false;
        }
        PrintError(instance->ErrorText());
    } else {
        app::CarryOverOldNotes(oldProgramFolder, platform::UserDataFolder());
    }

    if (running) {
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/';
        app::CarryOverOldSettings(
            config + organisation + u'/' + application + QStringLiteral(".ini"),
            config + organisation.toLower() + u'/' + application.toLower() + QStringLiteral(".ini"));
    }
    settings = app::OpenProgramSettings(kRecentFiles);
    ui::RegisterSkinControls();
    if (ZORIzidedSelectBackend(commandLine.camera.toUtf8().constData()) == 0) {
        PrintError(QStringLiteral("the camera backend \"%1\" is not available: %2")
                       .arg(commandLine.camera, platform::ReasonText(ZORIzidedGetLastError())));
        return false;
    }

    frame = std::make_unique<app::CMainFrame>();
    // Listening from here on: a later start is heard even while start-up waits on a message box.
    if (running) {
        QString error;
        if (!channel->Listen([this](const QStringList& lines) { TakeHandOver(lines); }, &error)) {
            PrintError(error);
        }
    }
    if (!commandLine.screenshotPath.isEmpty()) {
        screenshot = std::make_unique<app::ScreenshotTaker>(*frame, commandLine.screenshotPath);
    }
    if (Offscreen()) {
        frame->resize(kOffscreenSize);
        frame->show();
    } else {
        frame->showMaximized();
    }
    frame->ManageView()->SelectTab(commandLine.tab);
    QString picture = commandLine.picturePath;
    // A picture opened from the file manager that cannot be read is told in a message box, not only on a
    // terminal nobody sees.
    if (!picture.isEmpty() && !frame->Document().OnOpenDocument(picture)) {
        frame->TellPictureNotOpened(picture);
        picture.clear();
    }
    frame->FinishStartup(picture);

    if (unattended != nullptr) {
        for (const platform::PromptRecord& prompt : unattended->Records()) {
            PrintError(prompt.text);
        }
    }
    if (screenshot) {
        screenshot->Arm();
    }
    if (commandLine.reportFirstFrame) {
        // Only the capture page shows the live image.
        if (!appcore::IsPreviewing(appcore::ReadMgr()) || !frame->LivePreview()->isVisible()) {
            PrintError(QStringLiteral("no live preview to report on"));
            return false;
        }
        ReportFirstFrame();
    }
    return true;
}
