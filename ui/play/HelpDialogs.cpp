#include "HelpDialogs.h"

#include <QCoreApplication>
#include <QKeySequence>

#include "AppIcon.h"
#include "ShowMessage.h"

namespace corvella {

namespace {

// A Help text in a message box that carries the game's icon.
void ShowText(QWidget* parent, const QString& title, const QString& text) {
    ShowMessage(parent, title, text, QMessageBox::NoIcon, AppIcon().pixmap(48, 48));
}

// A key as the menus show it, in the desktop's language ("Ctrl+Z", "Strg+Z").
QString KeyName(const QKeySequence& key) {
    return key.toString(QKeySequence::NativeText);
}

// The lines of the list of keys; `menuKeys` open the File, Game and Help menus. Each line names
// its key through a placeholder, so the keys read as the menus show them.
QStringList ShortcutLines(const QStringList& menuKeys, const ShortcutKeys& keys) {
    return {
        QCoreApplication::translate(
            "HelpDialogs", "Arrow keys: slide the tile next to the blank in the arrow's direction"),
        //: %1 is the key
        QCoreApplication::translate("HelpDialogs", "%1: New Game").arg(KeyName(keys.newGame)),
        //: %1 is the key
        QCoreApplication::translate("HelpDialogs", "%1: Pause or Resume").arg(KeyName(keys.pause)),
        //: %1 is the key
        QCoreApplication::translate("HelpDialogs", "%1: Hint, the best next move")
            .arg(KeyName(keys.hint)),
        //: %1 is the key
        QCoreApplication::translate(
            "HelpDialogs", "%1: stop a hint that is still being looked for, or hide its words")
            .arg(KeyName(Qt::Key_Escape)),
        //: %1 is the key
        QCoreApplication::translate("HelpDialogs", "%1: Undo Last Move").arg(KeyName(keys.undo)),
        //: %1 is the key
        QCoreApplication::translate("HelpDialogs", "%1: Keyboard Shortcuts")
            .arg(KeyName(keys.help)),
        //: %1 is the key
        QCoreApplication::translate("HelpDialogs", "%1: Exit").arg(KeyName(keys.exit)),
        //: %1, %2 and %3 are the keys that open the File, Game and Help menus
        QCoreApplication::translate("HelpDialogs",
                                    "%1, %2, %3: open the File, Game or Help menu; then the "
                                    "underlined letter chooses an item")
            .arg(menuKeys.value(0), menuKeys.value(1), menuKeys.value(2)),
    };
}

}  // namespace

void ShowKeyboardShortcuts(QWidget* parent, const QStringList& menuTitles,
                           const ShortcutKeys& keys) {
    QStringList menuKeys;
    for (const QString& title : menuTitles) {
        menuKeys << KeyName(QKeySequence::mnemonic(title));
    }
    const QStringList lines = ShortcutLines(menuKeys, keys);
    ShowText(parent, QCoreApplication::translate("HelpDialogs", "Keyboard Shortcuts"),
             lines.join(QLatin1Char('\n')));
}

void ShowAbout(QWidget* parent) {
    ShowText(parent, QCoreApplication::translate("HelpDialogs", "About Corvella"),
             //: %1 is the version
             QCoreApplication::translate(
                 "HelpDialogs",
                 "Corvella %1\n\n"
                 "The 4 x 4 sliding-tile puzzle: slide the fifteen tiles back into order.\n\n"
                 "Released under the MIT License.")
                 .arg(QStringLiteral(CORVELLA_VERSION)));
}

}  // namespace corvella
