// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/drawing/drawingexport.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <algorithm>

#include "base/refusal.h"
#include "drawing/export/svgwriter.h"
#include "drawing/sheet/drawingsheet.h"
#include "drawing/sheet/requirements.h"
#include "qt/drawingfile.h"
#include "qt/drawingpainter.h"
#include "qt/drawingpdf.h"
#include "qt/qtext.h"

namespace veldrin::ui {
namespace {

// The clipboard's image: enough for a document or a message, not a print.
constexpr double kImageDotsPerInch = 120;

struct Format {
    const char* filter;
    const char* extension;
    qt::DrawingFileFormat format;
};
constexpr Format kFormats[] = {{kPdfFilter, ".pdf", qt::DrawingFileFormat::Pdf},
                               {kSvgFilter, ".svg", qt::DrawingFileFormat::Svg},
                               {kDxfFilter, ".dxf", qt::DrawingFileFormat::Dxf}};

const Format* formatOf(const QString& path) {
    for (const Format& f : kFormats)
        if (path.endsWith(QString::fromUtf8(f.extension), Qt::CaseInsensitive)) return &f;
    return nullptr;
}

// A drawing that lacks sizes goes out only when the designer says so.
bool goesOutIncomplete(QWidget& parent, const drawing::TapDrawing& drawing, const QString& action) {
    const std::string missing = drawing::missingSizesNote(drawing.sizes);
    if (missing.empty()) return true;
    return QMessageBox::question(&parent, parent.windowTitle(),
                                 QStringLiteral("На чертеже не хватает размеров.\n%1\n%2 все равно?")
                                     .arg(qt::toQString(missing), action)) == QMessageBox::Yes;
}

}  // namespace

void writeDrawingFile(const drawing::TapDrawing& drawing, const QString& path) {
    const Format* format = formatOf(path);
    qt::writeDrawingFile(drawing, format ? format->format : qt::DrawingFileFormat::Pdf, qt::toStdString(path));
}

void saveDrawingWithDialog(QWidget& parent, const drawing::TapDrawing& drawing) {
    if (!goesOutIncomplete(parent, drawing, QStringLiteral("Сохранить"))) return;
    QStringList filters;
    for (const Format& f : kFormats) filters << QString::fromUtf8(f.filter);
    QString filter = filters.front();
    QString path =
        QFileDialog::getSaveFileName(&parent, QStringLiteral("Сохранить эскиз"), QStringLiteral("метчик.pdf"),
                                     filters.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty()) return;
    if (!formatOf(path)) {
        const qsizetype chosen = std::max<qsizetype>(0, filters.indexOf(filter));
        path += QString::fromUtf8(kFormats[static_cast<std::size_t>(chosen)].extension);
        // The dialog asked about the name as typed; the name with its extension is new.
        if (QFileInfo::exists(path) &&
            QMessageBox::question(
                &parent, parent.windowTitle(),
                QStringLiteral("Файл «%1» уже существует. Заменить его?").arg(QFileInfo(path).fileName())) !=
                QMessageBox::Yes)
            return;
    }
    try {
        writeDrawingFile(drawing, path);
    } catch (const base::Refusal& e) {
        QMessageBox::critical(&parent, parent.windowTitle(), qt::toQString(e.what()));
    }
}

void printDrawing(QPrinter& printer, const drawing::TapDrawing& drawing) {
    QPainter painter;
    // Qt tells no reason of its own; where the sheet was going is what the user can check.
    if (!painter.begin(&printer))
        throw base::Refusal(
            printer.outputFileName().isEmpty()
                ? "не удалось начать печать на принтере «" + qt::toStdString(printer.printerName()) + "»"
                : "не удалось начать печать в файл «" + qt::toStdString(printer.outputFileName()) + "»");
    qt::paintDrawingPage(painter, drawing, printer.resolution());
    painter.end();
}

void printDrawingWithDialog(QWidget& parent, const drawing::TapDrawing& drawing) {
    if (!goesOutIncomplete(parent, drawing, QStringLiteral("Печатать"))) return;
    QPrinter printer(QPrinter::HighResolution);
    // The whole paper is the page: the drawing's frame keeps its own margins, and the
    // sheet prints at true size.
    printer.setFullPage(true);
    printer.setPageLayout(qt::sheetPageLayout(drawing.format));
    printer.setDocName(qt::toQString(drawing.title.name));
    QPrintDialog dialog(&printer, &parent);
    if (dialog.exec() != QDialog::Accepted) return;
    try {
        printDrawing(printer, drawing);
    } catch (const base::Refusal& e) {
        QMessageBox::critical(&parent, parent.windowTitle(), qt::toQString(e.what()));
    }
}

QMimeData* drawingMimeData(const drawing::TapDrawing& drawing) {
    const drawing::Picture sheet = drawing::sheetPicture(drawing);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(drawing::svgDocument(sheet, 1)));
    const double pixelsPerMm = kImageDotsPerInch / 25.4;
    QImage image(static_cast<int>(drawing.format.width * pixelsPerMm),
                 static_cast<int>(drawing.format.height * pixelsPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    qt::paintPicture(painter, sheet, {QPointF(0, drawing.format.height * pixelsPerMm), pixelsPerMm}, 1);
    painter.end();
    data->setImageData(image);
    return data;
}

}  // namespace veldrin::ui
