// Starting on a camera maps none of the codec and encoder modules: they load with the first picture, save or
// recording that needs one.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace {

TEST(AppModules, TheFirstLiveFrameLoadsNoModule) {
    QTemporaryDir emptyFolder;  // the thumbnail row starts on the working folder: nothing there to read
    QProcess program;
    program.setWorkingDirectory(emptyFolder.path());
    program.start(QStringLiteral(HALVICAP_EXE),
                  {QStringLiteral("--camera=sim"), QStringLiteral("--report-first-frame")});
    ASSERT_TRUE(program.waitForFinished(120000));
    const QString said = QString::fromUtf8(program.readAllStandardError());
    ASSERT_TRUE(said.contains(QStringLiteral("first live frame painted"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("modules: none"))) << said.toStdString();
}

}  // namespace
