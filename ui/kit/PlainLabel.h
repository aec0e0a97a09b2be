#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QLabel;
class QWidget;

namespace corvella {

// A label of the windows' fixed layouts. Its text is never read as markup, so a player's name or a
// file's path shows exactly as it is, whatever characters it holds.
QLabel* MakePlainLabel(QWidget* parent, QRect place, const QString& text, const QString& name,
                       Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// The same set-up for a label of a class of its own, such as a FittedLabel.
void PlacePlainLabel(QLabel* label, QRect place, const QString& name, Qt::Alignment alignment);

}  // namespace corvella
