// Shared by the start-up probes: reports when a top-level window's first frame has been
// painted, timed on CLOCK_MONOTONIC from a given instant, such as the moment the
// launcher started the process.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QEvent;

class PaintProbe : public QObject {
    Q_OBJECT

public:
    // Watches every event of the application from now on.
    PaintProbe();

    // Calls then(nanoseconds since sinceNs) once, as soon as the next frame of the
    // top-level widget named window has been painted and flushed to the window system.
    void expectFrame(const QString& window, qint64 sinceNs, std::function<void(qint64)> then);

    static qint64 nowNs();
    // The CLOCK_MONOTONIC time at which startup_launcher started this process.
    static qint64 launchNs();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void framePainted();

    QString window_;
    qint64 sinceNs_ = 0;
    std::function<void(qint64)> then_;
    bool painting_ = false;
};

// Prints one "key=value" figure in milliseconds on standard output.
void reportMs(const char* key, qint64 ns);
