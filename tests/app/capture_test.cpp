// Capturing and recording from the program: the record panel's 拍摄 with the file-save section's
// settings on the simulated camera, the files it writes, the strip that lists them and every failure the
// user is told about.
#include <gtest/gtest.h>

#include <tiffio.h>
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include "CaptureFiles.h"
#include "TestLanguage.h"
#include "WaitFor.h"
#include "app/TopBar.h"
#include "appcore/CameraPanelRules.h"
#include "camera/CameraMessages.h"
#include "frame_fixture.h"
#include "kit/VideoFile.h"
#include "live/LivePreviewDlg.h"
#include "measurelib/QVMeasure.h"
#include "pages/ManageView.h"
#include "platform/AtomicFileTestSeam.h"
#include "platform/ListControl.h"
#include "platform/ModalDialog.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "saving/FileSaveDlg.h"
#include "saving/ProgressDlg.h"
#include "saving/RecordDlg.h"
#include "saving/VideoCompressDlg.h"
#include "thumbstrip/ThumbListCtrl.h"
#include "thumbstrip/ThumbStripDlg.h"
#include "ui/KitMessages.h"
#include "ui/TimeEditor.h"

namespace {

namespace filesave = res::ids::filesave;
namespace record = res::ids::record;

// File types by their codes: the section lists them in the capture table's order.
using TypeCode = std::uint8_t;
constexpr TypeCode kBmp = camera::kFileBmp;
constexpr TypeCode kJpg = camera::kFileJpg;
constexpr TypeCode kTif = camera::kFileTif;
constexpr TypeCode kRaw = camera::kFileRaw;
constexpr TypeCode kAvi = camera::kFileAvi;

class CaptureFromProgram : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        shots = Folder() + QStringLiteral("shots/");
        ASSERT_TRUE(QDir().mkpath(shots));
        // The library keeps the configuration of the last capture: every test starts from the defaults.
        CameraCaptureConfig defaults;
        defaults.folderPath = shots.toStdString();
        defaults.fileName = "shot";
        ASSERT_EQ(ZORIzidedSetCameraCaptureConfig(&defaults), 1);
        // One ZR-C500 whose device path the test knows, to pull it out and plug it back.
        zorizided::testseam::UnplugAllSimCameras();
        camera = zorizided::testseam::PlugSimCamera(4);
        MakeFrame("sim");
        fileSave = CapturePage().FileSavePanel();
        recordPanel = CapturePage().RecordPanel();
        Strip().ShowFolderAndOpenFirst(shots);
        recordPanel->Command(record::kStart);
        ASSERT_TRUE(appcore::CameraPreviewing());
        // The smallest capture resolution and a short exposure keep the files small and the frames quick.
        ASSERT_EQ(ZORIzidedSetResCapture(2), 1);
        ASSERT_EQ(ZORIzidedSetExposureTimeMS(2, 1), 1);
    }
    void TearDown() override {
        platform::testseam::ClearWriteFailure();
        if (unplugged) {
            // The capture of a lost camera may still be finishing its files.
            EXPECT_TRUE(testsupport::WaitFor([] { return ZORIzidedUnInit() == 1; }));
            zorizided::testseam::ReplugSimCamera(4, camera);
        }
        FrameTest::TearDown();
    }
    void Unplug() {
        ASSERT_TRUE(zorizided::testseam::UnplugSimCamera(camera));
        unplugged = true;
    }
    // A continuous capture loses its camera after two pictures: the loss is reported, the pictures taken
    // before are kept and listed.
    void PullTheCameraOutMidCaptureExpectingItReported() {
        ChooseType(kJpg);
        EnterContinuous(1000, 20);
        recordPanel->Command(record::kCapture);
        ASSERT_TRUE(testsupport::WaitFor([&] { return Files().size() >= 2; }, 20000));
        Unplug();
        ASSERT_TRUE(testsupport::WaitFor([&] { return !MessageBoxes().empty(); }, 20000));
        EXPECT_TRUE(MessageBoxes()[0].text.contains(QStringLiteral("camera was disconnected")))
            << MessageBoxes()[0].text.toStdString();
        EXPECT_FALSE(recordPanel->Item(record::kCounter)->isVisible());
        QCoreApplication::processEvents();
        EXPECT_EQ(Thumbs().Model().Count(), Files().size())
            << "the pictures taken before are kept and listed";
    }

    void ChooseType(TypeCode code) {
        platform::AsListControl(fileSave->Item(filesave::kFileType))
            ->SetCurSel(saving::CFileSaveDlg::IndexOfFileType(code));
        fileSave->SendMessage(ui::kMsgComboSelChange, filesave::kFileType);
    }
    // A box, radio or push-like button clicked until it is `on`.
    void Tick(int id, bool on) {
        auto* button = qobject_cast<QAbstractButton*>(fileSave->Item(id));
        ASSERT_NE(button, nullptr);
        if (button->isChecked() != on) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        ASSERT_EQ(button->isChecked(), on);
    }
    // The continuous group: ticked, then count and interval entered with 输入 and committed with 确定.
    void EnterContinuous(int count, int intervalMs) {
        Tick(filesave::kContinuous, true);
        Tick(filesave::kInput, true);
        fileSave->SetItemInt(filesave::kFrameCount, count);
        fileSave->findChild<ui::CTimeEditor*>()->SetValue(intervalMs);
        Tick(filesave::kInput, false);
    }
    bool Idle() const {
        return recordPanel->Item(record::kCapture)->isEnabled() && appcore::ReadMgr().capturing == 0;
    }
    // Presses 拍摄 on the record panel and waits until the controls are back to idle.
    void CaptureAndWait(int timeoutMs = 20000) {
        recordPanel->Command(record::kCapture);
        ASSERT_TRUE(testsupport::WaitFor([&] { return Idle(); }, timeoutMs));
        QCoreApplication::processEvents();  // the strip's rebuild queued behind the last file
    }
    // The strip lists the capture folder afresh (showing the folder it shows already does nothing).
    void ListShots() {
        Strip().ShowFolderAndOpenFirst(Folder());
        Strip().ShowFolderAndOpenFirst(shots);
    }
    QStringList Files() const { return QDir(shots).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    thumbstrip::CThumbListCtrl& Thumbs() const { return frametest::ThumbList(Strip()); }

    saving::CFileSaveDlg* fileSave = nullptr;
    saving::CRecordDlg* recordPanel = nullptr;
    QString shots;
    std::string camera;
    bool unplugged = false;
};

TEST_F(CaptureFromProgram, CaptureSavesOnePictureOfEachTypeAndListsItsThumbnail) {
    struct Case {
        TypeCode type;
        const char* suffix;
        bool listed;  // raw frames are counted but not listed
    };
    const Case cases[] = {
        {kBmp, ".bmp", true}, {kJpg, ".jpg", true}, {kTif, ".tif", true}, {kRaw, ".raw", false}};
    int listed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        ChooseType(c.type);
        const QStringList before = Files();
        CaptureAndWait();
        QStringList added = Files();
        for (const QString& old : before) {
            added.removeAll(old);
        }
        ASSERT_EQ(added.size(), 1) << added.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(added[0].startsWith(QStringLiteral("shot"))) << added[0].toStdString();
        EXPECT_TRUE(added[0].endsWith(QLatin1String(c.suffix))) << added[0].toStdString();
        listed += c.listed ? 1 : 0;
        EXPECT_EQ(Thumbs().Model().Count(), listed);
        if (c.listed) {
            EXPECT_EQ(Thumbs().GetPathAt(0), shots + added[0]);
            ASSERT_GE(Thumbs().count(), 1);
            EXPECT_EQ(Thumbs().item(0)->text(), added[0]) << "the page shows the new picture first";
            EXPECT_FALSE(Thumbs().Thumbnails()[0].isNull());
        }
        EXPECT_FALSE(recordPanel->Item(record::kCounter)->isVisible());
        EXPECT_FALSE(CapturePage().ProgressPanel()->isVisible());
        EXPECT_TRUE(recordPanel->isVisible());
    }
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(CaptureFromProgram, ContinuousCaptureTakesTheCountWithTheCounterFollowing) {
    ChooseType(kJpg);
    EnterContinuous(5, 50);
    EXPECT_EQ(fileSave->Configuration().frameCount, 5);
    EXPECT_EQ(fileSave->Configuration().intervalMs, 50);
    recordPanel->Command(record::kCapture);
    EXPECT_TRUE(recordPanel->Item(record::kCounter)->isVisible());
    EXPECT_TRUE(CapturePage().ProgressPanel()->isVisible());
    EXPECT_FALSE(recordPanel->Item(record::kCapture)->isEnabled());
    QStringList counters;
    ASSERT_TRUE(testsupport::WaitFor(
        [&] {
            const QString counter = recordPanel->ItemText(record::kCounter);
            if (counters.isEmpty() || counters.back() != counter) {
                counters << counter;
            }
            return Idle();
        },
        20000));
    QCoreApplication::processEvents();
    EXPECT_EQ(counters.front(), QStringLiteral("0 / 5"));
    EXPECT_EQ(counters.back(), QStringLiteral("5 / 5"));
    EXPECT_EQ(Files().size(), 5);
    EXPECT_EQ(Thumbs().Model().Count(), 5);
    EXPECT_FALSE(CapturePage().ProgressPanel()->isVisible());
}

// No interval: the pictures come as fast as the camera gives frames, and every one reaches the list.
TEST_F(CaptureFromProgram, TwoHundredPicturesAtIntervalZeroLoseNone) {
    ChooseType(kJpg);
    // The time editor's smallest interval, 1 ms, is shorter than any frame: pictures follow frame on frame.
    EnterContinuous(200, 1);
    CaptureAndWait(120000);
    EXPECT_EQ(Files().size(), 200);
    EXPECT_EQ(Thumbs().Model().Count(), 200);
    QStringList listed;
    for (const QString& path : Thumbs().Model().Paths()) {
        listed << QFileInfo(path).fileName();
    }
    listed.sort();
    EXPECT_EQ(listed, Files());
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(CaptureFromProgram, RecordsAVideoWithTheChosenCompressor) {
    ChooseType(kAvi);
    Tick(filesave::kRecordTime, true);
    fileSave->SetItemInt(filesave::kLength, 2);
    // The compressor dialog, answered as the user would: XVID chosen, OK.
    prompts->QueueModal([](QDialog& dialog) {
        auto* compress = dynamic_cast<saving::CVideoCompressDlg*>(platform::ModalDialog::Of(dialog));
        platform::ListControl* list =
            platform::AsListControl(compress->Item(res::ids::videocompress::kCompressor));
        for (int i = 0; i < list->GetCount(); ++i) {
            if (list->GetItemText(i).startsWith(QStringLiteral("Xvid"))) {
                list->SetCurSel(i);
            }
        }
        return platform::IDOK;
    });
    fileSave->Command(filesave::kCompress);
    EXPECT_EQ(fileSave->Configuration().compressorFourcc, 0x44495658u);  // "XVID"
    recordPanel->Command(record::kCapture);
    EXPECT_EQ(recordPanel->ItemText(record::kCounter), QStringLiteral("0S"));
    EXPECT_FALSE(CapturePage().ProgressPanel()->isVisible()) << "videos show the counter, not the progress";
    ASSERT_TRUE(testsupport::WaitFor([&] { return Idle(); }, 20000));
    QCoreApplication::processEvents();
    ASSERT_EQ(Files().size(), 1);
    EXPECT_TRUE(Files()[0].endsWith(QStringLiteral(".avi")));
    kit::VideoInfo info;
    std::string error;
    ASSERT_TRUE(kit::ReadVideoInfo((shots + Files()[0]).toStdString(), &info, &error)) << error;
    EXPECT_EQ(info.fourcc, 0x44495658u);
    EXPECT_EQ(info.width, 648);
    EXPECT_EQ(info.height, 486);
    EXPECT_GE(info.frames, 10) << "two seconds of frames";
    EXPECT_EQ(Thumbs().Model().Count(), 1);
    EXPECT_TRUE(MessageBoxes().empty());
}

// A full disk: the user reads the engine's reason, the controls are idle again, no file has a final name.
TEST_F(CaptureFromProgram, AFullDiskShowsTheReasonAndLeavesNoFile) {
    ChooseType(kBmp);
    platform::testseam::FailWritesAfter(4096, ENOSPC);
    CaptureAndWait();
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_TRUE(MessageBoxes()[0].text.startsWith(InSuiteLanguage("The capture failed: ", "拍摄失败：")));
    EXPECT_TRUE(MessageBoxes()[0].text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << MessageBoxes()[0].text.toStdString();
    EXPECT_TRUE(Files().isEmpty()) << Files().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(Thumbs().Model().Count(), 0);
    EXPECT_FALSE(CapturePage().ProgressPanel()->isVisible());
    EXPECT_TRUE(fileSave->Item(filesave::kFileType)->isEnabled());
}

// The reason is the camera library's, in the interface's language, and names the folder.
TEST_F(CaptureFromProgram, ARefusedCaptureSaysWhyAndLeavesTheButtonsUsable) {
    QFile taken(Folder() + QStringLiteral("taken"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    struct Case {
        const char* folder;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {{"gone/", "does not exist", "不存在"}, {"taken", "cannot be written", "无法写入"}};
    for (const Case& c : cases) {
        const std::size_t before = MessageBoxes().size();
        fileSave->SetItemText(filesave::kFolder, Folder() + QString::fromUtf8(c.folder));
        recordPanel->Command(record::kCapture);
        ASSERT_EQ(MessageBoxes().size(), before + 1) << c.folder;
        const QString text = MessageBoxes().back().text;
        EXPECT_TRUE(text.startsWith(InSuiteLanguage("Cannot capture: ", "无法拍摄："))) << text.toStdString();
        EXPECT_TRUE(text.contains(InSuiteLanguage(c.english, c.chinese))) << text.toStdString();
        EXPECT_TRUE(text.contains(Folder() + QString::fromUtf8(c.folder).remove(u'/'))) << text.toStdString();
        EXPECT_TRUE(Idle());
        EXPECT_FALSE(recordPanel->Item(record::kCounter)->isVisible());
    }
}

TEST_F(CaptureFromProgram, ACameraPulledOutMidCaptureIsReported) {
    PullTheCameraOutMidCaptureExpectingItReported();
}

// Then the library lets the camera go and the main frame stops the preview (alone, the basic panel releases
// it).
TEST_F(CaptureFromProgram, ACameraPulledOutMidCaptureIsReportedAlsoWhileAnotherStaysPluggedIn) {
    const std::string second = zorizided::testseam::PlugSimCamera(9);
    auto* cameras = platform::AsListControl(frame->TopBar()->Item(res::ids::toptitle::kCameraList));
    ASSERT_TRUE(testsupport::WaitFor([&] { return cameras->GetCount() == 2; }));
    PullTheCameraOutMidCaptureExpectingItReported();
    // The capture's end and the removal notice arrive on their own; the preview stops with the latter.
    EXPECT_TRUE(testsupport::WaitFor([&] {
        return recordPanel->ItemText(record::kStart) == res::LoadString(res::kStrStart);
    })) << recordPanel->ItemText(record::kStart).toStdString();
    zorizided::testseam::UnplugSimCamera(second);
}

// A camera on a busy link that loses every second frame: the capture completes with all its pictures, and the
// user is told how many frames the camera lost meanwhile.
class CaptureFromALossyCamera : public CaptureFromProgram {
protected:
    void SetUp() override {
        zorizided::testseam::LoseSimFramesEvery(2);
        CaptureFromProgram::SetUp();
    }
};

TEST_F(CaptureFromALossyCamera, TheFramesTheCameraLostAreToldOnceTheCaptureEnds) {
    for (const TypeCode type : {kBmp, kAvi}) {
        SCOPED_TRACE(type == kAvi ? "video" : "stills");
        prompts->ClearRecords();
        ChooseType(type);
        if (type == kBmp) {
            EnterContinuous(4, 0);
        } else {
            fileSave->SetItemInt(filesave::kLength, 8);  // frames
        }
        CaptureAndWait();
        ASSERT_EQ(MessageBoxes().size(), 1u);
        const platform::PromptRecord box = MessageBoxes()[0];
        EXPECT_TRUE(box.text.contains(
            QRegularExpression(InSuiteLanguage("camera lost [1-9][0-9]* frame", "丢失了 [1-9][0-9]* 帧"))))
            << box.text.toStdString();
        EXPECT_EQ(box.type & 0xF0u, platform::MB_ICONWARNING);
        EXPECT_TRUE(Idle());
    }
    EXPECT_EQ(Files().filter(QStringLiteral(".bmp")).size(), 4) << "every picture asked for is saved";
    EXPECT_EQ(Files().filter(QStringLiteral(".avi")).size(), 1);
}

// The strip after a capture: the new first thumbnail opens the new file, and deleting it trashes that file.
TEST_F(CaptureFromProgram, TheStripAfterACaptureSelectsAndDeletesTheRightFile) {
    for (int i = 0; i < 3; ++i) {
        librarytest::WritePicture(shots + QStringLiteral("old%1.png").arg(i),
                                  librarytest::Pattern(30 + i, 20));
    }
    ListShots();
    ChooseType(kBmp);
    CaptureAndWait();
    const QStringList newFiles = Files().filter(QStringLiteral(".bmp"));
    ASSERT_EQ(newFiles.size(), 1);
    const QString captured = shots + newFiles[0];
    Strip().ClickItem(0);
    EXPECT_EQ(Processor().Identity().path, captured);
    Thumbs().item(0)->setSelected(true);
    prompts->QueueAnswer(platform::IDYES);
    Strip().DeleteSelected();
    EXPECT_FALSE(QFileInfo::exists(captured));
    EXPECT_EQ(Files().size(), 3) << "the other pictures stay";
    EXPECT_EQ(Thumbs().Model().Count(), 3);
}

// A saved-file report whose index the library does not know adds nothing to the list.
TEST_F(CaptureFromProgram, AnUnknownSavedFileIndexAddsNoEntry) {
    CapturePage().SendMessage(camera::kMsgCaptureSaved, 987654, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Thumbs().Model().Count(), 0);
}

// The lost camera comes back (0x500): its preview starts again, the page and the open picture stay. Another
// camera stays plugged in, so the lost one is not released (pulling the last one out releases it).
TEST_F(CaptureFromProgram, ACameraThatComesBackOnlyRestartsThePreview) {
    const QString picture =
        librarytest::WritePicture(shots + QStringLiteral("kept.png"), librarytest::Pattern(20, 20));
    ListShots();
    frame->ManageView()->SelectTab(2);
    const std::string second = zorizided::testseam::PlugSimCamera(9);
    auto* cameras = platform::AsListControl(frame->TopBar()->Item(res::ids::toptitle::kCameraList));
    ASSERT_TRUE(testsupport::WaitFor([&] { return cameras->GetCount() == 2; }));
    Unplug();
    ASSERT_TRUE(testsupport::WaitFor([] { return !appcore::CameraPreviewing(); }));
    zorizided::testseam::ReplugSimCamera(4, camera);
    unplugged = false;
    ASSERT_TRUE(testsupport::WaitFor([] { return appcore::CameraPreviewing(); }));
    EXPECT_EQ(Processor().Identity().path, picture);
    EXPECT_EQ(frame->ManageView()->CurrentTab(), 2);
    EXPECT_FALSE(frame->LivePreview()->isVisible()) << "the live windows stay off the process page";
    zorizided::testseam::UnplugSimCamera(second);
}

// The file-save section's enabling rules, control by control.
TEST_F(CaptureFromProgram, TypeAndBoxesEnableTheirGroups) {
    struct Case {
        const char* name;
        TypeCode type;
        bool continuous;
        bool input;
        bool continuousBox, inputButton, frameCount, recordTime, length;
    };
    const Case cases[] = {
        {"still", kBmp, false, false, true, false, false, false, false},
        {"continuous", kJpg, true, false, true, true, false, false, false},
        {"continuous, entering", kTif, true, true, true, true, true, false, false},
        {"video", kAvi, true, true, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseType(c.type);
        Tick(filesave::kContinuous, c.continuous);
        Tick(filesave::kInput, c.input);
        EXPECT_EQ(fileSave->Item(filesave::kContinuous)->isEnabled(), c.continuousBox);
        EXPECT_EQ(fileSave->Item(filesave::kInput)->isEnabled(), c.inputButton);
        EXPECT_EQ(fileSave->Item(filesave::kFrameCount)->isEnabled(), c.frameCount);
        EXPECT_EQ(fileSave->Item(filesave::kRecordTime)->isEnabled(), c.recordTime);
        EXPECT_EQ(fileSave->Item(filesave::kLength)->isEnabled(), c.length);
        EXPECT_EQ(fileSave->ItemText(filesave::kInput),
                  res::LoadString(c.input ? res::kStrConfirm : res::kStrInput));
    }
}

TEST_F(CaptureFromProgram, RecordTimeCountsSecondsAndTheSaveDialogReloadsTheSettings) {
    ChooseType(kAvi);
    EXPECT_EQ(fileSave->ItemText(filesave::kLengthUnit), QStringLiteral("F"));
    Tick(filesave::kRecordTime, true);
    EXPECT_EQ(fileSave->ItemText(filesave::kLengthUnit), QStringLiteral("S"));
    fileSave->SetItemText(filesave::kFileName, QStringLiteral("unsaved"));
    Tick(filesave::kAskName, true);
    EXPECT_EQ(fileSave->ItemText(filesave::kFileName), QStringLiteral("shot"))
        << "the radio reloads the name from the configuration";
    EXPECT_FALSE(fileSave->Item(filesave::kFolder)->isEnabled());
    Tick(filesave::kUseSettings, true);
    EXPECT_TRUE(fileSave->Item(filesave::kFolder)->isEnabled());
}

TEST_F(CaptureFromProgram, BrowseStoresTheChosenFolderWithATrailingSlash) {
    prompts->QueuePath(platform::PromptKind::Folder, Folder() + QStringLiteral("shots"));
    fileSave->SetItemText(filesave::kFolder, QStringLiteral("/start/"));
    fileSave->Command(filesave::kBrowse);
    const auto asked = prompts->RecordsOf(platform::PromptKind::Folder);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].initialPath, QStringLiteral("/start/"));
    EXPECT_EQ(fileSave->ItemText(filesave::kFolder), shots);
    EXPECT_EQ(fileSave->Configuration().folderPath, shots.toStdString());
}

TEST_F(CaptureFromProgram, TheSaveDialogNamesThePictureAndItsCancelIsNoFailure) {
    ChooseType(kBmp);
    Tick(filesave::kAskName, true);
    recordPanel->Command(record::kCapture);
    EXPECT_TRUE(MessageBoxes().empty()) << "a cancelled save dialog is no failure";
    EXPECT_TRUE(Idle());
    prompts->QueuePath(platform::PromptKind::SaveFile, shots + QStringLiteral("named.bmp"));
    CaptureAndWait();
    EXPECT_EQ(Files(), QStringList{QStringLiteral("named.bmp")});
}

// The compressor dialog lists what can encode here, "No Compressor" last, and 配置 where there is a quality.
TEST_F(CaptureFromProgram, CompressorDialogListsTheEncodersAndTheirSettings) {
    saving::CVideoCompressDlg dialog(99, 90);
    platform::ListControl* list = platform::AsListControl(dialog.Item(res::ids::videocompress::kCompressor));
    ASSERT_GE(list->GetCount(), 2);
    EXPECT_EQ(list->GetItemText(list->GetCount() - 1), res::LoadString(res::kStrNoCompressor));
    EXPECT_EQ(list->GetCurSel(), list->GetCount() - 1) << "an index past the list selects No Compressor";
    EXPECT_EQ(dialog.SelectedCompressorFourcc(), 0x20424944u);
    EXPECT_FALSE(dialog.Item(res::ids::videocompress::kConfigure)->isEnabled());
    for (int i = 0; i + 1 < list->GetCount(); ++i) {
        SCOPED_TRACE(list->GetItemText(i).toStdString());
        list->SetCurSel(i);
        dialog.SendMessage(ui::kMsgComboSelChange, res::ids::videocompress::kCompressor);
        const bool lossless = list->GetItemText(i).startsWith(QStringLiteral("Huffyuv"));
        EXPECT_EQ(dialog.Item(res::ids::videocompress::kConfigure)->isEnabled(), !lossless);
        EXPECT_NE(dialog.SelectedCompressorFourcc(), 0x20424944u);
    }
    list->SetCurSel(0);
    dialog.SendMessage(ui::kMsgComboSelChange, res::ids::videocompress::kCompressor);
    prompts->QueueModal([](QDialog& settings) {
        platform::ModalDialog::Of(settings)->SetItemInt(res::ids::compressorsettings::kQuality, 40);
        return platform::IDOK;
    });
    dialog.Command(res::ids::videocompress::kConfigure);
    EXPECT_EQ(dialog.Quality(), 40);
}

// The file-save section's scale list shows the calibration the next capture carries and chooses another: the
// measurement's current calibration, kept for the next start. The pixel scale gives pictures without one.
TEST_F(CaptureFromProgram, TheScaleListChoosesTheCalibrationCapturesCarry) {
    measurelib::CQVMeasure& measure = *Processor().Measure().Object();
    measure.Calibrations().Add({"10x", 0.65, "µm"}, nullptr);
    measure.Calibrations().Add({"40x", 0.1625, "µm"}, nullptr);
    CapturePage().RefreshAllPanels();
    platform::ListControl* list = platform::AsListControl(fileSave->Item(filesave::kScale));
    ASSERT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetCurSel(), 2) << "the current calibration";
    EXPECT_TRUE(list->GetItemText(2).startsWith(QStringLiteral("40x"))) << list->GetItemText(2).toStdString();
    ChooseType(kTif);
    const auto captureTags = [&] {
        const QStringList before = Files();
        CaptureAndWait();
        QStringList added = Files();
        for (const QString& old : before) {
            added.removeAll(old);
        }
        EXPECT_EQ(added.size(), 1);
        return capturetest::ReadTiffTags((shots + added.value(0)).toStdString());
    };
    capturetest::TiffTags tags = captureTags();
    EXPECT_NEAR(tags.xResolution, 1 / 0.1625, 1e-3);
    EXPECT_NE(tags.description.find("\nhalvicap.calibration=40x\n"), std::string::npos) << tags.description;
    EXPECT_EQ(tags.make, "Halvicap simulated camera");
    EXPECT_EQ(tags.model, "ZR-C500 Colour");

    list->SetCurSel(1);
    fileSave->SendMessage(ui::kMsgComboSelChange, filesave::kScale);
    EXPECT_EQ(measure.Calibrations().Current().name, "10x");
    measurelib::CalibrationTable kept;
    ASSERT_TRUE(kept.Load(measurelib::CQVMeasure::DefaultSettingsFile(), nullptr));
    EXPECT_EQ(kept.Current().name, "10x");
    tags = captureTags();
    EXPECT_NEAR(tags.xResolution, 1 / 0.65, 1e-4);

    list->SetCurSel(0);
    fileSave->SendMessage(ui::kMsgComboSelChange, filesave::kScale);
    tags = captureTags();
    EXPECT_EQ(tags.xResolution, 1);
    EXPECT_EQ(tags.resolutionUnit, 1);
    EXPECT_NE(tags.description.find("\nhalvicap.scale=none\n"), std::string::npos) << tags.description;
}

// Continuous stills ticked into one TIFF, and the camera pulled out on the way: the pages taken make one
// whole file named as partial, which is listed, and the user is told.
TEST_F(CaptureFromProgram, AStackInterruptedByAPulledCameraKeepsItsPages) {
    ChooseType(kTif);
    EnterContinuous(1000, 20);
    Tick(filesave::kStack, true);
    recordPanel->Command(record::kCapture);
    // Pictures come every 20 ms: the counter may pass 3 between two looks.
    const auto taken = [&] {
        return recordPanel->ItemText(record::kCounter).section(u'/', 0, 0).trimmed().toInt();
    };
    ASSERT_TRUE(testsupport::WaitFor([&] { return taken() >= 3; }, 20000))
        << recordPanel->ItemText(record::kCounter).toStdString();
    EXPECT_TRUE(Files().filter(QStringLiteral(".tif")).isEmpty()) << "the stack is named at its end";
    Unplug();
    ASSERT_TRUE(testsupport::WaitFor([&] { return !MessageBoxes().empty(); }, 20000));
    const QString told = MessageBoxes()[0].text;
    EXPECT_TRUE(told.contains(QStringLiteral("camera was disconnected"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("shot_0001_partial.tif"))) << told.toStdString();
    ASSERT_EQ(Files(), QStringList{QStringLiteral("shot_0001_partial.tif")});
    const capturetest::TiffTags tags = capturetest::ReadTiffTags((shots + Files()[0]).toStdString());
    EXPECT_GE(tags.pages, 3);
    EXPECT_NE(tags.description.find("\nframes=" + std::to_string(tags.pages) + "\n"), std::string::npos)
        << tags.description;
    QCoreApplication::processEvents();
    EXPECT_EQ(Thumbs().Model().Count(), 1) << "the partial stack is listed";
}

// An OME-TIFF chosen in the section: OME-XML in the first page's description, the file named .ome.tif.
TEST_F(CaptureFromProgram, OmeTiffCapturesCarryOmeXml) {
    ChooseType(camera::kFileOmeTif);
    CaptureAndWait();
    const QStringList files = Files();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].endsWith(QStringLiteral(".ome.tif"))) << files[0].toStdString();
    const capturetest::TiffTags tags = capturetest::ReadTiffTags((shots + files[0]).toStdString());
    EXPECT_EQ(tags.description.rfind("<?xml", 0), 0u) << tags.description;
    EXPECT_NE(tags.description.find("Model=\"ZR-C500 Colour\""), std::string::npos) << tags.description;
    EXPECT_NE(tags.description.find("ExposureTimeUnit=\"ms\""), std::string::npos) << tags.description;
}

// The section's TIFF compression applies to TIFF captures only and is kept with the configuration.
TEST_F(CaptureFromProgram, TiffCompressionIsChosenInTheSection) {
    ChooseType(kBmp);
    EXPECT_FALSE(fileSave->Item(filesave::kTiffCompression)->isEnabled());
    ChooseType(kTif);
    ASSERT_TRUE(fileSave->Item(filesave::kTiffCompression)->isEnabled());
    platform::AsListControl(fileSave->Item(filesave::kTiffCompression))->SetCurSel(1);
    fileSave->SendMessage(ui::kMsgComboSelChange, filesave::kTiffCompression);
    CaptureAndWait();
    ASSERT_EQ(Files().size(), 1);
    EXPECT_EQ(capturetest::ReadTiffTags((shots + Files()[0]).toStdString()).compression,
              COMPRESSION_ADOBE_DEFLATE);
    EXPECT_EQ(appcore::ReadMgr().tiffCompression, 1);
}

}  // namespace
