// Generated pictures and a scratch folder for the kit's tests.
#pragma once

#include <sys/resource.h>

#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <iterator>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

namespace kit_test {

class ScratchFolder {
public:
    std::string Path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
    std::string Folder() const { return dir.path().toStdString(); }

private:
    QTemporaryDir dir;
};

// Smooth colour ramps: many colours, for lossless formats and lossy tolerance checks.
// 37 wide, so rows are not a multiple of 4 bytes.
inline cv::Mat Gradient(int width = 37, int height = 23) {
    cv::Mat m(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            m.at<cv::Vec3b>(y, x) = cv::Vec3b(static_cast<uchar>(x * 255 / (width - 1)),
                                              static_cast<uchar>(y * 255 / (height - 1)),
                                              static_cast<uchar>((x + y) * 255 / (width + height - 2)));
        }
    }
    return m;
}

// Eight flat colours in blocks: exact in palette formats.
inline cv::Mat Blocks(int width = 37, int height = 23) {
    const cv::Vec3b colours[] = {{0, 0, 0},   {255, 255, 255}, {0, 0, 255},   {0, 255, 0},
                                 {255, 0, 0}, {0, 255, 255},   {255, 0, 255}, {40, 90, 160}};
    cv::Mat m(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            m.at<cv::Vec3b>(y, x) = colours[(x / 5 + y / 4) % 8];
        }
    }
    return m;
}

inline cv::Mat BlackAndWhite(int width = 37, int height = 23) {
    cv::Mat m(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uchar v = ((x / 3 + y / 2) % 2) != 0 ? 255 : 0;
            m.at<cv::Vec3b>(y, x) = cv::Vec3b(v, v, v);
        }
    }
    return m;
}

inline cv::Mat GreyRamp(int width = 37, int height = 23) {
    cv::Mat m(height, width, CV_8UC1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            m.at<uchar>(y, x) = static_cast<uchar>((x * 5 + y * 3) % 256);
        }
    }
    return m;
}

// Both pictures as 8-bit colour, then the mean absolute difference per sample; -1 when the
// sizes differ.
inline double MeanDifference(const cv::Mat& a, const cv::Mat& b) {
    if (a.size() != b.size()) {
        return -1.0;
    }
    auto colour = [](const cv::Mat& m) {
        cv::Mat out = m;
        if (out.depth() != CV_8U) {
            out.convertTo(out, CV_8U, 1.0 / 256.0);
        }
        if (out.channels() == 1) {
            cv::cvtColor(out, out, cv::COLOR_GRAY2BGR);
        }
        return out;
    };
    cv::Mat diff;
    cv::absdiff(colour(a), colour(b), diff);
    const cv::Scalar mean = cv::mean(diff);
    return (mean[0] + mean[1] + mean[2]) / 3.0;
}

inline bool SameSamples(const cv::Mat& a, const cv::Mat& b) {
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0.0;
}

inline std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Makes writes beyond a size fail as on a full disk, for the life of the object.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

}  // namespace kit_test
