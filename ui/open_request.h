// How the link, precision and notes windows are opened: each exists at most once in the
// program, is created on first use, shown modeless and without an owner, shown and
// activated again while it is open, and created afresh with its initial contents after
// the user has closed it.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace yagiboom {

class OpenRequest {
public:
    explicit OpenRequest(std::function<QWidget*()> create);

    // Shows the window, creating it first when it is not open, and returns it.
    QWidget* open();

    // The open window, or nullptr.
    QWidget* window() const;

private:
    std::function<QWidget*()> create_;
    QPointer<QWidget> window_;
};

} // namespace yagiboom
