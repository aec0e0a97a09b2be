#pragma once

#include <QStringList>

class QWidget;

namespace corvella {

// Help > Keyboard Shortcuts: every key the game answers, in a modal message box over `parent`.
// `menuTitles` are the menu bar's titles with their mnemonics ("&File"), whose Alt keys it lists.
void ShowKeyboardShortcuts(QWidget* parent, const QStringList& menuTitles);

// Help > About Corvella: the name, the version, what the game is and its licence, in a modal
// message box over `parent`.
void ShowAbout(QWidget* parent);

}  // namespace corvella
