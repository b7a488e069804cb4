// Regional number formats: run once each under C, de_DE (decimal comma, point
// grouping) and fr_FR (decimal comma, narrow no-break space grouping), as ctest sets
// LC_ALL. The expected separators are stated here per locale, not taken from the code.
#include "application.h"
#include "precision_window.h"
#include "ui_test_support.h"

#include <QLocale>
#include <QtTest>

using namespace yagiboom::test;

class LocaleTest : public QObject {
    Q_OBJECT

    QString point;
    QString grouping;

    // A number written with a point and comma grouping, in the locale's separators.
    QString number(const QString& text) const {
        QString local;
        for (const QChar c : text)
            local += c == '.' ? point : c == ',' ? grouping : QString(c);
        return local;
    }

private slots:
    void initTestCase() {
        const QString name = QLocale::system().name();
        if (name == QStringLiteral("de_DE")) {
            point = QStringLiteral(",");
            grouping = QStringLiteral(".");
        } else if (name == QStringLiteral("fr_FR")) {
            point = QStringLiteral(",");
            grouping = QString(QChar(0x202F));
        } else {
            QCOMPARE(name, QStringLiteral("C"));
            point = QStringLiteral(".");
            grouping = QStringLiteral(",");
        }
    }

    void cleanup() { closeAllWindows(); }

    void mainWindow() {
        QWidget* window = startMainWindow();
        QCOMPARE(text(window, "Text2"), number("146.00"));
        QCOMPARE(text(window, "Text1"), number(".75"));
        QCOMPARE(text(window, "Text3"), number(".000"));
        QCOMPARE(text(window, "Text7"), QStringLiteral("INPUT FREQUENCY IN MHZ"));

        MessageBoxCatcher catcher;
        click(window, "Command1");
        click(window, "Command2");
        QCOMPARE(text(window, "Text3"), number("0.08"));
        QCOMPARE(text(window, "Text6"), number("2.235"));
        QCOMPARE(catcher.count(), 0);
    }

    void precisionWindow() {
        QWidget* window = yagiboom::openPrecisionWindow();
        QCOMPARE(text(window, "Text6"), number("3.18"));
        setText(window, "Text2", number("1,296.2"));
        setText(window, "Text8", number("1,000"));
        setText(window, "Text9", number("105.5"));
        MessageBoxCatcher catcher;
        click(window, "Command1");
        QCOMPARE(catcher.count(), 0);
        QCOMPARE(text(window, "Text24"), number("1107.9"));
        QCOMPARE(text(window, "Text25"), number("116.883"));
        QCOMPARE(text(window, "Text40"), number("-2.205792"));
    }
};

QTEST_MAIN(LocaleTest)
#include "locale_test.moc"
