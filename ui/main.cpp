// The calculator's entry point.
#include "application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    yagiboom::startCalculator(app);
    return app.exec();
}
