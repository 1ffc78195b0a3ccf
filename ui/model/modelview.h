// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 3D view of the solid: its triangles lit from the viewer, turned round its middle
// by dragging, zoomed by the wheel, and fitted to the window on demand.

#include <QElapsedTimer>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QPoint>
#include <optional>

#include "modelio/mesh.h"

namespace veldrin::ui {

class ModelView : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    explicit ModelView(QWidget* parent = nullptr);
    ~ModelView() override;

    void showMesh(modelio::Mesh mesh);
    void fit();
    // Milliseconds from showMesh to the end of the first frame that drew it, once drawn.
    std::optional<qint64> firstFrameMilliseconds() const { return firstFrame_; }

signals:
    void frameDrawn();

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void upload();

    QOpenGLShaderProgram program_;
    QOpenGLBuffer vertices_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indices_{QOpenGLBuffer::IndexBuffer};
    modelio::Mesh mesh_;
    bool pending_ = false;
    int indexCount_ = 0;
    float yaw_ = -30, pitch_ = 20, zoom_ = 1;
    QPoint lastMouse_;
    QElapsedTimer sinceMesh_;
    std::optional<qint64> firstFrame_;
};

}  // namespace veldrin::ui
