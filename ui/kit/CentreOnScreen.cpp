#include "CentreOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace corvella {

void CentreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        QRect frame(QPoint(), window->size());
        frame.moveCenter(available.center());
        // A window larger than the screen (a large scale factor on a small screen) still starts
        // on it, so its title bar and menus can be reached; it runs off the right or the bottom.
        window->move(std::max(frame.left(), available.left()),
                     std::max(frame.top(), available.top()));
    }
}

}  // namespace corvella
