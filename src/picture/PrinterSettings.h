// The printer and page chosen in print setup: kept for the whole session and used by every print, so that
// a page set up once applies to the prints and previews that follow.
#pragma once

class QPrinter;
class QWidget;

namespace picture {

inline constexpr int kPrintSetupCommand = 57606;

QPrinter& SessionPrinter();

// Print setup: the page setup dialog (through the prompt service) on the session printer; true when the
// user accepted it. Needs no open picture.
bool RunPrintSetup(QWidget* owner);

}  // namespace picture
