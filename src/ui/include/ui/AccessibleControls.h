// How assistive technology (screen readers, UI automation over AT-SPI) sees the skinned controls: roles,
// states, names and values, and the announcement of a changed value.
#pragma once

#include <QVariant>
#include <functional>

class QAccessibleEvent;
class QObject;

namespace ui {

// Registers the skinned controls' accessibility with Qt; RegisterSkinControls calls it. Calling it again
// does nothing.
void InstallAccessibleControls();

// Tells assistive technology that the value `control` shows is now `value`.
void AnnounceValueChange(QObject* control, const QVariant& value);

// Sees every announcement. Qt hands events on only while assistive technology listens, which it never
// does on the offscreen platform; an empty function removes the observer.
void SetAnnouncementObserver(std::function<void(QAccessibleEvent&)> observer);

}  // namespace ui
