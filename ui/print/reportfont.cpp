#include "ui/print/reportfont.h"

#include <QStringList>

namespace veldrin::print {
namespace {

const QString kFamily = QStringLiteral("MS Sans Serif");
constexpr double kDesignDpi = 96.0;
constexpr double kPointsPerInch = 72.0;

}  // namespace

void registerReportFontSubstitutes() {
    QFont::insertSubstitutions(kFamily, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont defaultReportFont() {
    registerReportFontSubstitutes();
    QFont font(kFamily);
    font.setPointSize(12);
    font.setBold(true);
    return font;
}

QFont printingCopyOf(const QFont& labelFont) {
    registerReportFontSubstitutes();
    QFont copy(labelFont);
    if (labelFont.pointSizeF() <= 0 && labelFont.pixelSize() > 0)
        copy.setPointSizeF(labelFont.pixelSize() * kPointsPerInch / kDesignDpi);
    return copy;
}

}  // namespace veldrin::print
