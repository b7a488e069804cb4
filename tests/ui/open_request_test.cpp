// Open requests and the program's lifetime: one window per request, fresh contents
// after a close, and the end of the program when, and only when, the last window closes.
#include "application.h"
#include "precision_window.h"
#include "ui_test_support.h"

#include <QtTest>

using namespace yagiboom::test;

class OpenRequestTest : public QObject {
    Q_OBJECT

    QWidget* mainWindow = nullptr;

private slots:
    void init() {
        mainWindow = startMainWindow();
        QVERIFY(mainWindow != nullptr);
    }

    void cleanup() { closeAllWindows(); }

    void oneWindowPerRequest_data() {
        QTest::addColumn<QString>("from"); // the window holding the button
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opened");

        QTest::newRow("link window from WEBSITE") << "Form1"
                                                  << "Command3"
                                                  << "web";
        QTest::newRow("precision window from ULTRA PRECISION") << "Form1"
                                                               << "Command4"
                                                               << "ultra";
        QTest::newRow("notes window from NOTES") << "ultra"
                                                 << "Command4"
                                                 << "NOTES";
    }

    void oneWindowPerRequest() {
        QFETCH(QString, from);
        QFETCH(QString, button);
        QFETCH(QString, opened);
        click(mainWindow, "Command4");
        QWidget* source = openWindow(from);
        QVERIFY(source != nullptr);

        click(source, button);
        QWidget* first = openWindow(opened);
        QVERIFY(first != nullptr);
        QVERIFY(first->parentWidget() == nullptr); // no owner
        QVERIFY(!first->isModal());
        click(source, button);
        QCOMPARE(openWindow(opened), first);
        QCOMPARE(openWindowCount(opened), 1);
        QVERIFY(openWindow(from) != nullptr); // the window that asked stays open
    }

    void freshContentsAfterClose() {
        click(mainWindow, "Command4");
        QWidget* precision = openWindow(QStringLiteral("ultra"));
        setText(precision, "Text2", QStringLiteral("144"));
        click(precision, "Command4"); // notes
        precision->close();
        // Opened again before the closed window is deleted, and after.
        click(mainWindow, "Command4");
        precision = openWindow(QStringLiteral("ultra"));
        QCOMPARE(text(precision, "Text2"), QStringLiteral("1296.2"));
        QCOMPARE(openWindowCount(QStringLiteral("ultra")), 1);
        setText(precision, "Text2", QStringLiteral("144"));
        precision->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        click(mainWindow, "Command4");
        QCOMPARE(text(openWindow(QStringLiteral("ultra")), "Text2"), QStringLiteral("1296.2"));
        // Closing the precision window left the notes window open.
        QVERIFY(openWindow(QStringLiteral("NOTES")) != nullptr);
    }

    // Runs the event loop as the program does: closing the main window while the
    // precision window is open keeps the program running; closing that ends it.
    void programEndsWithItsLastWindow() {
        click(mainWindow, "Command4");
        QPointer<QWidget> precision = openWindow(QStringLiteral("ultra"));
        bool runningAfterMainClosed = false;
        bool lastWindowClosed = false;
        bool timedOut = false;
        QTimer::singleShot(0, mainWindow, &QWidget::close);
        QTimer::singleShot(200, precision, [&] {
            runningAfterMainClosed = precision->isVisible();
            lastWindowClosed = true;
            precision->close();
        });
        QTimer::singleShot(10000, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(runningAfterMainClosed);
        QVERIFY(lastWindowClosed);
        QVERIFY(!timedOut);
    }
};

QTEST_MAIN(OpenRequestTest)
#include "open_request_test.moc"
