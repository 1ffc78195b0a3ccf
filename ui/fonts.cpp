#include "ui/fonts.h"

namespace veldrin::ui {

QStringList fontSubstitutes() { return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}; }

void installFontSubstitutes() {
    QFont::insertSubstitutions(QString::fromUtf8(kFontFamily.data(), kFontFamily.size()), fontSubstitutes());
}

QFont fontOf(FontSpec spec) {
    QFont font(QString::fromUtf8(kFontFamily.data(), kFontFamily.size()));
    // Pixel heights, not points: the layout is in pixels and must not grow with the
    // point-to-pixel ratio the platform reports.
    font.setPixelSize(spec.pixelHeight);
    font.setBold(spec.weight == Weight::Bold);
    return font;
}

}  // namespace veldrin::ui
