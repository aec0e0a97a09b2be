#pragma once

#include <Qt>

namespace corvella {

// The flags of a `kind` of window (Qt::Window, Qt::Dialog) whose title bar holds the title and a
// close box alone: no minimise or maximise box, so the title has the room to be read whole.
constexpr Qt::WindowFlags TitleAndCloseOnly(Qt::WindowType kind) {
    return kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

}  // namespace corvella
