#pragma once

#include <QFont>

namespace corvella {

// The small sans-serif font the dialogs' fixed layouts are measured for (8 points, MS Sans Serif
// or the nearest match), so labels such as "Second Place:" fit the room they are given.
inline QFont DialogFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans")});
    font.setPointSize(8);
    return font;
}

}  // namespace corvella
