/*
 * Holds the paths of one folder's pictures and a window of pageSize entries that starts at
 * pageStart. ListFolder appends what it finds, so a caller that changes folder calls Clear first.
 * The paging methods keep the window inside the list, while SetPageSize and the methods that add
 * or remove entries leave pageStart alone; ClampPageStart brings it back into range before a page
 * is read.
 */
#include "thumbstrip/PictureList.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <algorithm>
#include <cstring>
#include <string_view>

#include "kit/FormatCodes.h"

namespace thumbstrip {

// A 4000 × 3000 picture in a box of 100 × 80 has the ratios 40 and 37.5; the larger one gives 100
// × 75 at left 0, top 2 (2.5 cut). A 50 × 40 picture is not enlarged and lands at 25, 20.
QRect FitRect(int w, int h, int boxWidth, int boxHeight) {
    const float gx = static_cast<float>(w) / static_cast<float>(boxWidth);
    const float gy = static_cast<float>(h) / static_cast<float>(boxHeight);
    if (gx >= 1.0f || gy >= 1.0f) {
        const float s = gx - gy > 0.00001f ? gx : gy;
        const float fittedWidth = static_cast<float>(w) / s;
        const float fittedHeight = static_cast<float>(h) / s;
        const int left = static_cast<int>((static_cast<float>(boxWidth) - fittedWidth) / 2.0f);
        const int top = static_cast<int>((static_cast<float>(boxHeight) - fittedHeight) / 2.0f);
        const int right = static_cast<int>(fittedWidth + static_cast<float>(left));
        const int bottom = static_cast<int>(fittedHeight + static_cast<float>(top));
        // QRect's two-point form includes its bottom right corner, hence the minus one.
        return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    }
    const int left = (boxWidth - w) / 2;
    const int top = (boxHeight - h) / 2;
    return QRect(left, top, w, h);
}

int GetPictureKind(const QString& path) {
    return kit::PictureKindOf(path.toStdString());
}

bool IsVideoOrRawFrame(const QString& path) {
    const int kind = GetPictureKind(path);
    return kind == kit::kKindVideo || kind == kit::kKindRawFrame;
}

bool PictureList::ListFolder(const QString& folder) {
    // Paths are the folder plus the name, so a folder given without its trailing slash gets one.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    const QByteArray encoded = QFile::encodeName(prefix);
    DIR* dir = opendir(encoded.constData());
    if (dir == nullptr) {
        return false;
    }
    // readdir without a stat per entry where the file system tells the type: a folder of 10 000
    // pictures lists in the time of one directory scan.
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
            continue;
        }
        // The name is tested first, so files of other kinds cost no stat call.
        if (kit::PictureKindOf(name) == 0) {
            continue;
        }
        // Only plain files: a named pipe or device with a picture's name would block whoever opens it.
        bool isFile = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            // With flags 0 the call follows links: a link to a plain file is listed, a broken one
            // or one to a folder is not.
            struct stat status {};
            isFile = fstatat(dirfd(dir), name, &status, 0) == 0 && S_ISREG(status.st_mode);
        }
        if (isFile) {
            const std::string_view bytes(name);
            QString path;
            // UTF-8 takes at least as many bytes as UTF-16 takes units, so the byte count is room
            // enough for both branches.
            path.reserve(prefix.size() + static_cast<qsizetype>(bytes.size()));
            path.append(prefix);
            // Most names are ASCII: appended as they are, without a converted copy to allocate and free.
            if (std::all_of(bytes.begin(), bytes.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
                path.append(QLatin1StringView(bytes.data(), static_cast<qsizetype>(bytes.size())));
            } else {
                path.append(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
            }
            paths.push_back(std::move(path));
        }
    }
    closedir(dir);
    return true;
}

void PictureList::Clear() {
    paths.clear();
    pageStart = 0;
}

QString PictureList::PathAt(int index) const {
    return index >= 0 && index < Count() ? paths[static_cast<size_t>(index)] : QString();
}

void PictureList::SetPageSize(int size) {
    // Kept from going below zero, because VisibleCount uses the size as the upper bound of a clamp
    // whose lower bound is 0.
    pageSize = std::max(0, size);
}

void PictureList::ClampPageStart() {
    pageStart = std::clamp(pageStart, 0, std::max(0, Count() - pageSize));
}

void PictureList::PagePrev() {
    pageStart = std::max(0, pageStart - pageSize);
}

void PictureList::PageNext() {
    // The last page stays full: with 10 entries, size 6 and start 0, min(6, 4) gives 4, and
    // PagePrev from there gives max(0, -2), so 0. The outer max covers a list shorter than a page.
    pageStart = std::max(0, std::min(pageStart + pageSize, Count() - pageSize));
}

void PictureList::SetPageStart(int index) {
    pageStart = std::max(0, std::min(index, Count() - pageSize));
}

int PictureList::VisibleCount() const {
    return std::clamp(Count() - pageStart, 0, pageSize);
}

// A replaced entry keeps its place; an insertion moves the other entries up by one index.
void PictureList::AddOrReplacePicture(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    const auto found = std::find(paths.begin(), paths.end(), path);
    if (found != paths.end()) {
        *found = path;
    } else {
        paths.insert(paths.begin(), path);
    }
}

bool PictureList::RemoveAt(int index) {
    if (index < 0 || index >= Count()) {
        return false;
    }
    paths.erase(paths.begin() + index);
    return true;
}

std::vector<int> PictureList::IndicesOf(const QString& path) const {
    std::vector<int> indices;
    for (int i = 0; i < Count(); ++i) {
        if (paths[static_cast<size_t>(i)] == path) {
            indices.push_back(i);
        }
    }
    return indices;
}

void PictureList::RenamePicture(const QString& oldPath, const QString& newPath) {
    std::replace(paths.begin(), paths.end(), oldPath, newPath);
}

}  // namespace thumbstrip
