// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/helpcommand.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMessageBox>
#include <QUrl>

#include "qt/qtext.h"
#include "ui/form1layout.h"
#include "ui/servicemenu.h"
#include "ui/tform1.h"

namespace veldrin::ui {

QString userManualPath() {
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/doc/veldrin/manual.html"));
    for (const QString& candidate : {installed, QStringLiteral(VELDRIN_BUILT_MANUAL)})
        if (QFileInfo(candidate).isFile()) return QFileInfo(candidate).canonicalFilePath();
    return {};
}

void installHelpCommand(TForm1& form) {
    form.serviceMenu().addCommand("Справка", QKeySequence(Qt::Key_F1), [&form] {
        const QString manual = userManualPath();
        QString failure;
        if (manual.isEmpty())
            failure = QStringLiteral(
                "Руководство пользователя не установлено: нет файла manual.html в "
                "/usr/share/doc/veldrin.");
        else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
            failure = QStringLiteral("Не удалось открыть руководство в браузере. Оно лежит в %1.").arg(manual);
        if (!failure.isEmpty()) QMessageBox::warning(&form, qt::toQString(form1::kCaption), failure);
    });
}

}  // namespace veldrin::ui
