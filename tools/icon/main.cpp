// halvicap-icongen NAME FOLDER: draws the program's icon into FOLDER as the hicolor theme lays it out:
// scalable/apps/NAME.svg and <N>x<N>/apps/NAME.png for the sizes desktops ask for. One drawing makes both.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <QtGlobal>
#include <array>
#include <cstdio>

namespace {

// Paints one vector drawing through QPainter, once into an SVG and once for each PNG size.
// DrawIcon works in design units of a 256-unit square and knows nothing of its target: WriteSvg
// maps that square to the view box, and WritePng scales the painter before calling it. main
// creates each folder before its file and stops at the first failure, leaving the files already
// written in place.
constexpr int kDesignSize = 256;
constexpr std::array<int, 8> kPngSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// A camera's lens seen from the front with cells in its glass, on a slate tile, and the red dot of a
// capture: drawn on a 256-unit square.
void DrawIcon(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QLinearGradient tile(0, 8, 0, 248);
    tile.setColorAt(0, QColor(0x5a, 0x61, 0x6b));
    tile.setColorAt(1, QColor(0x2b, 0x2f, 0x35));
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    const QPointF centre(128, 132);
    painter.setBrush(QColor(0x1b, 0x1e, 0x22));
    // A stroke is centred on its outline, so this rim of width 10 on radius 88 covers 83 to 93.
    // The next ring covers 70 to 74 and the glass ends at 64, leaving dark bands between them.
    painter.setPen(QPen(QColor(0xa9, 0xb2, 0xbc), 10));
    painter.drawEllipse(centre, 88, 88);
    painter.setPen(QPen(QColor(0x6b, 0x74, 0x7e), 4));
    painter.drawEllipse(centre, 72, 72);

    // The gradient's centre lies up and to the left of the lens's, so the glass looks lit from
    // that side.
    QRadialGradient glass(centre + QPointF(-14, -18), 72);
    glass.setColorAt(0, QColor(0x3f, 0xc1, 0xb0));
    glass.setColorAt(1, QColor(0x0b, 0x3d, 0x4a));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glass);
    painter.drawEllipse(centre, 64, 64);

    // Cells as a bright-field microscope shows them: pale bodies with a darker nucleus.
    struct Cell {
        QPointF at;
        qreal rx, ry, angle;
    };
    const std::array<Cell, 3> cells = {{
        {{104, 116}, 24, 17, -25},
        {{152, 124}, 19, 14, 30},
        {{126, 162}, 21, 15, 5},
    }};
    for (const Cell& cell : cells) {
        // Saving and restoring keeps one cell's shift and turn from adding to the next.
        // Translating before rotating makes the cell turn about its own centre.
        painter.save();
        painter.translate(cell.at);
        painter.rotate(cell.angle);
        painter.setBrush(QColor(0xdf, 0xf7, 0xe8, 0xd0));
        painter.drawEllipse(QPointF(), cell.rx, cell.ry);
        painter.setBrush(QColor(0x2e, 0x7d, 0x6e));
        // Placed in the cell's turned coordinates: for the first cell, with radii 24 and 17, the
        // nucleus sits 6 along the long axis with radii 8.4 and 7.65.
        painter.drawEllipse(QPointF(cell.rx * 0.25, 0), cell.rx * 0.35, cell.ry * 0.45);
        painter.restore();
    }

    // The glass's reflection.
    QPainterPath reflection;
    reflection.moveTo(centre + QPointF(-50, -14));
    reflection.cubicTo(centre + QPointF(-48, -40), centre + QPointF(-30, -52), centre + QPointF(-6, -54));
    // The second curve runs back to the starting point on a flatter path, which closes a thin
    // crescent.
    reflection.cubicTo(centre + QPointF(-28, -44), centre + QPointF(-42, -32), centre + QPointF(-50, -14));
    painter.setBrush(QColor(255, 255, 255, 0x90));
    painter.drawPath(reflection);

    painter.setPen(QPen(QColor(0xf4, 0xf4, 0xf4), 6));
    painter.setBrush(QColor(0xe0, 0x48, 0x3e));
    painter.drawEllipse(QPointF(206, 52), 20, 20);
}

bool WriteSvg(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kDesignSize, kDesignSize));
    svg.setViewBox(QRect(0, 0, kDesignSize, kDesignSize));
    svg.setTitle(QStringLiteral("Halvicap"));
    svg.setDescription(QStringLiteral("The Halvicap program's icon"));
    QPainter painter;
    // begin fails when the file cannot be opened for writing.
    if (!painter.begin(&svg)) {
        return false;
    }
    DrawIcon(painter);
    return painter.end();
}

bool WritePng(const QString& path, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // For size 16 the factor is 0.0625, so the 240-unit tile comes out 15 pixels wide.
    painter.scale(qreal(size) / kDesignSize, qreal(size) / kDesignSize);
    DrawIcon(painter);
    // Painting has to end before the image is saved.
    painter.end();
    return image.save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no display: the build machine may have none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: halvicap-icongen NAME FOLDER\n");
        return 2;
    }
    const QString name = args.at(1);
    const QDir folder(args.at(2));
    const auto fail = [](const QString& path) {
        std::fprintf(stderr, "halvicap-icongen: cannot write %s\n", qPrintable(path));
        return 1;
    };
    const QString svg = folder.filePath(QStringLiteral("scalable/apps/%1.svg").arg(name));
    // mkpath creates missing parent folders and also succeeds when the folder already exists, so
    // the tool can run again over its own output.
    if (!QDir().mkpath(QFileInfo(svg).path()) || !WriteSvg(svg)) {
        return fail(svg);
    }
    for (const int size : kPngSizes) {
        const QString png = folder.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(name));
        if (!QDir().mkpath(QFileInfo(png).path()) || !WritePng(png, size)) {
            return fail(png);
        }
    }
    return 0;
}
