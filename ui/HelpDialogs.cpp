#include "HelpDialogs.h"

#include <QMessageBox>

#include "AppIcon.h"

namespace corvella {

namespace {

void ShowText(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setIconPixmap(AppIcon().pixmap(48, 48));
    box.exec();
}

}  // namespace

void ShowKeyboardShortcuts(QWidget* parent) {
    ShowText(parent, QObject::tr("Keyboard Shortcuts"),
             QObject::tr("Arrow keys: slide the tile next to the blank in the arrow's direction\n"
                         "F2: New Game\n"
                         "F3: Pause or Resume\n"
                         "F4: Hint, the best next move\n"
                         "Esc: stop a hint that is still being looked for, or hide its words\n"
                         "Ctrl+Z: Undo Last Move\n"
                         "F1: Keyboard Shortcuts\n"
                         "Ctrl+Q: Exit\n"
                         "Alt+F, Alt+G, Alt+H: open the File, Game or Help menu; "
                         "then the underlined letter chooses an item"));
}

void ShowAbout(QWidget* parent) {
    ShowText(
        parent, QObject::tr("About Corvella"),
        QObject::tr("Corvella %1\n\n"
                    "The 4 x 4 sliding-tile puzzle: slide the fifteen tiles back into order.\n\n"
                    "Released under the MIT License.")
            .arg(QStringLiteral(CORVELLA_VERSION)));
}

}  // namespace corvella
