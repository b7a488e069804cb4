// The link window's design and its one click handler.
#include "link_window.h"

#include "failure_report.h"
#include "open_request.h"
#include "program_info.h"

#include <QDesktopServices>
#include <QUrl>

#include <array>

namespace yagiboom {

namespace {

constexpr WindowDesign windowDesign{
    .name = "web", .title = "Web Page Link", .width = 3315, .height = 1845};

// Where the client area's top-left corner lies on the screen: this window does not open
// where the window system would place it.
constexpr int screenLeft = 2130;
constexpr int screenTop = 1695;

using enum ControlKind;

constexpr std::array controls{
    ControlDesign{.name = "Label1",
                  .kind = Label,
                  .text = "The link will be opened in your default browser.",
                  .rect = {525, 75, 2265, 390},
                  .alignment = Align::Centre},
    ControlDesign{.name = "Label2",
                  .kind = Label,
                  .text = "Click Link Below to ",
                  .rect = {450, 750, 2490, 345},
                  .alignment = Align::Centre},
    // 2835 twips wide rather than 2205 like Label1, so that the whole address fits on
    // its one line.
    ControlDesign{.name = "lblWebPage",
                  .kind = Label,
                  .text = YAGIBOOM_WEB_PAGE,
                  .rect = {240, 1335, 2835, 255},
                  .font = underlined11,
                  .textColour = blue},
};

} // namespace

LinkWindow::LinkWindow() : DesignedWindow(windowDesign, controls) {
    setGeometry(pixels(screenLeft), pixels(screenTop), width(), height());
    auto* link = findChild<ClickLabel*>(QStringLiteral("lblWebPage"));
    link->setCursor(Qt::PointingHandCursor);
    connect(link, &ClickLabel::clicked, this, &LinkWindow::openWebPage);
}

void LinkWindow::openWebPage() {
    // The address is the program's own, not the label's caption. The platform's
    // launcher (xdg-open on Linux) starts the browser; nothing waits for it.
    const QString address = QStringLiteral(YAGIBOOM_WEB_PAGE "/");
    if (!QDesktopServices::openUrl(QUrl(address)))
        reportFailure(
            this,
            launchFailure(QStringLiteral("No program could be started to open %1.").arg(address)));
}

QWidget* openLinkWindow() {
    static OpenRequest request([] { return new LinkWindow; });
    return request.open();
}

} // namespace yagiboom
