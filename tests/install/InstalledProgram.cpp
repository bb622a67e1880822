// The installed program's code at work, run by install_test.sh from a copy of the install's bin folder:
// it starts as the program does, captures, writes a note, saves a parameter group and a calibration. The
// script then checks that the install did not change and where each file went. The environment (HOME and
// the XDG folders) is the script's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "WaitFor.h"
#include "app/MainFrame.h"
#include "app/QVCaptureApp.h"
#include "appcore/CameraPanelRules.h"
#include "camera/ZORIzided.h"
#include "measurelib/Dialogs.h"
#include "measurelib/QVMeasure.h"
#include "pages/CapturePage.h"
#include "pages/ManagePage.h"
#include "pages/ManageView.h"
#include "pages/ProcessPage.h"
#include "panels/ParamGroupDlg.h"
#include "picture/ImageProcessor.h"
#include "picture/NoteStore.h"
#include "pictureview/QVCaptureDoc.h"
#include "pictureview/QVCaptureView.h"
#include "platform/Environment.h"
#include "platform/ScriptedPrompts.h"
#include "processing/MeasureToolBar.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "saving/RecordDlg.h"
#include "thumbstrip/PictureInfoDlg.h"
#include "ui/SkinFile.h"

namespace {

// The modules of the program mapped into this process, with their paths.
QStringList MappedModules() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    maps.open(QIODevice::ReadOnly);
    QStringList modules;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        const QString file = path < 0 ? QString() : QString::fromUtf8(line.mid(path));
        if (file.section(u'/', -1).startsWith(QLatin1String("libhalvicap")) && !modules.contains(file)) {
            modules << file;
        }
    }
    return modules;
}

TEST(InstalledProgram, CapturesKeepsANoteAGroupAndACalibrationInTheUsersFolders) {
    platform::ScriptedPrompts& prompts = platform::InstallScriptedPrompts();
    const QString program = platform::ProgramFolder();
    CQVCaptureApp app(program);
    QString error;
    ASSERT_TRUE(app.InitInstance(*app::ParseCommandLine({"--camera=sim"}, &error)));
    app::CMainFrame& frame = *app.MainFrame();
    ASSERT_TRUE(appcore::IsPreviewing(appcore::ReadMgr()));

    // The read-only files come from the install's share folders, the modules from its module folder.
    EXPECT_EQ(platform::ProgramFilesFolder("skin", platform::ProgramFiles::Data),
              QDir::cleanPath(program + "../share/halvicap") + u'/');
    EXPECT_FALSE(ui::LoadSkinImage(QStringLiteral("panel_bg.bmp")).isNull());
    const QString help = res::LoadString(res::kStrHelpFileName);
    EXPECT_TRUE(
        QFile::exists(platform::ProgramFilesFolder(help, platform::ProgramFiles::Documentation) + help));

    // 拍摄: one picture into the default folder, ~/Pictures/Halvicap.
    const QString shots = QDir::homePath() + QStringLiteral("/Pictures/Halvicap");
    saving::CRecordDlg& record = *frame.ManageView()->CapturePage()->RecordPanel();
    record.Command(res::ids::record::kCapture);
    ASSERT_TRUE(testsupport::WaitFor(
        [&] {
            return !QDir(shots).entryList(QDir::Files).isEmpty() && appcore::ReadMgr().capturing == 0 &&
                   record.Item(res::ids::record::kCapture)->isEnabled();
        },
        30000));
    const QString picture = shots + u'/' + QDir(shots).entryList(QDir::Files).first();
    // The program's library and the codec modules the capture needed, all from the install's module folder.
    const QString installedModules = QFileInfo(program + QStringLiteral("../lib")).canonicalFilePath() + u'/';
    const QStringList modules = MappedModules();
    EXPECT_GE(modules.size(), 2) << modules.join(u' ').toStdString();
    for (const QString& module : modules) {
        EXPECT_TRUE(module.startsWith(installedModules) && module.contains(QLatin1String("/halvicap/")))
            << module.toStdString() << " is not the installed one";
    }

    // A parameter group, saved by name.
    panels::CParamGroupDlg& groups = *frame.ManageView()->CapturePage()->GroupsPanel();
    groups.SetItemText(res::ids::paramgroups::kName, QStringLiteral("Installed"));
    groups.Command(res::ids::paramgroups::kSave);

    // A note on the captured picture, from the manage page.
    ASSERT_TRUE(frame.Document().OnOpenDocument(picture));
    frame.ManageView()->SelectTab(1);
    thumbstrip::CPictureInfoDlg& info = *frame.ManageView()->ManagePage()->PictureInfoPanel();
    info.RefreshInfo();
    info.SetItemText(res::ids::pictureinfo::kNote, QStringLiteral("kept in the data folder"));
    info.Command(res::ids::pictureinfo::kSave);
    EXPECT_EQ(picture::ReadNote(platform::UserDataFolder(), frame.Document().Processor().Identity().name,
                                frame.Document().Processor().Identity().time),
              QStringLiteral("kept in the data folder"));

    // A calibration: a line drawn on the picture, then 标定 with its length.
    frame.ManageView()->SelectTab(2);
    processing::CMeasureToolBar& tools = *frame.ManageView()->ProcessPage()->MeasurePanel();
    pictureview::CQVCaptureView& view = *frame.PictureView();
    tools.SetChecked(res::ids::measure::kLine, true);
    tools.Command(res::ids::measure::kLine);
    view.grab();
    const QRect& shown = frame.Document().Processor().View().ImageRect();
    const QPoint from = shown.topLeft() + QPoint(10, 10) - view.ScrollPosition();
    const QPoint to = from + QPoint(100, 0);
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
    QTest::mouseMove(&view, (from + to) / 2);
    QTest::mouseMove(&view, to);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
    prompts.QueueModal([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(measurelib::names::kName)->setText("installed");
        dialog.findChild<QDoubleSpinBox*>(measurelib::names::kLength)->setValue(25);
        dialog.findChild<QComboBox*>(measurelib::names::kUnit)->setCurrentText(QString::fromUtf8("µm"));
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return dialog.result();
    });
    tools.Command(res::ids::measure::kCalibrate);
    EXPECT_EQ(frame.Document().Processor().Measure().Object()->CurrentCalibration().name, "installed");

    for (const platform::PromptRecord& shown : prompts.RecordsOf(platform::PromptKind::MessageBox)) {
        std::printf("message: %s\n", qPrintable(shown.text));
    }
    ZORIzidedUnInit();
}

}  // namespace

// The script's environment stays as it is: no private folders here, unlike the other test programs.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
