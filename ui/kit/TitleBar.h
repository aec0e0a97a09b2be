#pragma once

#include <Qt>

class QString;

namespace corvella {

// The flags of a `kind` of window (Qt::Window, Qt::Dialog) whose title bar holds the title and a
// close box alone: no minimise or maximise box, so the title has the room to be read whole.
constexpr Qt::WindowFlags TitleAndCloseOnly(Qt::WindowType kind) {
    return kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

// The narrowest a window can be for `title` to be read whole in its title bar, whichever
// decorations draw it: the title in the title-bar font, with room for the icon and buttons.
int TitleBarWidth(const QString& title);

}  // namespace corvella
