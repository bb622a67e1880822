/*
 * Install fills the three images together, Commit copies outward from the shown one, and Revert
 * copies back from the committed one, so a Commit makes the earlier state unreachable. The path
 * and name are changed without the lock, which guards pixels only.
 */
#include "picture/PictureDocument.h"

namespace picture {

bool PictureDocument::HasImage() const {
    std::lock_guard guard(lock);
    return current && current->IsValid();
}

void PictureDocument::GetImageSize(int* width, int* height) const {
    std::lock_guard guard(lock);
    // HasImage takes the same lock again on this thread, which would deadlock if the mutex were
    // not recursive.
    if (!HasImage()) {
        return;
    }
    *width = current->GetWidth();
    *height = current->GetHeight();
}

void PictureDocument::Install(kit::CxImage pixels) {
    std::lock_guard guard(lock);
    current = std::make_unique<kit::CxImage>(std::move(pixels));
    // `pixels` has been moved from by now, so both copies must come from `current`.
    base = std::make_unique<kit::CxImage>(*current);
    committed.Copy(*current);
}

void PictureDocument::Close() {
    std::lock_guard guard(lock);
    current.reset();
    base.reset();
    committed.Destroy();
}

void PictureDocument::Commit() {
    std::lock_guard guard(lock);
    if (HasImage()) {
        base->Copy(*current);
        committed.Copy(*current);
    }
}

bool PictureDocument::Revert() {
    std::lock_guard guard(lock);
    if (!HasImage() || !committed.IsValid()) {
        return false;
    }
    current->Copy(committed);
    base->Copy(committed);
    return true;
}

void PictureDocument::ForgetFile() {
    identity.path.clear();
    identity.name.clear();
}

void PictureDocument::SetPath(const QString& path) {
    if (!path.isEmpty()) {
        identity.path = path;
        // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole path as the name.
        identity.name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    }
}

}  // namespace picture
