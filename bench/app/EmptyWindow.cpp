// The start-up baseline: the least a Qt program does to put a window on the screen. It prints a line when
// the window has been painted once, then ends.
#include <QApplication>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class EmptyWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (!painted) {
            painted = true;
            std::fprintf(stderr, "empty window painted\n");
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
    }

private:
    bool painted = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    EmptyWindow window;
    window.resize(1600, 1000);
    window.show();
    return app.exec();
}
