#pragma once

class QWidget;

namespace corvella {

// Moves the top-level `window` so that its frame is centred on the primary screen's available
// area (the screen less panels and docks), its top-left corner kept inside that area when the
// window is larger than it. Nothing when there is no screen.
void CentreOnScreen(QWidget* window);

}  // namespace corvella
