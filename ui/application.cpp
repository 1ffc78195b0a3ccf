#include "ui/application.h"

#include <QApplication>
#include <QIcon>
#include <clocale>

#include "ui/fonts.h"

// The resources live in a static library, whose registration the linker would drop
// unless something names it; the macro must stand outside any namespace.
static void registerResources() { Q_INIT_RESOURCE(resources); }

namespace veldrin::ui {

void prepareApplication() {
    registerResources();
    // Qt has set the C library's locale from the environment. The number conversions
    // hand strtold and printf texts with a point, so the C library's numbers must stay
    // those of the C locale; the user's separator comes from QLocale::system() instead.
    std::setlocale(LC_NUMERIC, "C");
    installFontSubstitutes();
    // The icon of every window and of the task bar.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/veldrin.svg")));
}

}  // namespace veldrin::ui
