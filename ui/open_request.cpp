// Open requests: one window object per request, discarded when the user closes it.
#include "open_request.h"

#include <utility>

namespace yagiboom {

OpenRequest::OpenRequest(std::function<QWidget*()> create) : create_(std::move(create)) {}

QWidget* OpenRequest::window() const {
    // A closed window is hidden at once but deleted only later, by the event loop; it
    // must not be shown again with its old contents.
    return window_ && !window_->isHidden() ? window_.data() : nullptr;
}

QWidget* OpenRequest::open() {
    if (window() == nullptr) {
        window_ = create_();
        window_->setAttribute(Qt::WA_DeleteOnClose);
    }
    // A minimised window comes back in the state it had before.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
    return window_;
}

} // namespace yagiboom
