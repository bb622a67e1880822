// Extension, kind and dialog tables of the picture formats.
#include <gtest/gtest.h>

#include <string>

#include "kit/FormatCodes.h"

namespace {

// The expected codes are plain numbers rather than the named constants, so renumbering a constant
// shows up as a failure.
struct Mapping {
    const char* input;
    int expected;
};

TEST(FormatCodes, ExtensionsMapByTheirFirstThreeCharacters) {
    // Longer extensions count by their start: "jpeg" as "jpe", "tiff" as "tif", "wbmp" as "wbm".
    // Fewer than three characters never match, so "bm" gives 0, and upper case is accepted.
    const Mapping cases[] = {
        {"bmp", 1},  {"jpg", 3},  {"jpeg", 3}, {"jpe", 3},  {"jfif", 3}, {"gif", 2},  {"png", 4},
        {"ico", 5},  {"cur", 5},  {"tif", 6},  {"tiff", 6}, {"tga", 7},  {"pcx", 8},  {"wbmp", 9},
        {"wmf", 10}, {"emf", 10}, {"jp2", 11}, {"j2k", 11}, {"jpc", 12}, {"j2c", 12}, {"pgx", 13},
        {"pnm", 14}, {"pgm", 14}, {"ppm", 14}, {"ras", 15}, {"mng", 17}, {"jng", 17}, {"ska", 18},
        {"nef", 19}, {"cr2", 19}, {"dng", 19}, {"3fr", 19}, {"raw", 19}, {"orf", 19}, {"psd", 20},
        {"jbg", 0},  {"avi", 0},  {"", 0},     {"bm", 0},   {"txt", 0},  {"JPG", 3},
    };
    for (const Mapping& c : cases) {
        EXPECT_EQ(kit::FormatFromExtension(c.input), c.expected) << c.input;
    }
}

TEST(FormatCodes, ExtensionIsTheLowerCasedTextAfterTheLastDotOfTheName) {
    // A dot in a folder name does not count, and a name ending in its dot has an empty extension.
    const std::pair<const char*, const char*> cases[] = {
        {"/pictures/a.JPG", "jpg"}, {"a.b.Tiff", "tiff"}, {"/pictures/noext", ""},
        {"/pic.tures/noext", ""},   {"trailing.", ""},    {"C:\\img\\cell.tif", "tif"},
    };
    for (const auto& [path, extension] : cases) {
        EXPECT_EQ(kit::ExtensionOf(path), extension) << path;
    }
    // Both steps together: "shot.jfif" yields "jfif", whose first three characters map to JPEG,
    // while a name without an extension yields the unknown format.
    EXPECT_EQ(kit::FormatFromPath("/x/a.JPG"), kit::kFormatJpeg);
    EXPECT_EQ(kit::FormatFromPath("/x/shot.jfif"), kit::kFormatJpeg);
    EXPECT_EQ(kit::FormatFromPath("/x/noext"), kit::kFormatUnknown);
}

TEST(FormatCodes, PictureKindsLookOnlyAtTheEndOfThePath) {
    // No dot is needed, so "/d/raw" and "/d/abmp" match. "wbmp" also ends in "bmp" and must still
    // give 9, so the longer ending has to win. The kinds differ from the extension table: raw is
    // 22 here and 19 there, avi is 21 instead of 0, and jpe, cur and nef are not known at all.
    const Mapping cases[] = {
        {"/d/a.BMP", 1},  {"/d/b.wbmp", 9}, {"/d/c.gif", 2},  {"/d/d.jpg", 3},  {"/d/e.JPEG", 3},
        {"/d/f.png", 4},  {"/d/g.mng", 17}, {"/d/h.jng", 17}, {"/d/i.ico", 5},  {"/d/j.tif", 6},
        {"/d/k.tiff", 6}, {"/d/l.tga", 7},  {"/d/m.pcx", 8},  {"/d/n.wmf", 10}, {"/d/o.emf", 10},
        {"/d/p.j2k", 11}, {"/d/q.jp2", 11}, {"/d/r.j2c", 12}, {"/d/s.jpc", 12}, {"/d/t.pgx", 13},
        {"/d/u.ras", 15}, {"/d/v.pnm", 14}, {"/d/w.pgm", 14}, {"/d/x.ppm", 14}, {"/d/y.avi", 21},
        {"/d/z.raw", 22}, {"/d/raw", 22},   {"/d/abmp", 1},   {"/d/a.jpe", 0},  {"/d/a.cur", 0},
        {"/d/a.nef", 0},  {"/d/a.txt", 0},  {"", 0},          {"mp", 0},
    };
    for (const Mapping& c : cases) {
        EXPECT_EQ(kit::PictureKindOf(c.input), c.expected) << c.input;
    }
}

TEST(FormatCodes, DialogTableHasItsRowsInOrder) {
    const auto rows = kit::ImageFileTypes();
    // Stops the test on a wrong count, because the loop indexes the 17 entries of order by row.
    ASSERT_EQ(rows.size(), 17u);
    // The order is not numeric: 17 follows 4, and 15 comes before 14.
    const int order[] = {-1, 1, 2, 3, 4, 17, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].code, order[i]) << i;
        EXPECT_TRUE(rows[i].offeredForOpen) << i;
        // WMF can be opened but not saved, which is why the save dialog below has one row fewer.
        EXPECT_EQ(rows[i].offeredForSave, rows[i].code != kit::kFormatWmf) << i;
    }
    EXPECT_STREQ(rows[0].description, "Supported files");
    // Checked first because the next line dereferences the result; a format without a row gives
    // null.
    ASSERT_NE(kit::FindImageFileType(kit::kFormatJpeg), nullptr);
    EXPECT_STREQ(kit::FindImageFileType(kit::kFormatJpeg)->patterns, "*.jpg;*.jpeg");
    EXPECT_EQ(kit::FindImageFileType(kit::kFormatRaw), nullptr);
}

TEST(FormatCodes, DialogFiltersStartAtTheFormatsRow) {
    EXPECT_EQ(kit::DialogRows(true).size(), 17u);
    EXPECT_EQ(kit::DialogRows(false).size(), 16u);
    struct Case {
        int code;
        bool open;
        int index;
        const char* extension;
    };
    // The index counts from 1, so the BMP row, second in the table, is 2. Without the WMF row the
    // later rows move up when saving: PNM is 17 for opening and 16 for saving. A format that has
    // no row in the dialog falls back to 1, except that saving an unknown format selects BMP.
    const Case cases[] = {
        {kit::kFormatBmp, true, 2, "bmp"},   {kit::kFormatUnknown, false, 2, "bmp"},
        {kit::kFormatJpeg, false, 4, "jpg"}, {kit::kFormatAllSupported, true, 1, "bmp"},
        {kit::kFormatPnm, true, 17, "pnm"},  {kit::kFormatPnm, false, 16, "pnm"},
        {kit::kFormatWmf, true, 12, "wmf"},  {kit::kFormatWmf, false, 1, "wmf"},
        {kit::kFormatRaw, true, 1, ""},      {kit::kFormatMng, true, 6, "mng"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kit::DialogFilterIndex(c.code, c.open), c.index) << c.code << (c.open ? " open" : " save");
        EXPECT_EQ(kit::DefaultExtension(c.code), c.extension) << c.code;
    }
    EXPECT_EQ(kit::ProposedExtension(kit::kFormatBmp), ".bmp");
    EXPECT_EQ(kit::ProposedExtension(kit::kFormatTiff), ".tif");
    // Unlike the default extension, which is "bmp" for an unknown format, the proposed one stays
    // empty.
    EXPECT_EQ(kit::ProposedExtension(kit::kFormatUnknown), "");
}

}  // namespace
