#pragma once

#include <QFont>
#include <QString>

namespace corvella {

// `font` where its face draws every character of `text`; otherwise the same size in one face that
// draws them all (for Japanese the proportional VL PGothic, for Chinese WenQuanYi Micro Hei,
// for Cyrillic and Arabic DejaVu Sans), so a line never mixes two faces. A face with no bold of its
// own is shown at its own weight rather than emboldened by smearing.
QFont WholeTextFace(QFont font, const QString& text);

}  // namespace corvella
