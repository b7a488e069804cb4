// The application icon shown by every window, built from PNG renderings of the scalable
// icon that are compiled into the executable, so that no image plugin, icon theme or
// SVG renderer is needed at start.
#pragma once

#include <QIcon>

namespace yagiboom {

QIcon appIcon();

} // namespace yagiboom
