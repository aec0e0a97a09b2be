#pragma once

#include <QIcon>

namespace corvella {

// The game's icon at every size it ships, for the main window and both dialogs. Safe to call
// before or after the first window exists; each call returns the same icon.
QIcon AppIcon();

}  // namespace corvella
