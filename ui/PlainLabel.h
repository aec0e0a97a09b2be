#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QLabel;
class QWidget;

namespace corvella {

// A label of the windows' fixed layouts: `text` shown as plain characters (never as markup), at
// `place` in `parent`, named `name` after its control, its text aligned by `alignment`.
QLabel* MakePlainLabel(QWidget* parent, QRect place, const QString& text, const QString& name,
                       Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// Shows `label`'s text as plain characters, at `place` in its parent, named `name` after its
// control, its text aligned by `alignment`: the set-up MakePlainLabel gives its labels.
void PlacePlainLabel(QLabel* label, QRect place, const QString& name, Qt::Alignment alignment);

}  // namespace corvella
