// Opening and saving pictures: extensions, the GIF warning, deep TIFF, dialogs and failed saves.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QtEndian>

#include "TestLanguage.h"
#include "kit/DeepTiff.h"
#include "library_fixtures.h"
#include "picture/ImageProcessor.h"
#include "picture/NoteStore.h"

namespace {

using picture::CImageProcessor;
using namespace librarytest;

// First values of the tags of the first directory of a little-endian TIFF file (SHORT or LONG tags).
std::map<int, quint32> TiffTags(const QString& path, QByteArray* data = nullptr) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (data != nullptr) {
        *data = bytes;
    }
    // Both readers take offsets from the start of the file, as TIFF counts them, and may only be
    // called once the size check below has passed. qFromLittleEndian reads from any address, so
    // odd offsets need no special care.
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    // The header is eight bytes: the byte order mark, a version and the directory's offset at byte
    // 4. A shorter or big-endian file gives an empty map, on which the callers' at() throws and so
    // fails the test.
    if (bytes.size() < 8 || !bytes.startsWith("II")) {
        return {};
    }
    std::map<int, quint32> tags;
    // A directory is a 2-byte entry count followed by 12-byte entries: tag at 0, type at 2, number
    // of values at 4, value or offset at 8. With the directory at 8, entry 1 starts at 8 + 2 + 12
    // = 22 and its value field at 30.
    const quint32 ifd = u32(4);
    const int count = u16(ifd);
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = ifd + 2 + i * 12;
        const quint16 type = u16(entry + 2);
        const quint32 values = u32(entry + 4);
        // The first value; SHORT values beyond two live at the offset the entry holds.
        const qsizetype at = type == 3 && values > 2 ? static_cast<qsizetype>(u32(entry + 8)) : entry + 8;
        // Two SHORTs fill the 4-byte value field, so the three bit depths of a colour picture are
        // reached through the offset, while a single SHORT is read in place. Reading a SHORT with
        // u32 would mix in the two bytes behind it.
        tags[u16(entry)] = type == 3 ? u16(at) : u32(at);
    }
    return tags;
}

// googletest builds a new fixture object for each test, so every test starts with its own
// processor, and no open picture or note text carries over from another one.
class PictureFiles : public AppEnvironment {
protected:
    void SetUp() override {
        AppEnvironment::SetUp();
        p.Files().SetNoteFolder(Folder());  // never the program folder of the test executable
    }
    CImageProcessor p;
};

TEST_F(PictureFiles, ExtensionsDecideTheFormatWhateverTheirCase) {
    const cv::Mat pixels = Pattern(32, 24);
    for (const char* name : {"a.JPG", "b.jfif", "c.jpeg", "d.TIFF", "e.Png"}) {
        const QString path = Folder() + QLatin1String(name);
        // Only the lookup that picks the format for writing gets the lower-cased path. OpenPicture
        // receives the name as typed and has to cope with the capitals itself, and the identity
        // must keep them too.
        const int code = kit::FormatFromExtension(kit::ExtensionOf(path.toLower().toStdString()));
        WritePicture(path, pixels, code);
        EXPECT_TRUE(p.OpenPicture(path, true)) << name;
        EXPECT_EQ(p.Identity().name, QLatin1String(name));
        EXPECT_EQ(p.Identity().width, 32);
    }
}

TEST_F(PictureFiles, FailedOpenLeavesNoPicture) {
    const QString picture = WritePicture(Folder() + QStringLiteral("ok.png"), Pattern(8, 8));
    // A good picture is opened first so that the failing opens have something to drop. The three
    // paths then fail for different reasons: contents that do not decode, no extension, and no
    // such file.
    ASSERT_TRUE(p.OpenPicture(picture, true));
    QFile broken(Folder() + QStringLiteral("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    for (const QString& path : {Folder() + QStringLiteral("broken.jpg"), Folder() + QStringLiteral("noext"),
                                Folder() + QStringLiteral("missing.png")}) {
        EXPECT_FALSE(p.OpenPicture(path, true));
        EXPECT_FALSE(p.HasImage());
    }
    EXPECT_EQ(p.Identity().path, picture) << "the identity stays that of the last picture opened";
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(PictureFiles, InfoGivesSizesTimeAndNote) {
    const QString path = WritePicture(Folder() + QStringLiteral("info.bmp"), Pattern(20, 10));
    ASSERT_TRUE(p.OpenPicture(path, true));
    p.SetNoteText(QStringLiteral("two\nlines"));
    ASSERT_TRUE(p.WriteNote());
    // Opening the picture again makes the note come back from where WriteNote stored it, instead
    // of from the text just set in memory.
    ASSERT_TRUE(p.OpenPicture(path, true));
    picture::PictureInfo info;
    p.GetPictureInfo(info);
    EXPECT_EQ(info.path, path);
    EXPECT_EQ(info.name, QStringLiteral("info.bmp"));
    EXPECT_EQ(info.note, QStringLiteral("two\nlines"));
    EXPECT_EQ(info.bitDepth, 24);
    EXPECT_EQ(QSize(info.width, info.height), QSize(20, 10));
    EXPECT_EQ(info.fileSize, QFileInfo(path).size());
    EXPECT_EQ(info.sizeText, CImageProcessor::SizeText(QFileInfo(path).size()));
    // The slash between the day and the hour is part of the expected text.
    EXPECT_EQ(info.timeText, QDateTime::fromSecsSinceEpoch(info.time).toString("yyyy/MM/dd/ HH:mm:ss"));
}

TEST_F(PictureFiles, GifWarningOnceForTrueColourNotForGrey) {
    const QString colour = WritePicture(Folder() + QStringLiteral("c.png"), Pattern(16, 16));
    ASSERT_TRUE(p.OpenPicture(colour, true));
    ASSERT_TRUE(p.SavePicture(Folder() + QStringLiteral("c.gif")));
    // The box has only an OK button, so it informs without offering a way out: the save has
    // already returned true, and one save gives exactly one message.
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_TRUE(MessageBoxes()[0].text.startsWith("The image will be saved as a true color GIF!"));
    EXPECT_EQ(MessageBoxes()[0].type, platform::MB_OK | platform::MB_ICONINFORMATION);
    // Without clearing the records, the colour picture's message would still be there when the
    // grey save is checked for silence.
    prompts->ClearRecords();
    cv::Mat grey(16, 16, CV_8UC1, cv::Scalar(90));
    ASSERT_TRUE(p.OpenPicture(WritePicture(Folder() + QStringLiteral("g.png"), grey), true));
    ASSERT_TRUE(p.SavePicture(Folder() + QStringLiteral("g.gif")));
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("g.gif")));
}

TEST_F(PictureFiles, DeepColourTiffIsSavedAsUnsignedSixteenBitSamples) {
    cv::Mat deep(6, 5, CV_16UC3);
    // forEach passes the position as row, then column. With 6 rows and 5 columns the first channel
    // runs from 0 to 16000, the second from 300 to 45300, and the third is 65535 throughout, so
    // every value fits 16 bits.
    deep.forEach<cv::Vec3w>([](cv::Vec3w& v, const int* at) {
        v = cv::Vec3w(static_cast<ushort>(at[1] * 4000), static_cast<ushort>(at[0] * 9000 + 300), 65535);
    });
    const QString source = WritePicture(Folder() + QStringLiteral("deep.tif"), deep);
    ASSERT_TRUE(p.OpenPicture(source, true));
    EXPECT_EQ(p.Identity().bitDepth, 48);
    const QString target = Folder() + QStringLiteral("deep_bak.tif");
    ASSERT_TRUE(p.SavePicture(target));
    const auto tags = TiffTags(target);
    // Tag 258 is BitsPerSample and 277 SamplesPerPixel. Three samples mean three bit depths, so
    // this value comes through the offset branch of TiffTags.
    EXPECT_EQ(tags.at(258), 16u);
    EXPECT_EQ(tags.at(277), 3u);
    EXPECT_EQ(tags.at(339), 1u) << "SampleFormat unsigned";
    kit::CxImage back;
    ASSERT_TRUE(back.Load(target.toStdString(), kit::kFormatTiff));
    ASSERT_EQ(back.Pixels().type(), CV_16UC3);
    back.Pixels().forEach<cv::Vec3w>([](const cv::Vec3w& v, const int*) {
        for (int c = 0; c < 3; ++c) {
            // Samples are stored in 16 bits, but their low byte must be zero. A plain copy of the
            // source would fail here: 300 is 256 + 44, and 65535 has a low byte of 255.
            EXPECT_EQ(v[c] % 256, 0);
        }
    });
}

TEST_F(PictureFiles, TiffRowsStayStraightForAnyWidth) {
    // A row of 803 pixels takes 803 × 3 = 2409 bytes, which is no multiple of four; padded to four
    // it would be 2412. Padding written out as pixels would shift each further row by three more
    // bytes, and the exact comparison at the end would show it.
    const cv::Mat pixels = Pattern(803, 5);
    ASSERT_TRUE(p.OpenPicture(WritePicture(Folder() + QStringLiteral("odd.png"), pixels), true));
    const QString target = Folder() + QStringLiteral("odd.tif");
    ASSERT_TRUE(p.SavePicture(target));
    kit::TiffLayout layout;
    std::string error;
    ASSERT_TRUE(kit::ReadTiffLayout(target.toStdString(), layout, error));
    EXPECT_EQ(layout.bitsPerSample, 8);
    kit::CxImage back;
    ASSERT_TRUE(back.Load(target.toStdString(), kit::kFormatTiff));
    EXPECT_TRUE(SamePixels(back.Pixels(), pixels));
}

TEST_F(PictureFiles, FailedSaveShowsWhatWentWrongAndKeepsTheOldFile) {
    ASSERT_TRUE(p.OpenPicture(WritePicture(Folder() + QStringLiteral("s.png"), Pattern(10, 10)), true));
    const QString cases[] = {Folder() + QStringLiteral("no/such/folder/x.png"),
                             Folder() + QStringLiteral("x.raw"),
                             Folder() + QStringLiteral("no/such/folder/x.tif")};
    for (const QString& path : cases) {
        // Clearing before each save lets the count of one stand for this path alone. The paths
        // cover a missing folder for PNG and for TIFF, and an extension that cannot be saved.
        prompts->ClearRecords();
        EXPECT_FALSE(p.SavePicture(path));
        ASSERT_EQ(MessageBoxes().size(), 1u) << path.toStdString();
        EXPECT_FALSE(MessageBoxes()[0].text.trimmed().isEmpty()) << path.toStdString();
    }
    // No extension: refused before anything is written, without a message.
    prompts->ClearRecords();
    EXPECT_FALSE(p.SavePicture(Folder() + QStringLiteral("plain")));
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(PictureFiles, SaveDialogOffersTheFormatTableAndDecidesByExtension) {
    ASSERT_TRUE(p.OpenPicture(WritePicture(Folder() + QStringLiteral("t.jpg"), Pattern(12, 12)), true));
    // The queued answer pairs a .png name with filter row 2, so the test can tell which of the two
    // decides.
    prompts->QueuePath(platform::PromptKind::SaveFile, Folder() + QStringLiteral("typed.png"), 2);
    QString written;
    ASSERT_TRUE(p.SaveAsWithDialog(written, true));
    EXPECT_EQ(written, Folder() + QStringLiteral("typed.png"));
    kit::CxImage back;
    // Loading with the unknown format leaves the type to be found from the contents, which shows
    // that the file is a PNG inside and not merely by name.
    ASSERT_TRUE(back.Load(written.toStdString(), kit::kFormatUnknown));
    EXPECT_EQ(back.GetType(), kit::kFormatPng);
    const auto dialogs = prompts->RecordsOf(platform::PromptKind::SaveFile);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text, InSuiteLanguage("Save the picture", "保存图片"));
    EXPECT_EQ(dialogs[0].defaultExtension, QStringLiteral("jpg"));
    EXPECT_EQ(dialogs[0].filters.size(), 16u) << "no WMF row when saving";
    // filterIndex counts from 1, hence the subtraction. The preselected row and the default
    // extension both follow the open picture, t.jpg.
    EXPECT_EQ(dialogs[0].filters[dialogs[0].filterIndex - 1].description, QStringLiteral("JPG files"));

    // A name typed without extension gets the current format's.
    prompts->QueuePath(platform::PromptKind::SaveFile, Folder() + QStringLiteral("bare"));
    ASSERT_TRUE(p.SaveAsWithDialog(written, true));
    EXPECT_EQ(written, Folder() + QStringLiteral("bare.jpg"));

    QString chosen;
    // No answer is queued for an open dialog, so the prompt ends without a path and the call
    // returns false. The dialog is recorded all the same, and its filters and start folder can be
    // checked.
    EXPECT_FALSE(p.PromptForImageFile(chosen, Folder(), true, 0));
    const auto opens = prompts->RecordsOf(platform::PromptKind::OpenFile);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].filters.front().description, QStringLiteral("Supported files"));
    EXPECT_EQ(opens[0].filters.size(), 17u);
    EXPECT_EQ(opens[0].initialPath, Folder());
}

TEST_F(PictureFiles, SavesInEveryFormatTheSaveDialogOffers) {
    const cv::Mat pixels = Pattern(24, 16);
    ASSERT_TRUE(p.OpenPicture(WritePicture(Folder() + QStringLiteral("all.png"), pixels), true));
    for (const kit::ImageFileType& row : kit::ImageFileTypes()) {
        // The row for all supported files is a filter for the dialog, not a format that could be
        // written.
        if (!row.offeredForSave || row.code == kit::kFormatAllSupported) {
            continue;
        }
        // The first pattern's extension: "*.jpg;*.jpeg" gives "jpg".
        const QString extension = QString::fromUtf8(row.patterns).section(QLatin1Char(';'), 0, 0).mid(2);
        // The row's code in the name keeps rows apart that share a first extension, so no format
        // reads back another one's file.
        const QString path = Folder() + QStringLiteral("all_%1.%2").arg(row.code).arg(extension);
        prompts->ClearRecords();
        EXPECT_TRUE(p.SavePicture(path)) << row.description << ": " << p.LastError().toStdString();
        kit::CxImage back;
        EXPECT_TRUE(back.Load(path.toStdString(), row.code))
            << row.description << ": " << back.GetLastError();
        // Only the width is compared, because lossy and palette formats may change pixel values.
        EXPECT_EQ(back.GetWidth(), 24) << row.description;
    }
}

TEST_F(PictureFiles, SavingWritesTheNoteOfTheOpenPicture) {
    const QString path = WritePicture(Folder() + QStringLiteral("n.png"), Pattern(10, 10));
    ASSERT_TRUE(p.OpenPicture(path, true));
    p.SetNoteText(QStringLiteral("kept"));
    ASSERT_TRUE(p.SavePicture(Folder() + QStringLiteral("n_bak.png")));
    // The note is looked up under n.png, the picture that was open, and not under the copy's name.
    // WriteNote is not called here, so the save itself must have stored the text, in the note
    // folder set by SetUp.
    EXPECT_EQ(picture::ReadNote(Folder(), QStringLiteral("n.png"), p.Identity().time),
              QStringLiteral("kept"));
}

}  // namespace
