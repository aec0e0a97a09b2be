#include "TileAccessible.h"

#include "TileButton.h"

namespace corvella {

TileAccessible::TileAccessible(TileButton* tile) : QAccessibleWidget(tile, QAccessible::Button) {}

void TileAccessible::Install() {
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(&TileAccessible::Create);
}

QAccessibleInterface* TileAccessible::Create(const QString& className, QObject* object) {
    // Asked with each class name of an object in turn, the most derived first.
    if (className != QLatin1String(TileButton::staticMetaObject.className())) {
        return nullptr;
    }
    auto* tile = qobject_cast<TileButton*>(object);
    return tile != nullptr ? new TileAccessible(tile) : nullptr;
}

TileButton* TileAccessible::Tile() const {
    return static_cast<TileButton*>(widget());
}

QString TileAccessible::text(QAccessible::Text t) const {
    // A tile is named by its caption, a number with no mnemonic, unless it is given a name.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty() &&
        !Tile()->text().isEmpty()) {
        return Tile()->text();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State TileAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Tile()->isDown();
    return state;
}

QStringList TileAccessible::actionNames() const {
    QStringList names;
    if (Tile()->TakesPresses()) {
        names << pressAction();
    }
    return names + QAccessibleWidget::actionNames();
}

void TileAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        Tile()->PressByAction();
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

QStringList TileAccessible::keyBindingsForAction(const QString& actionName) const {
    // The press has the keys of the button's shortcut, which a tile leaves empty.
    if (actionName == pressAction()) {
        return {Tile()->shortcut().toString()};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

}  // namespace corvella
