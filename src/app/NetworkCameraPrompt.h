// The help menu's "network camera" entry: a GigE Vision camera that no search finds (behind a router, on
// another subnet) named by its address.
#pragma once

class QWidget;

namespace app {

// Asks for the camera's address, adds it to the camera list (the camera library keeps it for the next start)
// and chooses it. True when the list changed; a malformed address or a camera that does not answer is told
// with the address and the reason.
bool AskForNetworkCamera(QWidget* owner);

}  // namespace app
