// The format hints of each picture harness: the codec families of the kit's table.
#pragma once

#include "PictureLoad.h"

namespace fuzz {

// The position of an entry counts: LoadPicture uses selector % (entries + 1) as the index, the
// last value meaning no hint, and the seed writer stores the same indices. An entry inserted in
// the middle changes what existing seeds select.
inline constexpr Hint kOpenCvHints[] = {
    {kit::kFormatBmp, ".bmp"}, {kit::kFormatJpeg, ".jpg"}, {kit::kFormatPng, ".png"},
    {kit::kFormatJp2, ".jp2"}, {kit::kFormatPnm, ".pnm"},  {kit::kFormatRas, ".ras"},
};
// With twelve entries, selector 1 loads by the .ico hint, 12 by content, 14 a .ico thumbnail.
inline constexpr Hint kMagickHints[] = {
    {kit::kFormatGif, ".gif"}, {kit::kFormatIco, ".ico"}, {kit::kFormatIco, ".cur"},
    {kit::kFormatTga, ".tga"}, {kit::kFormatPcx, ".pcx"}, {kit::kFormatWbmp, ".wbmp"},
    {kit::kFormatWmf, ".wmf"}, {kit::kFormatJpc, ".j2k"}, {kit::kFormatJbig, ".jbg"},
    {kit::kFormatMng, ".mng"}, {kit::kFormatMng, ".jng"}, {kit::kFormatPsd, ".psd"},
};
inline constexpr Hint kLibRawHints[] = {{kit::kFormatRaw, ".raw"}};
inline constexpr Hint kPgxHints[] = {{kit::kFormatPgx, ".pgx"}};
inline constexpr Hint kTiffHints[] = {{kit::kFormatTiff, ".tif"}};

}  // namespace fuzz
