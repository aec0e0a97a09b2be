#pragma once

#include <QFont>

namespace corvella {

// The game's playful font for tiles and headings: Comic Sans MS, or Comic Neue, the free
// stand-in the set-up installs where it is missing.
inline QFont GameFont(qreal pointSize, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace corvella
