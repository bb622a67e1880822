// The open picture's pixels and identity: the image shown, the image before the adjustments, the one undo
// level, the lock that guards them against the adjustment preview worker, and the file they came from.
#pragma once

#include <QString>
#include <ctime>
#include <memory>
#include <mutex>

#include "kit/CxImage.h"

namespace picture {

// Where the open picture came from, as the information panel shows it.
struct FileIdentity {
    QString path;
    QString name;
    QString timeText;
    QString note;
    QString sizeText;
    int bitDepth = 8;
    int width = 0;
    int height = 0;
    quint32 fileSize = 0;
    std::time_t time = 0;
};

// A copy of the open picture's identity and details for the panels that show them.
struct PictureInfo : FileIdentity {
    kit::PictureMetadata metadata;  // what the file carries besides its pixels
};

class PictureDocument {
public:
    // Guards the pixels of the three images. Recursive: saving flattens the overlays while it holds it.
    std::recursive_mutex& Lock() const { return lock; }

    bool HasImage() const;
    // Leaves width and height as they are without a picture.
    void GetImageSize(int* width, int* height) const;

    // The image shown and the one before adjustments; null without a picture. Read or change them only
    // while holding Lock().
    kit::CxImage* Current() { return current.get(); }
    const kit::CxImage* Current() const { return current.get(); }
    kit::CxImage* Base() { return base.get(); }
    const kit::CxImage* Base() const { return base.get(); }
    // The last committed state that Revert returns to.
    const kit::CxImage& Committed() const { return committed; }

    // The picture becomes `pixels`: shown, before adjustments and committed alike.
    void Install(kit::CxImage pixels);
    // Drops the pixels (the view becomes empty); the identity stays.
    void Close();
    // base and committed := current.
    void Commit();
    // current and base := committed; false when there is nothing to return to.
    bool Revert();

    // One edit of the geometry made to the shown image and, when it succeeds, to the image before
    // adjustments. The adjustments are made to each pixel alone, so the picture shown stays the base with the
    // requested adjustments applied once; copying the shown picture into the base would apply them a second
    // time at the next recomputation.
    template <class Edit>
    bool EditGeometry(Edit edit) {
        std::lock_guard guard(lock);
        if (!HasImage()) {
            return false;
        }
        const bool done = edit(*current);
        if (done) {
            edit(*base);
        }
        return done;
    }

    const FileIdentity& Identity() const { return identity; }
    FileIdentity& Identity() { return identity; }
    // The picture no longer has a file of its own (a copy shown in a compare pane).
    void ForgetFile();
    // Keeps the identity when the path is empty.
    void SetPath(const QString& path);

private:
    mutable std::recursive_mutex lock;
    std::unique_ptr<kit::CxImage> current;
    std::unique_ptr<kit::CxImage> base;
    kit::CxImage committed;
    FileIdentity identity;
};

}  // namespace picture
