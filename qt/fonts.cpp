// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/fonts.h"

#include "qt/qtext.h"

namespace veldrin::qt {

// DejaVu Sans itself is wider than "MS Sans Serif": several labels would run into their
// fields. Its condensed face is about as wide as Liberation Sans, and every label fits.
QStringList fontSubstitutes() { return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed")}; }

void installFontSubstitutes() { QFont::insertSubstitutions(toQString(kFontFamily), fontSubstitutes()); }

QFont fontOf(FontSpec spec) {
    QFont font(toQString(kFontFamily));
    // Pixel heights, not points: the layout is in pixels and must not grow with the
    // point-to-pixel ratio the platform reports.
    font.setPixelSize(spec.pixelHeight);
    font.setBold(spec.weight == Weight::Bold);
    return font;
}

}  // namespace veldrin::qt
