// The embedded window icon: one PNG per size, from the resource that
// packaging/CMakeLists.txt compiles into the program.
#include "app_icon.h"

#include <QSize>
#include <QString>

namespace yagiboom {

QIcon appIcon() {
    // Giving each size up front lets QIcon pick a file without decoding the others.
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addFile(
            QStringLiteral(":/icons/hicolor/%1x%1/apps/io.github.yagiboom.YagiBoom.png").arg(size),
            QSize(size, size));
    }
    return icon;
}

} // namespace yagiboom
