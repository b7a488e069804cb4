// Every window of the program shows the application icon compiled into it, in each of
// the embedded sizes, as handed to the window system.
#include "application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

QWidget* topLevel(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

class WindowIconTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { yagiboom::startCalculator(*qApp); }

    void windowShowsIcon_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << QStringList{} << "Form1";
        QTest::newRow("precision") << QStringList{"Form1/Command4"} << "ultra";
        QTest::newRow("notes") << QStringList{"Form1/Command4", "ultra/Command4"} << "NOTES";
        QTest::newRow("link") << QStringList{"Form1/Command3"} << "web";
    }

    void windowShowsIcon() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, window);
        for (const QString& click : clicks) {
            QWidget* owner = topLevel(click.section('/', 0, 0));
            QVERIFY2(owner, qPrintable(click));
            auto* button = owner->findChild<QAbstractButton*>(click.section('/', 1, 1));
            QVERIFY2(button, qPrintable(click));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QWidget* shown = topLevel(window);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));

        const QIcon icon = shown->windowHandle()->icon();
        const QList<QSize> sizes{{16, 16}, {32, 32}, {48, 48}, {64, 64}};
        QCOMPARE(icon.availableSizes(), sizes);
        for (const QSize& size : sizes) {
            const QPixmap pixmap = icon.pixmap(size);
            QCOMPARE(pixmap.size(), size);
            // The corners are transparent and the middle, the boom, is not.
            const QImage image = pixmap.toImage();
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255);
        }
    }
};

QTEST_MAIN(WindowIconTest)
#include "window_icon_test.moc"
