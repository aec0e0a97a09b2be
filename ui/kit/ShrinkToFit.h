#pragma once

#include <QFont>

#include <functional>

namespace corvella {

// `font` if `fits` holds for it, or else the largest smaller size of it for which `fits` holds,
// going down in half points (or in pixels, for a font sized in pixels) no further than a size
// still read; the smallest such size when none fits.
QFont ShrinkToFit(QFont font, const std::function<bool(const QFont&)>& fits);

}  // namespace corvella
