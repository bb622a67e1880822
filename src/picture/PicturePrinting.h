// Printing the open picture: where it goes on the page, and the print dialog, the preview or printing at
// once, each through the prompt service.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QPrinter;
class QWidget;

namespace picture {

inline constexpr int kPrintCommand = 57607;
inline constexpr int kPrintDirectCommand = 57608;
inline constexpr int kPrintPreviewCommand = 57609;

// The picture at its on-screen size taken as 96 dots per inch, centred on a page of `page` dots at `dpi`.
QRect PrintPlacement(int width, int height, float zoom, const QSize& page, const QPoint& dpi);

// The print dialog (kPrintCommand), printing at once (kPrintDirectCommand) or the preview
// (kPrintPreviewCommand) on the session printer; `print` puts the picture on a printer and returns where
// it went. False when nothing was printed.
bool RunPrintCommand(int command, QWidget* owner, const std::function<QRect(QPrinter&)>& print);

}  // namespace picture
