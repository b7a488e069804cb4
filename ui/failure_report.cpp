// Failure reports. Ending the program after a failure would close every window and
// lose everything typed over one typing error, so a report only informs.
#include "failure_report.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace yagiboom {

FailureReport calculationFailure(Status status, const QString& caption, const QString& text) {
    FailureReport report{status_number(status), QString::fromUtf8(status_name(status)), {}};
    if (caption.isEmpty())
        return report;
    QString consequence;
    switch (status) {
    case Status::type_mismatch:
        consequence = QStringLiteral("is not a number");
        break;
    case Status::division_by_zero:
        consequence = QStringLiteral("leads to a division by zero");
        break;
    case Status::overflow:
    case Status::ok:
        consequence = QStringLiteral("leads to a number out of range");
        break;
    }
    report.detail = QStringLiteral("%1: \"%2\" %3").arg(caption, text, consequence);
    return report;
}

FailureReport printerFailure(const QString& detail) {
    return {printerErrorNumber, QStringLiteral("Printer error"), detail};
}

FailureReport launchFailure(const QString& detail) {
    return {launchErrorNumber, QStringLiteral("File not found"), detail};
}

void reportFailure(QWidget* window, const FailureReport& report) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    QStringLiteral("Error %1: %2").arg(report.number).arg(report.name),
                    QMessageBox::Ok, window);
    box.setInformativeText(report.detail);
    box.exec();
}

} // namespace yagiboom
