// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/model/modelwindow.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>
#include <utility>

#include "model/solidoutput.h"
#include "qt/qtext.h"
#include "ui/model/modelview.h"

namespace veldrin::ui {

// One build: its own copies of the sheet and the state, its cancel flag and its thread.
// The window keeps every job it started until its thread has ended, so that a cancelled
// build can finish its current step without the window waiting for it.
struct ModelWindow::Job {
    sheet::DesignSheet sheet;
    calc::CalculationState state;
    char separator = ',';
    std::atomic<bool> cancel{false};
    std::atomic<bool> ended{false};
    std::shared_ptr<const model::TapSolid> solid;
    model::Mesh mesh;
    QString message;
    std::thread thread;
};

bool openGlAvailable() {
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return false;
    QOpenGLContext context;
    if (!context.create()) return false;
    QOffscreenSurface surface;
    surface.create();
    const bool current = context.makeCurrent(&surface);
    if (current) context.doneCurrent();
    return current;
}

ModelWindow::ModelWindow(document::DesignDocument& document, std::function<char()> separator, QWidget* parent)
    : QWidget(parent, Qt::Window),
      document_(document),
      separator_(std::move(separator)),
      message_(new QLabel),
      progress_(new QProgressBar),
      cancelButton_(new QPushButton(QStringLiteral("Отмена"))),
      saveButton_(new QPushButton(QStringLiteral("Сохранить…"))) {
    setObjectName(QStringLiteral("ModelWindow"));
    setWindowTitle(QStringLiteral("Модель метчика"));
    resize(900, 560);
    saveButton_->setObjectName(QStringLiteral("SaveButton"));
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    progress_->setObjectName(QStringLiteral("BuildProgress"));
    message_->setObjectName(QStringLiteral("ModelMessage"));
    message_->setWordWrap(true);
    progress_->setRange(0, 1000);
    connect(saveButton_, &QPushButton::clicked, this, &ModelWindow::save);
    connect(cancelButton_, &QPushButton::clicked, this, &ModelWindow::cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton_);
    if (openGlAvailable()) {
        view_ = new ModelView;
        auto* fitButton = new QPushButton(QStringLiteral("По размеру окна"));
        fitButton->setObjectName(QStringLiteral("FitButton"));
        connect(fitButton, &QPushButton::clicked, view_, &ModelView::fit);
        buttons->addWidget(fitButton);
    }
    buttons->addWidget(progress_, 1);
    buttons->addWidget(cancelButton_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(message_);
    if (view_) {
        layout->addWidget(view_, 1);
    } else {
        auto* noView = new QLabel(QStringLiteral("Трехмерный вид недоступен: на этом экране нет OpenGL. "
                                                 "Модель строится и сохраняется."));
        noView->setObjectName(QStringLiteral("NoViewMessage"));
        noView->setAlignment(Qt::AlignCenter);
        noView->setWordWrap(true);
        layout->addWidget(noView, 1);
    }
    showBuilding(false);
}

ModelWindow::~ModelWindow() {
    for (const std::shared_ptr<Job>& job : jobs_) job->cancel = true;
    for (const std::shared_ptr<Job>& job : jobs_) job->thread.join();
}

QString ModelWindow::status() const { return message_->text(); }

void ModelWindow::showBuilding(bool on) {
    building_ = on;
    progress_->setVisible(on);
    cancelButton_->setVisible(on);
    saveButton_->setEnabled(!on && solid_);
}

void ModelWindow::rebuild() {
    cancel();
    solid_.reset();
    auto job = std::make_shared<Job>();
    job->sheet = document_.sheet();
    job->state = document_.state();
    job->separator = separator_();
    current_ = job;
    jobs_.push_back(job);
    progress_->setValue(0);
    message_->setText(QStringLiteral("Модель строится…"));
    showBuilding(true);
    // The thread reports to the window through queued calls, which Qt drops once the
    // window is gone; the window outlives the thread anyway, as it joins it on closing.
    job->thread = std::thread([this, job] {
        model::BuildControl control;
        control.cancel = &job->cancel;
        control.progress = [this, job](double fraction) {
            QMetaObject::invokeMethod(
                this, [this, job, fraction] {
                    if (job == current_) progress_->setValue(static_cast<int>(fraction * 1000));
                },
                Qt::QueuedConnection);
        };
        try {
            auto solid = std::make_shared<model::TapSolid>(
                model::buildTapSolid(job->sheet, job->state, job->separator, control));
            job->mesh = model::meshOf(*solid, 0.02);
            job->solid = std::move(solid);
        } catch (const std::exception& e) {
            job->message = qt::toQString(e.what());
        }
        job->ended = true;
        QMetaObject::invokeMethod(this, [this, job] { finish(job); }, Qt::QueuedConnection);
    });
}

void ModelWindow::cancel() {
    if (current_) current_->cancel = true;
    current_.reset();
    if (building_) {
        message_->setText(QStringLiteral("Построение модели отменено"));
        showBuilding(false);
        emit buildEnded();
    }
}

void ModelWindow::finish(const std::shared_ptr<Job>& job) {
    job->thread.join();
    std::erase(jobs_, job);
    if (job != current_) return;
    current_.reset();
    solid_ = job->solid;
    message_->setText(job->message);
    if (view_ && solid_) view_->showMesh(std::move(job->mesh));
    showBuilding(false);
    emit buildEnded();
}

void ModelWindow::saveTo(const QString& path) const {
    if (!solid_) throw std::runtime_error(status().isEmpty() ? "Модель еще не построена" : qt::toStdString(status()));
    if (path.endsWith(QStringLiteral(".stl"), Qt::CaseInsensitive)) model::writeStl(*solid_, qt::toStdString(path));
    else model::writeStep(*solid_, qt::toStdString(path));
}

// The name's extension picks the format; a name without one takes the chosen filter's.
void ModelWindow::save() {
    const QString stepFilter = QStringLiteral("STEP, для САПР (*.step *.stp)");
    const QString stlFilter = QStringLiteral("STL, треугольники (*.stl)");
    QString filter = stepFilter;
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить модель"),
                                                QStringLiteral("метчик.step"),
                                                stepFilter + QStringLiteral(";;") + stlFilter, &filter);
    if (path.isEmpty()) return;
    const bool named = path.endsWith(QStringLiteral(".step"), Qt::CaseInsensitive) ||
                       path.endsWith(QStringLiteral(".stp"), Qt::CaseInsensitive) ||
                       path.endsWith(QStringLiteral(".stl"), Qt::CaseInsensitive);
    if (!named) path += filter == stlFilter ? QStringLiteral(".stl") : QStringLiteral(".step");
    try {
        saveTo(path);
    } catch (const std::runtime_error& e) {
        QMessageBox::critical(this, windowTitle(), qt::toQString(e.what()));
    }
}

}  // namespace veldrin::ui
