// The imaging kit's picture: pixels in a cv::Mat, an optional alpha plane, a rectangular selection,
// the format it was loaded as and the text of its last error.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <opencv2/core/mat.hpp>

#include "kit/PictureMetadata.h"

class QImage;
class QPainter;
class QRect;

namespace kit {

namespace detail {
struct Decoded;
}

// Samples are 8-bit grey (CV_8UC1) or colour in blue-green-red order (CV_8UC3); 16-bit files keep
// their samples (CV_16UC1, CV_16UC3) and are converted only for display. Floating-point samples
// (TIFF) are scaled from their smallest to their largest value into 16 bits. Alpha is a separate
// CV_8UC1 plane of the same size. Every operation returns false and sets GetLastError() when it
// cannot do its work; the picture is then unchanged unless the operation says otherwise.
// The constructor and SetPixels share the given cv::Mat's buffer; the picture copies it before
// changing samples in place, so the caller's Mat never changes behind its back. Not thread-safe:
// callers that share a picture between threads guard it themselves.
class CxImage {
public:
    CxImage() = default;
    // Pixels of another type leave the picture empty, with the reason in GetLastError().
    explicit CxImage(cv::Mat pixels, int formatCode = 0);
    CxImage(const CxImage& other);
    CxImage& operator=(const CxImage& other);
    CxImage(CxImage&& other) noexcept;
    CxImage& operator=(CxImage&& other) noexcept;
    ~CxImage();

    // Files. Load tries the hinted format first, then the format found in the file's content.
    bool Load(const std::string& path, int formatHint);
    // Like Load, but a JPEG is decoded at 1/2, 1/4 or 1/8 scale, and of an uncompressed TIFF only
    // every 2nd, 4th or 8th row and column is read, as long as the result still covers
    // maxWidth × maxHeight; meant for thumbnails, which are resampled afterwards.
    bool LoadThumbnail(const std::string& path, int formatHint, int maxWidth, int maxHeight);
    // Writes in the given format. The file is replaced only once the new one is complete, so a
    // failed save leaves an earlier file untouched. TIFF files carry the metadata.
    bool Save(const std::string& path, int formatCode);
    // The picture as a BMP file in memory.
    bool EncodeBmp(std::vector<std::uint8_t>& out);
    // Whether this system reads or writes a format; the extension picks ICO or CUR, MNG or JNG,
    // WMF or EMF within their shared code.
    static bool CanRead(int formatCode, std::string_view extension = {});
    static bool CanWrite(int formatCode, std::string_view extension = {});

    bool IsValid() const { return !pixels.empty(); }
    int GetWidth() const { return pixels.cols; }
    int GetHeight() const { return pixels.rows; }
    // 8 for grey, 24 for colour, 16 and 48 when the samples are 16-bit; 0 when empty.
    int GetBpp() const;
    bool IsDeep() const { return pixels.depth() == CV_16U; }
    // The format code the picture was loaded as (0 for pictures made in memory).
    int GetType() const { return formatCode; }
    const std::string& GetLastError() const { return lastError; }

    const cv::Mat& Pixels() const { return pixels; }
    // What the file said besides its pixels (Load reads it; thumbnails skip it), and what Save writes.
    const PictureMetadata& Metadata() const { return metadata; }
    void SetMetadata(PictureMetadata value) { metadata = std::move(value); }
    // Replaces the pixels (type as above). Alpha and selection are dropped when the size changes.
    bool SetPixels(cv::Mat newPixels);

    bool HasAlpha() const { return !alpha.empty(); }
    const cv::Mat& Alpha() const { return alpha; }
    bool SetAlpha(cv::Mat plane);
    void DeleteAlpha();

    // Copy: pixels, selection and alpha. Transfer moves everything and leaves the source empty.
    void Copy(const CxImage& source);
    void Transfer(CxImage& source);
    void Destroy();

    // Selection: the rectangle spanned by two pixels, both included, clamped to the picture.
    bool SelectionAddRect(int x1, int y1, int x2, int y2);
    void SelectionDelete() { selection = cv::Rect(); }
    bool SelectionIsValid() const { return selection.area() > 0; }
    cv::Rect SelectionBox() const { return selection; }

    // Geometry.
    bool Resample(int width, int height);  // nearest pixel
    bool RotateLeft();                     // 90° counter-clockwise
    bool RotateRight();                    // 90° clockwise
    bool Mirror();                         // left-right; the selection stays where it is
    bool Flip();                           // top-bottom; the selection stays where it is
    bool Crop(const cv::Rect& rect);       // clamped to the picture; clears the selection
    bool CropToSelection();

    // Colour. A table maps every colour sample (never alpha); 16-bit samples go through the table
    // interpolated between its entries.
    bool ApplyLut(const std::array<std::uint8_t, 256>& table);
    // Copy of `source` (pixels, alpha, selection) with the table applied, in one pass over 8-bit samples.
    bool CopyMapped(const CxImage& source, const std::array<std::uint8_t, 256>& table);
    bool Light(int brightness, int contrast);
    bool Gamma(float gamma);
    bool Saturate(int delta);  // 16-bit pictures are brought to 8 bits first; grey stays grey
    bool GrayScale();          // (306·R + 601·G + 117·B) >> 10
    bool ConvertTo8Bit();      // 16-bit samples v to v / 256, rounded
    // One channel (0 red, 1 green, 2 blue) as an 8-bit grey picture.
    bool SplitChannel(int channel, CxImage& out);
    // A colour picture of red's size from three grey pictures (colour ones count by their grey);
    // green, blue and alpha are scaled to that size with nearest-pixel resampling. alpha may be
    // null: the result then has no alpha.
    bool Combine(const CxImage& red, const CxImage& green, const CxImage& blue, const CxImage* alpha);

    // Qt side. Draw stretches the picture into rect without smoothing; the QImage it draws is
    // made once per change of the pixels (grey pictures share their samples with it), and its stretch
    // to a smaller size once per size, when the painter only shifts by whole pixels.
    void Draw(QPainter& painter, const QRect& rect) const;
    QImage ToQImage() const;
    bool FromQImage(const QImage& image);

private:
    bool Decode(const std::string& path, int formatHint, int maxWidth, int maxHeight);
    bool Take(detail::Decoded& decoded, int code);
    bool Fail(std::string text);
    void Changed() { display.reset(); }
    // Before changing samples in place: pixels shared with a caller's cv::Mat get their own copy.
    void PrepareInPlaceChange();
    void Rotate(int rotation);  // a cv::RotateFlags value

    cv::Mat pixels;
    cv::Mat alpha;
    cv::Rect selection;
    int formatCode = 0;
    PictureMetadata metadata;
    std::string lastError;
    // Display form of the pixels, made on first Draw and dropped by every change.
    struct DisplayCache;
    mutable std::shared_ptr<DisplayCache> display;
};

// Tables of the kit's colour mappings (exact formulas; 256 entries each).
std::array<std::uint8_t, 256> BrightnessContrastTable(int brightness, int contrast);
std::array<std::uint8_t, 256> GammaTable(float gamma);
std::array<std::uint8_t, 256> LevelsTable(int black, int white);
// The table that maps as `first` and then `second` do.
std::array<std::uint8_t, 256> ChainTables(const std::array<std::uint8_t, 256>& first,
                                          const std::array<std::uint8_t, 256>& second);

}  // namespace kit
