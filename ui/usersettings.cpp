// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/usersettings.h"

#include <QFileInfo>

#include "qt/qtext.h"

namespace veldrin::ui {
namespace {

const QString kRecentFilesKey = QStringLiteral("files/recent");

QString folderKey(std::string_view dialog) { return QStringLiteral("folders/") + qt::toQString(dialog); }

}  // namespace

QSettings userSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("veldrin"),
                     QStringLiteral("veldrin"));
}

QStringList recentFiles() { return userSettings().value(kRecentFilesKey).toStringList(); }

void noteRecentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kRecentFileCount) files.removeLast();
    userSettings().setValue(kRecentFilesKey, files);
}

void forgetRecentFile(const QString& path) {
    QStringList files = recentFiles();
    files.removeAll(path);
    userSettings().setValue(kRecentFilesKey, files);
}

QString lastFolder(std::string_view dialog) { return userSettings().value(folderKey(dialog)).toString(); }

void noteLastFolder(std::string_view dialog, const QString& chosenFile) {
    userSettings().setValue(folderKey(dialog), QFileInfo(chosenFile).absolutePath());
}

}  // namespace veldrin::ui
