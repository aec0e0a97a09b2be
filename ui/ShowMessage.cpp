#include "ShowMessage.h"

#include <QGridLayout>
#include <QSpacerItem>

#include <algorithm>

#include "TitleBar.h"

namespace corvella {

void ShowMessage(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon,
                 const QPixmap& picture, int minWidth) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    if (!picture.isNull()) {
        box.setIconPixmap(picture);
    }
    // A message box sizes itself to its text alone; a row of the wanted width keeps it wider,
    // and wide enough for its title.
    minWidth = std::max(minWidth, TitleBarWidth(title));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid != nullptr) {
        grid->addItem(new QSpacerItem(minWidth, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.exec();
}

}  // namespace corvella
