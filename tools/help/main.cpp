// Turns the Markdown user manual into the PDF help file the program opens from its help menu.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

// Reads the whole manual, lays it out as a text document and prints it to a .part file beside the
// target, which takes the target's name only after the writer is finished. Wrong usage returns 2,
// and a failed open or rename returns 1.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: halvicap-helpgen manual.md output.pdf\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 10));
    document.setMarkdown(QString::fromUtf8(source.readAll()));

    const QString target = QString::fromLocal8Bit(argv[2]);
    const QString partial = target + QStringLiteral(".part");
    {
        // The inner scope destroys the writer before the rename, which finishes the PDF and closes
        // its file.
        QPdfWriter writer(partial);
        writer.setTitle(QStringLiteral("Halvicap 3.0 User Manual"));
        writer.setCreator(QStringLiteral("Halvicap"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        document.print(&writer);
    }
    // QFile::rename refuses to replace an existing file, so an earlier PDF has to go first.
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
