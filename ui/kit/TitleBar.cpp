#include "TitleBar.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QString>

#include <cmath>

namespace corvella {

namespace {

// Qt's own Wayland decorations draw the title at 14 pixels, whatever the desktop's font size.
constexpr int kLeastTitlePixels = 14;
// They centre the title on the window and keep it clear of the buttons: the minimize, maximize
// and close boxes, 18 pixels each and 5 apart, 8 from the edge, and 5 before them, 77 pixels in
// all, on both sides of the title as it is centred, less the 3-pixel frame on each side. Window
// managers under X11 keep less, the title beside the icon and the buttons.
constexpr int kButtonsRoom = 2 * (5 + 3 * 18 + 2 * 5 + 8) - 2 * 3;

}  // namespace

int TitleBarWidth(const QString& title) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    if (QFontInfo(font).pixelSize() < kLeastTitlePixels) {
        font.setPixelSize(kLeastTitlePixels);
    }
    const qreal text = QFontMetricsF(font).horizontalAdvance(title);
    return static_cast<int>(std::ceil(text)) + kButtonsRoom;
}

}  // namespace corvella
