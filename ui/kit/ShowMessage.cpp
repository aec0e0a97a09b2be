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
    KeepMessageWide(box, minWidth);
    box.exec();
}

void KeepMessageWide(QMessageBox& box, int minWidth) {
    // A row of the wanted width below the rest keeps the box wider.
    minWidth = std::max(minWidth, TitleBarWidth(box.windowTitle()));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid != nullptr) {
        grid->addItem(new QSpacerItem(minWidth, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
}

}  // namespace corvella
