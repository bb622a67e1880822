// halvicap-cli capture: stills from the camera into a folder, as the program's file-save section takes them.
#include <QCommandLineParser>
#include <array>

#include "camera/ZORIzided.h"
#include "cli/CameraSession.h"
#include "cli/Cli.h"
#include "cli/Commands.h"

namespace cli {

namespace {

struct StillType {
    const char* name;
    std::uint8_t fileType;
    bool sixteenBits;
};
constexpr std::array<StillType, 5> kTypes = {{
    {"bmp", camera::kFileBmp, false},
    {"jpg", camera::kFileJpg, false},
    {"tif", camera::kFileTif, false},
    {"tif16", camera::kFileTif, true},
    {"raw", camera::kFileRaw, false},
}};

const StillType* TypeNamed(const QString& name) {
    for (const StillType& type : kTypes) {
        if (name == QLatin1String(type.name)) {
            return &type;
        }
    }
    return nullptr;
}

// Exposure and gain as given; a camera that refuses one says why.
std::optional<int> ApplyExposureAndGain(const QCommandLineParser& parser, double exposureMs, double gain) {
    if (parser.isSet(QStringLiteral("exposure"))) {
        ZORIzidedSetAeState(0);
        if (ZORIzidedSetExposureTimeMS(int(exposureMs), 1) != 1) {
            return Fail(QStringLiteral("the camera refused the exposure %1 ms: %2")
                            .arg(exposureMs)
                            .arg(QString::fromStdString(ZORIzidedGetLastError())));
        }
    }
    if (parser.isSet(QStringLiteral("gain"))) {
        CameraMgrParameter mgr;
        ZORIzidedGetMgrParameter(&mgr);
        // The models that take a gain value rather than an analog gain (as the exposure panel does).
        const bool value = mgr.gainMode == 2 || mgr.cameraType == 4;
        if ((value ? ZORIzidedSetGainValue(int(gain)) : ZORIzidedSetAnalogGain(int(gain))) != 1) {
            return Fail(QStringLiteral("the camera refused the gain %1: %2")
                            .arg(gain)
                            .arg(QString::fromStdString(ZORIzidedGetLastError())));
        }
    }
    return std::nullopt;
}

}  // namespace

int RunCapture(const QStringList& arguments) {
    const QString command = QStringLiteral("capture");
    QCommandLineParser parser;
    AddCameraOption(parser);
    parser.addOptions({
        {QStringLiteral("count"), QStringLiteral("Pictures to take (default 1)."), QStringLiteral("N")},
        {QStringLiteral("interval"), QStringLiteral("Seconds between pictures (default 0)."),
         QStringLiteral("SECONDS")},
        {QStringLiteral("type"), QStringLiteral("File type: bmp (default), jpg, tif, tif16, raw."),
         QStringLiteral("TYPE"), QStringLiteral("bmp")},
        {QStringLiteral("out"), QStringLiteral("Folder the pictures are saved in (must exist)."),
         QStringLiteral("FOLDER")},
        {QStringLiteral("name"), QStringLiteral("Base file name (default Image): NAME_0001.bmp and on."),
         QStringLiteral("NAME"), QStringLiteral("Image")},
        {QStringLiteral("exposure"), QStringLiteral("Exposure time in ms (automatic exposure off)."),
         QStringLiteral("MS")},
        {QStringLiteral("gain"), QStringLiteral("Gain as the exposure panel sets it."), QStringLiteral("G")},
    });
    if (const auto done = Parse(parser, command,
                                CameraCommandDescription(QStringLiteral(
                                    "Takes pictures with the camera; each saved file's path is printed "
                                    "on stdout, progress on stderr.")),
                                arguments)) {
        return *done;
    }
    const auto count = NumberOption(parser, QStringLiteral("count"), 1, 1, 4000000, command);
    const auto interval = NumberOption(parser, QStringLiteral("interval"), 0, 0, 3600, command);
    const auto exposure = NumberOption(parser, QStringLiteral("exposure"), 0, 1, 3600000, command);
    const auto gain = NumberOption(parser, QStringLiteral("gain"), 0, 0, 100000, command);
    if (!count || !interval || !exposure || !gain) {
        return kExitUsage;
    }
    const StillType* type = TypeNamed(parser.value(QStringLiteral("type")));
    if (type == nullptr) {
        return UsageError(command, QStringLiteral("unknown type '%1' (bmp, jpg, tif, tif16, raw)")
                                       .arg(parser.value(QStringLiteral("type"))));
    }
    CameraSession session;
    CameraCaptureConfig request;
    if (const auto failed = session.Start(parser, command, &request)) {
        return *failed;
    }
    if (const auto failed = ApplyExposureAndGain(parser, *exposure, *gain)) {
        return *failed;
    }
    if (ZORIzidedSetDataWide(type->sixteenBits ? 1 : 0) != 1 && type->sixteenBits) {
        return Fail(QStringLiteral("the camera gives no 16-bit pictures: %1")
                        .arg(QString::fromStdString(ZORIzidedGetLastError())));
    }
    request.fileType = type->fileType;
    request.continuousCapture = *count > 1 ? 1 : 0;
    request.frameCount = int(*count);
    request.intervalMs = int(*interval * 1000);
    return session.Run(request, int(*count), QStringLiteral("picture"));
}

}  // namespace cli
