#pragma once

// Whether a window's title is shown whole in two title bars the game meets on Debian: Openbox's
// under X11, and Qt's own Wayland client-side decoration. Each is modelled from its defaults; a
// title that would be cut or elided there is a misfit. Needs an application object.

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cmath>

namespace corvella::testing {

// Openbox 3.6 as Debian installs it: the Clearlooks theme with the title layout NLIMC (the
// window's icon, the title, iconify, maximize, close) and the title in "sans" 8 points bold,
// grown by `largerBy` points as the rest of the desktop; Clearlooks pads the title bar 3 pixels
// and gives the label no margin of its own. The title fits the label left between the padding
// and the four buttons, each a square two pixels smaller than the label is high and 4 pixels
// apart, less the 2 pixels Openbox keeps clear on each side of the text. Openbox keeps a button
// only where the window's hints allow it; the model keeps all four, the most a window shows.
inline QString OpenboxMisfit(const QString& title, int width, qreal largerBy) {
    QFont font(QStringLiteral("sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8 + largerBy);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    constexpr int kPadding = 3;
    constexpr int kShadow = 1;  // the focused title's shadow adds to the label's height
    int labelHeight = static_cast<int>(std::ceil(metrics.height())) + kShadow;
    labelHeight += labelHeight % 2;
    const int button = labelHeight - 2;
    const int label = width - 2 * (kPadding + 1) - 4 * (button + kPadding + 1);
    const int needs = static_cast<int>(std::ceil(metrics.horizontalAdvance(title))) + 4;
    if (needs <= label) {
        return {};
    }
    return QStringLiteral("Openbox's title bar cuts '%1': it needs %2 pixels, has %3")
        .arg(title)
        .arg(needs)
        .arg(label);
}

// Qt's Wayland decoration "bradient" (qtwayland 6.4 to 6.8): a frame 3 pixels wide around the
// window, the title in the application's font at 14 pixels, whatever the desktop's size,
// centred on the whole frame and clipped to the room between the icon (5 pixels in, 22 wide,
// then 5) and the minimize, maximize and close buttons (18 pixels each, 5 apart, 8 from the
// right edge, and 5 before them). All three buttons are drawn whatever the window's flags.
inline QString BradientMisfit(const QString& title, int width) {
    QFont font = QApplication::font();
    font.setPixelSize(14);
    constexpr int kFrame = 3;
    constexpr int kLeft = kFrame + 5 + 22 + 5;
    constexpr int kRight = 8 + 3 * 18 + 2 * 5 + 5;
    const int frame = width + 2 * kFrame;
    const qreal text = QFontMetricsF(font).horizontalAdvance(title);
    const int start = static_cast<int>((frame - text) / 2);
    if (start >= kLeft && start + text <= frame - kRight) {
        return {};
    }
    const int needs = static_cast<int>(std::ceil(text)) + 2 * kRight - 2 * kFrame;
    return QStringLiteral("Qt's Wayland title bar cuts '%1': the window needs %2 pixels, has %3")
        .arg(title)
        .arg(needs)
        .arg(width);
}

// Every title bar of the two that would not show the title of `window` whole, at the window's
// width; `largerBy` is how many points the desktop's font is larger than usual. Only windows and
// dialogs have a title bar; a menu's title is not shown.
inline QStringList TitleMisfits(const QWidget* window, qreal largerBy = 0) {
    QStringList misfits;
    if (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog) {
        return misfits;
    }
    const QString title = window->windowTitle();
    for (const QString& misfit : {OpenboxMisfit(title, window->width(), largerBy),
                                  BradientMisfit(title, window->width())}) {
        if (!misfit.isEmpty()) {
            misfits << misfit;
        }
    }
    return misfits;
}

}  // namespace corvella::testing
