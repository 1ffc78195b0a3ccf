// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recoveryoffer.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <optional>
#include <vector>

#include "base/refusal.h"
#include "document/recoveryfile.h"
#include "qt/qtext.h"
#include "ui/designfilecommands.h"
#include "ui/errorbox.h"
#include "ui/firstframe.h"
#include "ui/form1layout.h"
#include "ui/recoverykeeper.h"
#include "ui/tform1.h"

namespace veldrin::ui {
namespace {

enum class Answer { Recover, Remove, Later };

// A copy that cannot be read is still offered, for removal: otherwise it would come back at
// every start.
Answer ask(TForm1& form, const document::LeftRecovery& left, const document::RecoveryContent* content,
           const QString& unreadable) {
    QString file = unreadable;
    if (content)
        file = content->designPath.empty()
                   ? QStringLiteral("Файл: проект без файла")
                   : QStringLiteral("Файл: ") + QFile::decodeName(QByteArray::fromStdString(content->designPath));
    const QString written =
        QDateTime::fromSecsSinceEpoch(left.writtenAt()).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Восстановление проекта"),
                    QStringLiteral("Окно Велдрина закрылось, не сохранив изменения проекта. Их копия сохранилась."),
                    QMessageBox::NoButton, &form);
    box.setInformativeText(QStringLiteral("%1\nКопия записана: %2").arg(file, written));
    QPushButton* recover = box.addButton(QStringLiteral("Восстановить"), QMessageBox::AcceptRole);
    QPushButton* remove = box.addButton(QStringLiteral("Удалить"), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(QStringLiteral("Позже"), QMessageBox::RejectRole);
    recover->setEnabled(content != nullptr);
    box.setDefaultButton(content ? recover : later);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == recover) return Answer::Recover;
    if (box.clickedButton() == remove) return Answer::Remove;
    return Answer::Later;
}

// The window's own copy is on disk before the old one goes, so that the design is never
// in neither.
bool recover(TForm1& form, document::LeftRecovery& left, const document::RecoveryContent& content) {
    try {
        form.document().recover(content.designText, left.path(), content.designPath, content.designStamp);
    } catch (const base::Refusal& failure) {
        showErrorBox(&form, failure.what());
        return false;
    }
    DesignFileCommands::of(form).showTitle();
    RecoveryKeeper::of(form).writeNow();
    left.remove();
    return true;
}

}  // namespace

void offerLeftRecoveries(TForm1& form) {
    if (form.document().isModified()) return;
    std::vector<document::LeftRecovery> left = document::leftRecoveries(document::recoveryFolder());
    for (document::LeftRecovery& copy : left) {
        std::optional<document::RecoveryContent> content;
        QString unreadable;
        try {
            content = copy.read();
        } catch (const base::Refusal& failure) {
            unreadable = QStringLiteral("Копию не прочитать: ") + QString::fromStdString(failure.what());
        }
        switch (ask(form, copy, content ? &*content : nullptr, unreadable)) {
            case Answer::Recover:
                if (content && recover(form, copy, *content)) return;
                break;
            case Answer::Remove: copy.remove(); break;
            case Answer::Later: break;
        }
    }
}

namespace {

// A question already open (a file given at start that cannot be read) is answered first.
void offerWhenNothingElseAsks(TForm1& form) {
    if (QApplication::activeModalWidget()) QTimer::singleShot(200, &form, [&form] { offerWhenNothingElseAsks(form); });
    else offerLeftRecoveries(form);
}

// Waits for the window's first paint, then lets the frame reach the screen first.
}  // namespace

void offerLeftRecoveriesAfterFirstFrame(TForm1& form) {
    afterFirstFrame(form, [form = &form] { offerWhenNothingElseAsks(*form); });
}

}  // namespace veldrin::ui
