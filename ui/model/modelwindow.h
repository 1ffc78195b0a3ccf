// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window "Модель метчика": the tap's 3D solid from the sheet and the last "Расчет",
// beside the main window (not modal). The solid is built on a thread of its own with a
// progress bar and "Отмена", so the window never waits for it; "Сохранить…" writes it
// as STEP or STL by the name's extension.

#include <QString>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "document/designdocument.h"
#include "model/tapsolid.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace veldrin::ui {

class ModelView;

class ModelWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own beside parent, for document; separator gives the decimal separator.
    ModelWindow(document::DesignDocument& document, std::function<char()> separator, QWidget* parent);
    ~ModelWindow() override;

    // Starts building the solid again from the sheet and the state as they stand; a
    // build still running is cancelled.
    void rebuild();
    void cancel();

    bool building() const { return building_; }
    const model::TapSolid* solid() const { return solid_.get(); }
    QString status() const;
    ModelView* view() { return view_; }  // none where there is no OpenGL

    // Writes the solid to path: STL for ".stl", STEP otherwise. Raises
    // std::runtime_error with a message for the user when it cannot.
    void saveTo(const QString& path) const;

signals:
    // The build ended: with a solid, refused or cancelled.
    void buildEnded();

private:
    struct Job;
    void finish(const std::shared_ptr<Job>& job);
    void save();
    void showBuilding(bool on);

    document::DesignDocument& document_;
    std::function<char()> separator_;
    ModelView* view_ = nullptr;
    QLabel* message_;
    QProgressBar* progress_;
    QPushButton* cancelButton_;
    QPushButton* saveButton_;
    std::shared_ptr<Job> current_;
    std::vector<std::shared_ptr<Job>> jobs_;
    std::shared_ptr<const model::TapSolid> solid_;
    bool building_ = false;
};

// Whether this display gives an OpenGL context: Qt's offscreen platform does not, and a
// QOpenGLWidget shown there takes the program down.
bool openGlAvailable();

}  // namespace veldrin::ui
