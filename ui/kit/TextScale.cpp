#include "TextScale.h"

#include <QApplication>
#include <QFontInfo>

#include <algorithm>

namespace corvella {

qreal DesktopPoints() {
    const QFont desktop = QApplication::font();
    const qreal points = desktop.pointSizeF();
    return points > 0 ? points : QFontInfo(desktop).pointSizeF();
}

qreal TextScale() {
    return std::max(1.0, DesktopPoints() / kUsualPoints);
}

QFont ScaledToText(QFont font, qreal scale) {
    if (scale > 1.0) {
        font.setPointSizeF(font.pointSizeF() * scale);
    }
    return font;
}

}  // namespace corvella
