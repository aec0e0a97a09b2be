#include "TextExtent.h"

#include <QFontMetrics>
#include <QRect>

namespace corvella {

namespace {

// Room no text of the game comes near, so nothing is measured as cut.
constexpr int kUnbounded = 100000;

}  // namespace

QSize TextExtent(const QFont& font, const QString& text, int flags) {
    return QFontMetrics(font).boundingRect(QRect(0, 0, kUnbounded, kUnbounded), flags, text).size();
}

}  // namespace corvella
