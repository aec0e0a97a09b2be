#pragma once

#include <QAccessibleWidget>

namespace corvella {

class TileButton;

// What a screen reader, voice control or switch access finds in a tile: a push button like any
// other (its role, name, description, states and actions are a push button's), whose "Press"
// action moves the tile once for every call, however quickly calls follow one another. A plain
// button's Press is an animated click, which takes no second press while it runs.
class TileAccessible final : public QAccessibleWidget {
  public:
    explicit TileAccessible(TileButton* tile);

    // Makes every tile answer through a TileAccessible from then on; safe to call again.
    static void Install();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

  private:
    static QAccessibleInterface* Create(const QString& className, QObject* object);
    TileButton* Tile() const;
};

}  // namespace corvella
