#pragma once

class QWidget;

namespace corvella {

// Help > Keyboard Shortcuts: every key the game answers, in a modal message box over `parent`.
void ShowKeyboardShortcuts(QWidget* parent);

// Help > About Corvella: the name, the version, what the game is and its licence, in a modal
// message box over `parent`.
void ShowAbout(QWidget* parent);

}  // namespace corvella
