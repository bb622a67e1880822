// halvicap-cli record: an AVI from the camera, with the compressors the program offers.
#include <QCommandLineParser>
#include <vector>

#include "camera/ZORIzided.h"
#include "cli/CameraSession.h"
#include "cli/Cli.h"
#include "cli/Commands.h"

namespace cli {

namespace {

// Packs four characters with the first in the lowest byte. Shorter codes are padded with spaces
// and longer ones cut, so indexes 0 to 3 exist for any text: "DIB" becomes "DIB ", which is
// 0x20424944.
std::uint32_t FourccOf(const QString& text) {
    const QByteArray code = text.toLatin1().leftJustified(4, ' ', true);
    // Going through uint8_t keeps a character above 127 from being sign-extended over the bytes of
    // the others.
    return std::uint32_t(std::uint8_t(code[0])) | std::uint32_t(std::uint8_t(code[1])) << 8 |
           std::uint32_t(std::uint8_t(code[2])) << 16 | std::uint32_t(std::uint8_t(code[3])) << 24;
}

// The reverse of FourccOf, lowest byte first; trimming removes the padding, so 0x20424944 reads
// "DIB" again.
QString FourccText(std::uint32_t fourcc) {
    QString text;
    for (int i = 0; i < 4; ++i) {
        text += QLatin1Char(char(fourcc >> (8 * i)));
    }
    return text.trimmed();
}

}  // namespace

int RunRecord(const QStringList& arguments) {
    const QString command = QStringLiteral("record");
    QCommandLineParser parser;
    AddCameraOption(parser);
    parser.addOptions({
        {QStringLiteral("seconds"), QStringLiteral("Length in seconds."), QStringLiteral("S")},
        {QStringLiteral("frames"), QStringLiteral("Length in frames."), QStringLiteral("N")},
        {QStringLiteral("fourcc"),
         QStringLiteral("Compressor: DIB (uncompressed, default), XVID, HFYU, MP42."), QStringLiteral("CODE"),
         QStringLiteral("DIB")},
        {QStringLiteral("out"), QStringLiteral("Folder the video is saved in (must exist)."),
         QStringLiteral("FOLDER")},
        {QStringLiteral("name"), QStringLiteral("Base file name (default Video)."), QStringLiteral("NAME"),
         QStringLiteral("Video")},
    });
    if (const auto done = Parse(parser, command,
                                CameraCommandDescription(QStringLiteral(
                                    "Records an AVI video with the camera; the file's path is printed on "
                                    "stdout, progress on stderr.")),
                                arguments)) {
        return *done;
    }
    const bool bySeconds = parser.isSet(QStringLiteral("seconds"));
    // The two flags are equal when both options are given and when neither is, so this one test
    // refuses both cases.
    if (bySeconds == parser.isSet(QStringLiteral("frames"))) {
        return UsageError(command, QStringLiteral("give the length as either --seconds or --frames"));
    }
    // The length must lie between 1 and 7200 seconds or 1 and 10000 frames. A fraction is dropped
    // where it is used below, so 2.9 seconds records 2.
    const auto length = bySeconds ? NumberOption(parser, QStringLiteral("seconds"), 0, 1, 7200, command)
                                  : NumberOption(parser, QStringLiteral("frames"), 0, 1, 10000, command);
    if (!length) {
        return kExitUsage;
    }
    // Upper case lets "xvid" match a compressor listed as XVID.
    const std::uint32_t fourcc = FourccOf(parser.value(QStringLiteral("fourcc")).toUpper());
    std::vector<CameraCompressor> compressors;
    ZORIzidedGetCompressors(&compressors);
    QStringList offered;
    bool found = false;
    // Checked before the session starts, so an unknown code fails without starting the camera. The
    // loop does not stop at a match because it also gathers the codes for the error message.
    for (const CameraCompressor& compressor : compressors) {
        offered << FourccText(compressor.fourcc);
        found = found || compressor.fourcc == fourcc;
    }
    if (!found) {
        return UsageError(
            command, QStringLiteral("the compressor '%1' cannot encode here (%2)")
                         .arg(parser.value(QStringLiteral("fourcc")), offered.join(QStringLiteral(", "))));
    }
    CameraSession session;
    CameraCaptureConfig request;
    // Start gets the request first and the recording fields are set afterwards, so nothing it
    // writes there can replace them.
    if (const auto failed = session.Start(parser, command, &request)) {
        return *failed;
    }
    request.fileType = camera::kFileAvi;
    request.compressorFourcc = fourcc;
    // The mode decides how captureCount is read: --seconds 10 gives mode 1 and a count of 10
    // seconds, --frames 10 gives mode 0 and 10 frames.
    request.recordTimeMode = bySeconds ? 1 : 0;
    request.captureCount = int(*length);
    return session.Run(request, int(*length), bySeconds ? QStringLiteral("second") : QStringLiteral("frame"));
}

}  // namespace cli
