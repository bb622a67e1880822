// halvicap-cli capture: stills from the camera into a folder, as the program's file-save section takes them.
#include <QCommandLineParser>

#include "app/LanguageChoice.h"
#include "camera/CaptureFileTypes.h"
#include "camera/ZORIzided.h"
#include "cli/CameraSession.h"
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/PictureFiles.h"
#include "live/OverlayState.h"
#include "picture/OverlayBurnIn.h"
#include "picture/PictureScale.h"

namespace cli {

namespace {

// A still file type of the capture table, and whether the camera is to give 16-bit frames.
struct StillType {
    // Points to a row of the capture table, which owns it; TypeNamed returns no StillType without
    // one.
    const camera::CaptureFileType* type = nullptr;
    bool sixteenBits = false;
};

// The --type names: each still type's own, and "<name>16" for those that keep 16-bit samples.
QStringList TypeNames() {
    QStringList names;
    for (const camera::CaptureFileType& type : camera::CaptureFileTypes()) {
        if (!type.video) {
            names << QString::fromLatin1(type.name);
            if (type.sixteenBit) {
                names << QString::fromLatin1(type.name) + QStringLiteral("16");
            }
        }
    }
    return names;
}

// Splits a trailing "16" off before the lookup: "tif16" becomes the row "tif" with 16-bit frames
// asked for, and is accepted only if that row keeps 16-bit samples. Video rows are refused because
// they have no still writer. A row whose own name ended in "16" could not be found here.
std::optional<StillType> TypeNamed(const QString& name) {
    const bool sixteen = name.endsWith(QStringLiteral("16"));
    const QString base = sixteen ? name.chopped(2) : name;
    const camera::CaptureFileType* type = camera::CaptureFileTypeNamed(base.toStdString());
    if (type == nullptr || type->video || (sixteen && !type->sixteenBit)) {
        return std::nullopt;
    }
    return StillType{type, sixteen};
}

// Exposure and gain as given; a camera that refuses one says why.
std::optional<int> ApplyExposureAndGain(const QCommandLineParser& parser, double exposureMs, double gain) {
    if (parser.isSet(QStringLiteral("exposure"))) {
        // Automatic exposure goes off first, or it could change the time set next.
        ZORIzidedSetAeState(0);
        // Whole milliseconds only: 12.7 is set as 12. The 1 programs the sensor at once instead of
        // leaving the time to its next frame.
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

QString OverlayNames() {
    QStringList names;
    // Relies on the overlay kinds being numbered from 0 without gaps.
    for (int i = 0; i < measurelib::kOverlayKinds; ++i) {
        const std::string_view name = measurelib::OverlayName(measurelib::OverlayKind(i));
        // A string_view need not end in a null character, so its length is passed along.
        names << QString::fromLatin1(name.data(), qsizetype(name.size()));
    }
    return names.join(QStringLiteral(", "));
}

// The overlays named in `list` switched on, the others off, each looking as the program keeps it; the name
// that is not an overlay in *unknown.
std::optional<measurelib::Overlays> OverlaysNamed(const QString& list, QString* unknown) {
    // Without a settings store the overlays keep their default looks.
    const std::unique_ptr<platform::Settings> store = app::OpenProgramSettings();
    measurelib::Overlays overlays = store ? live::StoredOverlays(*store) : measurelib::Overlays();
    // Clears what the program currently shows, so that only the names in the list decide. An empty
    // list therefore gives a valid result with every overlay off.
    for (measurelib::OverlayLook& look : overlays.looks) {
        look.shown = false;
    }
    // Empty parts are skipped and spaces trimmed, so "a,, b" gives the names "a" and "b". The
    // first unknown name ends the search.
    for (const QString& name : list.split(u',', Qt::SkipEmptyParts)) {
        const std::optional<measurelib::OverlayKind> kind =
            measurelib::OverlayNamed(name.trimmed().toStdString());
        if (!kind) {
            *unknown = name.trimmed();
            return std::nullopt;
        }
        overlays.Look(*kind).shown = true;
    }
    return overlays;
}

}  // namespace

// Checks the options before it opens the camera, so a usage error leaves the camera alone. From
// the session's creation on, each return runs its destructor, which releases the camera and
// restores the configuration. Exposure, gain and sample width are set between Start and Run
// because they need a running camera and must be in place before the first picture.
int RunCapture(const QStringList& arguments) {
    const QString command = QStringLiteral("capture");
    QCommandLineParser parser;
    AddCameraOption(parser);
    parser.addOptions({
        {QStringLiteral("count"), QStringLiteral("Pictures to take (default 1)."), QStringLiteral("N")},
        {QStringLiteral("interval"), QStringLiteral("Seconds between pictures (default 0)."),
         QStringLiteral("SECONDS")},
        {QStringLiteral("type"),
         QStringLiteral("File type: %1 (default bmp; NAME16 takes 16-bit frames).")
             .arg(TypeNames().join(QStringLiteral(", "))),
         QStringLiteral("TYPE"), QStringLiteral("bmp")},
        {QStringLiteral("out"), QStringLiteral("Folder the pictures are saved in (must exist)."),
         QStringLiteral("FOLDER")},
        {QStringLiteral("name"), QStringLiteral("Base file name (default Image): NAME_0001.bmp and on."),
         QStringLiteral("NAME"), QStringLiteral("Image")},
        {QStringLiteral("exposure"), QStringLiteral("Exposure time in ms (automatic exposure off)."),
         QStringLiteral("MS")},
        {QStringLiteral("gain"), QStringLiteral("Gain as the exposure panel sets it."), QStringLiteral("G")},
    });
    parser.addOption(
        {QStringLiteral("stack"),
         QStringLiteral("Write the pictures as the pages of one file (tif, ome-tif): a time series.")});
    parser.addOption(
        {QStringLiteral("overlay"),
         QStringLiteral("Burn overlays into the pictures, at their own resolution: a comma-separated "
                        "list of %1, looking as the program shows them on the live image.")
             .arg(OverlayNames()),
         QStringLiteral("LIST")});
    AddCalibrationOption(parser, QStringLiteral("the program's current calibration"));
    AddCompressOption(parser);
    if (const auto done = Parse(parser, command,
                                CameraCommandDescription(QStringLiteral(
                                    "Takes pictures with the camera; each saved file's path is printed "
                                    "on stdout, progress on stderr.")),
                                arguments)) {
        return *done;
    }
    // The numbers after each name are the default, the smallest and the largest value. Exposure
    // and gain default to 0, but ApplyExposureAndGain uses them only when their option was given.
    const auto count = NumberOption(parser, QStringLiteral("count"), 1, 1, 4000000, command);
    const auto interval = NumberOption(parser, QStringLiteral("interval"), 0, 0, 3600, command);
    const auto exposure = NumberOption(parser, QStringLiteral("exposure"), 0, 1, 3600000, command);
    const auto gain = NumberOption(parser, QStringLiteral("gain"), 0, 0, 100000, command);
    if (!count || !interval || !exposure || !gain) {
        return kExitUsage;
    }
    const std::optional<StillType> type = TypeNamed(parser.value(QStringLiteral("type")));
    if (!type) {
        return UsageError(
            command, QStringLiteral("unknown type '%1' (%2)")
                         .arg(parser.value(QStringLiteral("type")), TypeNames().join(QStringLiteral(", "))));
    }
    const bool stack = parser.isSet(QStringLiteral("stack"));
    // Only rows with a stack factory can hold several pages in one file.
    if (stack && type->type->stack == nullptr) {
        return UsageError(command, QStringLiteral("--stack needs a type with pages (tif or ome-tif)"));
    }
    // Stays empty without --overlay, and then no burn-in is set on the request below.
    std::optional<measurelib::Overlays> overlays;
    if (parser.isSet(QStringLiteral("overlay"))) {
        QString unknown;
        overlays = OverlaysNamed(parser.value(QStringLiteral("overlay")), &unknown);
        if (!overlays) {
            return UsageError(command,
                              QStringLiteral("unknown overlay '%1' (%2)").arg(unknown, OverlayNames()));
        }
    }
    int exitCode = 0;
    const std::optional<PictureOptions> options = ReadPictureOptions(parser, command, &exitCode);
    if (!options) {
        return exitCode;
    }
    // Declared here so that it outlives Run; its destructor waits for files still being finished.
    CameraSession session;
    CameraCaptureConfig request;
    if (const auto failed = session.Start(parser, command, &request)) {
        return *failed;
    }
    if (const auto failed = ApplyExposureAndGain(parser, *exposure, *gain)) {
        return *failed;
    }
    // Called for 8-bit types too, so that a 16-bit setting left on the camera does not carry over.
    // A refusal counts only when 16-bit frames were asked for.
    if (ZORIzidedSetDataWide(type->sixteenBits ? 1 : 0) != 1 && type->sixteenBits) {
        return Fail(QStringLiteral("the camera gives no 16-bit pictures: %1")
                        .arg(QString::fromStdString(ZORIzidedGetLastError())));
    }
    request.fileType = type->type->code;
    // The condition covers both tests: one picture alone gives 0, while one picture with --stack
    // gives 1, since pages are written by the continuous capture.
    request.continuousCapture = *count > 1 || stack ? 1 : 0;
    request.stackCapture = stack ? 1 : 0;
    request.frameCount = int(*count);
    // Seconds to milliseconds: 2.5 becomes 2500, and the largest interval, 3600, becomes 3600000,
    // which fits an int. Fractions of a millisecond are dropped.
    request.intervalMs = int(*interval * 1000);
    request.tiffCompression = std::uint8_t(options->compression);
    // A calibration given on the command line wins over the program's current one. The same
    // calibration feeds the scale stored with the request and the burnt-in overlays, so the two
    // agree.
    const measurelib::Calibration calibration = options->calibration.value_or(picture::ProgramCalibration());
    const kit::PictureScale scale = picture::ScaleOf(calibration);
    request.scaleUnitsPerPixel = scale.unitsPerPixel;
    request.scaleUnit = scale.unit;
    request.scaleName = scale.name;
    if (overlays) {
        CameraCurParameter current;
        // The burner takes the mirror settings as they are now, with the camera already open; a
        // later change would not reach it.
        ZORIzidedGetCurParameter(&current);
        request.burnIn = picture::OverlayBurner(*overlays, calibration, current.mirrorHorizontal != 0,
                                                current.mirrorVertical != 0);
    }
    // The count is passed again as the total shown in the progress lines.
    return session.Run(request, int(*count), QStringLiteral("picture"));
}

}  // namespace cli
