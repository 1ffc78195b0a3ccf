#include "ui/application.h"

#include <QApplication>
#include <QIcon>

#include "ui/fonts.h"

// The resources live in a static library, whose registration the linker would drop
// unless something names it; the macro must stand outside any namespace.
static void registerResources() { Q_INIT_RESOURCE(resources); }

namespace veldrin::ui {

void prepareApplication() {
    registerResources();
    installFontSubstitutes();
    // The icon of every window and of the task bar.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/veldrin.svg")));
}

}  // namespace veldrin::ui
