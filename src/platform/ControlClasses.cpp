#include <QHash>

#include "platform/DialogTemplate.h"

namespace platform {
namespace {

// Filled at start-up on the user-interface thread, read when panels are built.
QHash<QString, ControlFactory>& Factories() {
    static QHash<QString, ControlFactory> factories;
    return factories;
}

}  // namespace

void RegisterControlClass(const QString& className, ControlFactory factory) {
    Factories().insert(className, std::move(factory));
}

bool IsControlClassRegistered(const QString& className) {
    return Factories().contains(className);
}

ControlFactory FindControlClass(const QString& className) {
    return Factories().value(className);
}

}  // namespace platform
