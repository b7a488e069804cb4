// First-frame detection for the start-up probes. A window's Paint events are delivered
// while Qt syncs its backing store and then flushes it in one go; a queued call made at
// the first of them therefore runs once that whole frame has reached the window system.
#include "paint_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

PaintProbe::PaintProbe() {
    QCoreApplication::instance()->installEventFilter(this);
}

void PaintProbe::expectFrame(const QString& window, qint64 sinceNs,
                             std::function<void(qint64)> then) {
    window_ = window;
    sinceNs_ = sinceNs;
    then_ = std::move(then);
    painting_ = false;
}

qint64 PaintProbe::nowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

qint64 PaintProbe::launchNs() {
    const char* launch = std::getenv("YAGIBOOM_PROBE_LAUNCH_NS");
    if (launch == nullptr) {
        std::fputs("run the probe through startup_launcher\n", stderr);
        std::exit(2);
    }
    return std::strtoll(launch, nullptr, 10);
}

bool PaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && then_ && !painting_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window()->objectName() == window_) {
        painting_ = true;
        QMetaObject::invokeMethod(this, &PaintProbe::framePainted, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void PaintProbe::framePainted() {
    const qint64 elapsed = nowNs() - sinceNs_;
    std::function<void(qint64)> then = std::exchange(then_, nullptr);
    then(elapsed);
}

void reportMs(const char* key, qint64 ns) {
    std::printf("%s=%.3f\n", key, static_cast<double>(ns) / 1e6);
    std::fflush(stdout);
}
