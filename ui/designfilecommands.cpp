// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designfilecommands.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "base/refusal.h"
#include "designfile/designformat.h"
#include "document/designdocument.h"
#include "qt/qtext.h"
#include "qt/reportpdf.h"
#include "report/reportlines.h"
#include "ui/errorbox.h"
#include "ui/form1layout.h"
#include "ui/servicemenu.h"
#include "ui/tform1.h"
#include "ui/usersettings.h"
#include "ui/windowtitle.h"

namespace veldrin::ui {
namespace {

constexpr std::string_view kNew = "Новый";
constexpr std::string_view kOpen = "Открыть…";
constexpr std::string_view kRecent = "Последние файлы";
constexpr std::string_view kDesignDialog = "design";
constexpr std::string_view kPdfDialog = "pdf";
constexpr std::string_view kSave = "Сохранить";
constexpr std::string_view kSaveAs = "Сохранить как…";
constexpr std::string_view kReportPdf = "Отчёт в PDF…";
constexpr std::string_view kDontSave = "Не сохранять";
constexpr std::string_view kCancel = "Отмена";
constexpr std::string_view kOverwrite = "Перезаписать";
constexpr std::string_view kOpenAnyway = "Открыть как есть";
constexpr std::string_view kChangedOnDisk = "Файл изменён другой программой…";
constexpr std::string_view kDesignFilter = "Проекты Велдрина (*.veldrin)";
constexpr std::string_view kPdfFilter = "PDF (*.pdf)";

// The first local design file among dragged data, if any.
std::optional<QString> designFileIn(const QMimeData* data) {
    if (!data || !data->hasUrls()) return std::nullopt;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".veldrin"), Qt::CaseInsensitive))
            return url.toLocalFile();
    return std::nullopt;
}

// A file's name as the system knows it. A name whose bytes are not UTF-8 (an old Latin-1
// name) reaches the program from its command line and from the file dialog with each such
// byte made U+FFFD, which no longer names the file; the one entry of its folder whose name
// reads the same is that file. Two such entries that read alike name neither.
std::string fileNameBytes(const QString& path) {
    namespace fs = std::filesystem;
    std::string bytes = QFile::encodeName(path).toStdString();
    std::error_code error;
    if (!path.contains(QChar::ReplacementCharacter) || fs::exists(fs::symlink_status(bytes, error))) return bytes;
    const fs::path asGiven(bytes);
    const QString name = QFile::decodeName(QByteArray::fromStdString(asGiven.filename().string()));
    std::optional<std::string> found;
    const fs::path folder = asGiven.has_parent_path() ? asGiven.parent_path() : fs::path(".");
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (QFile::decodeName(QByteArray::fromStdString(entry.path().filename().string())) != name) continue;
        if (found) return bytes;
        found = entry.path().string();
    }
    return found.value_or(bytes);
}

// The one way on that a warning offers besides "Отмена": its caption, its role, and
// whether it is the default (Enter) rather than "Отмена".
struct WayOn {
    std::string_view caption;
    QMessageBox::ButtonRole role;
    bool byDefault;
};

// A warning whose texts are shown as they are (a file's name may hold "<"); true when the
// user chose the way on, false on "Отмена" or Esc.
bool askToGoOn(QWidget& parent, const QString& text, const QString& details, const WayOn& way) {
    QMessageBox box(QMessageBox::Warning, qt::toQString(form1::kCaption), text, QMessageBox::NoButton, &parent);
    box.setTextFormat(Qt::PlainText);
    if (!details.isEmpty()) box.setInformativeText(details);
    QPushButton* goOnButton = box.addButton(qt::toQString(way.caption), way.role);
    QPushButton* cancelButton = box.addButton(qt::toQString(kCancel), QMessageBox::RejectRole);
    box.setDefaultButton(way.byDefault ? goOnButton : cancelButton);
    box.setEscapeButton(cancelButton);
    box.exec();
    return box.clickedButton() == goOnButton;
}

}  // namespace

DesignFileCommands::DesignFileCommands(TForm1& form) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("DesignFileCommands"));
    ServiceMenu& menu = form.serviceMenu();
    menu.addCommand(kNew, QKeySequence(Qt::CTRL | Qt::Key_N), [this] { startNew(); });
    menu.addCommand(kOpen, QKeySequence(Qt::CTRL | Qt::Key_O), [this] { openWithDialog(); });
    QMenu* recent = menu.menu().addMenu(qt::toQString(kRecent));
    recent->setObjectName(QStringLiteral("RecentFilesMenu"));
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { listRecentFiles(*recent); });
    menu.addCommand(kSave, QKeySequence(Qt::CTRL | Qt::Key_S), [this] { save(); });
    menu.addCommand(kSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs(); });
    menu.addCommand(kReportPdf, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), [this] { writeReportPdfWithDialog(); });
    form.installEventFilter(this);
    watchDrops();
    showTitle();
}

DesignFileCommands& DesignFileCommands::of(TForm1& form) {
    return *form.findChild<DesignFileCommands*>(QStringLiteral("DesignFileCommands"), Qt::FindDirectChildrenOnly);
}

// An edit box takes dropped text itself, so each control passes a dropped design file on
// to this filter first; any other drop goes where it always went.
void DesignFileCommands::watchDrops() {
    form_.setAcceptDrops(true);
    for (QWidget* child : form_.findChildren<QWidget*>()) child->installEventFilter(this);
}

bool DesignFileCommands::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Close:
            if (watched != &form_ || mayDiscardDesign()) return false;
            event->ignore();
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!designFileIn(drag->mimeData())) return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const std::optional<QString> path = designFileIn(drop->mimeData());
            if (!path) return false;
            drop->acceptProposedAction();
            // Opened once the drop has ended: the source waits for the drop's answer, and the
            // open may ask a question first.
            QTimer::singleShot(0, this, [this, file = *path] { open(file); });
            return true;
        }
        default: return false;
    }
}

bool DesignFileCommands::open(const QString& path) {
    if (!mayDiscardDesign()) return false;
    const std::string bytes = fileNameBytes(path);
    damaged_ = false;
    try {
        try {
            document().open(bytes);
        } catch (const designfile::DamagedFile& e) {
            if (!mayOpenDamaged(QString::fromStdString(e.what()))) return false;
            document().openDamaged(bytes);
            damaged_ = true;
        }
    } catch (const base::Refusal& e) {
        showFailure(QString::fromStdString(e.what()));
        return false;
    }
    noteRecentFile(path);
    showTitle();
    return true;
}

// A damaged file may still hold most of a design: opened on the user's word, it is marked
// damaged and modified, so that a save is asked for and nothing in it is lost.
bool DesignFileCommands::mayOpenDamaged(const QString& message) {
    return askToGoOn(form_, shownMessage(message),
                     QStringLiteral("Его можно открыть как есть: значения, которые изменило повреждение, придётся "
                                    "проверить."),
                     {kOpenAnyway, QMessageBox::AcceptRole, false});
}

void DesignFileCommands::listRecentFiles(QMenu& menu) {
    menu.clear();
    const QStringList files = recentFiles();
    for (const QString& file : files) menu.addAction(file, this, [this, file] { openRecent(file); });
    menu.setEnabled(!files.isEmpty());
}

// A file moved or removed since is taken off the list, so the list stays worth reading.
bool DesignFileCommands::openRecent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        forgetRecentFile(path);
        showFailure(QStringLiteral("Файла «%1» больше нет; он убран из последних файлов.").arg(path));
        return false;
    }
    return open(path);
}

bool DesignFileCommands::save() {
    if (!document().hasFile()) return saveAs();
    if (document().fileChangedOnDisk() && !mayOverwriteChangedFile()) return false;
    return saveTo(filePath());
}

bool DesignFileCommands::saveAs() {
    const QString start = document().hasFile() ? filePath() : lastFolder(kDesignDialog);
    QFileDialog dialog(&form_, qt::toQString(kSaveAs), start, qt::toQString(kDesignFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("veldrin"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    noteLastFolder(kDesignDialog, dialog.selectedFiles().constFirst());
    return saveTo(dialog.selectedFiles().constFirst());
}

bool DesignFileCommands::startNew() {
    if (!mayDiscardDesign()) return false;
    document().startNew();
    damaged_ = false;
    showTitle();
    return true;
}

void DesignFileCommands::openWithDialog() {
    const QString start = document().hasFile() ? QFileInfo(filePath()).path() : lastFolder(kDesignDialog);
    QFileDialog dialog(&form_, qt::toQString(kOpen), start, qt::toQString(kDesignFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    noteLastFolder(kDesignDialog, dialog.selectedFiles().constFirst());
    open(dialog.selectedFiles().constFirst());
}

void DesignFileCommands::writeReportPdfWithDialog() {
    // The design's name in the folder of the last PDF, as far as either is known.
    QString suggested = lastFolder(kPdfDialog);
    if (document().hasFile()) {
        const QString name = QFileInfo(filePath()).completeBaseName() + QStringLiteral(".pdf");
        suggested = suggested.isEmpty() ? name : QDir(suggested).filePath(name);
    }
    QFileDialog dialog(&form_, qt::toQString(kReportPdf), suggested, qt::toQString(kPdfFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    noteLastFolder(kPdfDialog, dialog.selectedFiles().constFirst());
    const QString file = dialog.selectedFiles().constFirst();
    try {
        qt::writeReportPdf(report::reportLines(form_.sheet(), form_.state()), fileNameBytes(file), form_.reportFont());
    } catch (const base::Refusal& e) {
        // The file's name and the system's reason (a full disk, a folder without write
        // permission), as a failed save of the design tells them.
        showFailure(QString::fromStdString(e.what()));
    }
}

bool DesignFileCommands::saveTo(const QString& path) {
    try {
        document().saveAs(fileNameBytes(path));
    } catch (const base::Refusal& e) {
        return offerSaveAs(QString::fromStdString(e.what())) && saveAs();
    }
    damaged_ = false;
    noteRecentFile(path);
    showTitle();
    return true;
}

document::DesignDocument& DesignFileCommands::document() const { return form_.document(); }

QString DesignFileCommands::filePath() const { return QFile::decodeName(QByteArray::fromStdString(document().path())); }

bool DesignFileCommands::mayDiscardDesign() {
    if (!document().isModified()) return true;
    switch (askToSave()) {
        case Answer::Save: return save();
        case Answer::DontSave: return true;
        case Answer::Cancel: return false;
    }
    return false;
}

DesignFileCommands::Answer DesignFileCommands::askToSave() {
    const QString question =
        document().hasFile()
            ? QStringLiteral("Проект «%1» изменён. Сохранить изменения?").arg(QFileInfo(filePath()).fileName())
            : QStringLiteral("Проект изменён. Сохранить его?");
    QMessageBox box(QMessageBox::Question, qt::toQString(form1::kCaption), question, QMessageBox::NoButton, &form_);
    QPushButton* saveButton = box.addButton(qt::toQString(kSave), QMessageBox::AcceptRole);
    QPushButton* dontSaveButton = box.addButton(qt::toQString(kDontSave), QMessageBox::DestructiveRole);
    QPushButton* cancelButton = box.addButton(qt::toQString(kCancel), QMessageBox::RejectRole);
    box.setDefaultButton(saveButton);
    box.setEscapeButton(cancelButton);
    box.exec();
    if (box.clickedButton() == saveButton) return Answer::Save;
    if (box.clickedButton() == dontSaveButton) return Answer::DontSave;
    return Answer::Cancel;
}

// Asked before a save over a file that another program has written or removed since it
// was opened or saved here: its changes would otherwise be lost without a word.
bool DesignFileCommands::mayOverwriteChangedFile() {
    return askToGoOn(form_, qt::toQString(kChangedOnDisk),
                     QStringLiteral("«%1» изменён или удалён после того, как был открыт или сохранён здесь. "
                                    "Записать поверх него проект с экрана?")
                         .arg(shownMessage(filePath())),
                     {kOverwrite, QMessageBox::DestructiveRole, false});
}

// A failed save leaves the design only on screen, so the way to another file is offered
// at once rather than only an OK.
bool DesignFileCommands::offerSaveAs(const QString& message) {
    return askToGoOn(form_, shownMessage(message), QString(), {kSaveAs, QMessageBox::AcceptRole, true});
}

// Cut as the error box cuts its message: a file's bad value may be a megabyte long.
void DesignFileCommands::showFailure(const QString& message) {
    QMessageBox box(QMessageBox::Warning, qt::toQString(form1::kCaption), shownMessage(message), QMessageBox::Ok,
                    &form_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void DesignFileCommands::showTitle() { showDesignInTitle(form_, document().path(), document().isModified(), damaged_); }

void installDesignFileCommands(TForm1& form) { new DesignFileCommands(form); }

}  // namespace veldrin::ui
