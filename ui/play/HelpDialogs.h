#pragma once

#include <QKeySequence>
#include <QStringList>

class QWidget;

namespace corvella {

// The shortcuts of the menu items the list of keys names, as the menus have them.
struct ShortcutKeys {
    QKeySequence newGame;
    QKeySequence pause;
    QKeySequence hint;
    QKeySequence undo;
    QKeySequence help;
    QKeySequence exit;
};

// Help > Keyboard Shortcuts: every key the game answers, in a modal message box over `parent`.
// `menuTitles` are the menu bar's titles with their mnemonics ("&File"), whose Alt keys it lists;
// `keys` the menu items' shortcuts.
void ShowKeyboardShortcuts(QWidget* parent, const QStringList& menuTitles,
                           const ShortcutKeys& keys);

// Help > About Corvella: the name, the version, what the game is and its licence, in a modal
// message box over `parent`.
void ShowAbout(QWidget* parent);

}  // namespace corvella
