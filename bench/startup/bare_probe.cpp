// The floor for start-up cost: a bare Qt Widgets window with one line edit, built with
// the same flags and timed by the same probe as yagiboom. Prints the time from process
// start to its first painted frame, then exits.
#include "paint_probe.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PaintProbe probe;
    probe.expectFrame(QStringLiteral("bare"), PaintProbe::launchNs(), [](qint64 start) {
        reportMs("start_ms", start);
        QCoreApplication::exit(0);
    });

    QWidget window;
    window.setObjectName(QStringLiteral("bare"));
    QLineEdit edit(&window);
    window.show();
    return app.exec();
}
