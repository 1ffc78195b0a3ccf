// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace veldrin::ui {

void installQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // "qtbase" holds the texts of Qt's widgets and of its print dialog.
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else delete translator;
}

}  // namespace veldrin::ui
