#pragma once

#include <QMessageBox>
#include <QPixmap>
#include <QString>

class QWidget;

namespace corvella {

// Every message the game shows: a modal box over `parent` with one OK button, returning once it
// is closed. The text is shown as plain text, never read as markup, whatever it holds (a path, a
// translation). Besides a standard `icon`, the box may carry a `picture` of its own in its place,
// and be made at least `minWidth` wide. It is always wide enough for its title to be read whole.
void ShowMessage(QWidget* parent, const QString& title, const QString& text,
                 QMessageBox::Icon icon = QMessageBox::NoIcon, const QPixmap& picture = {},
                 int minWidth = 0);

// Makes `box` at least `minWidth` wide, and wide enough for its title to be read whole, as every
// message of the game is: a message box sizes itself to its text and buttons alone.
void KeepMessageWide(QMessageBox& box, int minWidth = 0);

}  // namespace corvella
