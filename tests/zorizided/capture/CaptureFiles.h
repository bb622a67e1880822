// Test helpers: a private folder, its listing, and readers for the files the capture engine writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

namespace capturetest {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return path; }
    std::string String() const { return path.string(); }

private:
    std::filesystem::path path;
};

// Every entry of the folder, hidden ones included, sorted.
std::vector<std::string> FilesIn(const std::filesystem::path& folder);
std::vector<uint8_t> ReadBytes(const std::filesystem::path& file);

struct AviInfo {
    bool opened = false;
    int frames = 0;         // packets with data
    std::string handler;    // fccHandler of the video stream header
    uint32_t codecTag = 0;  // biCompression
    std::string codecName;
    int width = 0;
    int height = 0;
    double framesPerSecond = 0;
    double durationSec = 0;
    bool hasIndex = false;  // an idx1 chunk
    cv::Mat firstFrame;     // decoded, BGR
};
AviInfo ReadAvi(const std::filesystem::path& file);

int TiffBitsPerSample(const std::filesystem::path& file);

// A TIFF's tags as libtiff reads them (the first page's, and the number of pages).
struct TiffTags {
    std::string description, dateTime, make, model, software;
    float xResolution = 0;
    uint16_t resolutionUnit = 0;
    uint16_t compression = 0;
    uint32_t rowsPerStrip = 0;
    int pages = 0;
    bool bigTiff = false;
    std::vector<std::string> pageDescriptions;  // every page's
    std::vector<std::string> pageTimes;         // every page's DateTime
};
TiffTags ReadTiffTags(const std::filesystem::path& file);

}  // namespace capturetest
