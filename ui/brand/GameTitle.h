#pragma once
// The game's name, never translated: the application's name, the main window's title and the
// title of the message boxes the game shows over it.
#include <QString>

namespace corvella {

inline QString GameTitle() {
    return QStringLiteral("Corvella");
}

}  // namespace corvella
