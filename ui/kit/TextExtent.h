#pragma once

#include <QSize>
#include <QString>

class QFont;

namespace corvella {

// The size `text` takes in `font`, laid out line by line as a label lays it out with `flags`
// (Qt::AlignmentFlag and Qt::TextFlag values): the one measure of a text the windows fit to.
// Without Qt::TextWordWrap a line is as wide as it runs.
QSize TextExtent(const QFont& font, const QString& text, int flags = 0);

}  // namespace corvella
