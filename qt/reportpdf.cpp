// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/reportpdf.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>
#include <utility>

#include "qt/reportfont.h"
#include "qt/reportpainter.h"

namespace veldrin::qt {

QPageLayout printerLikeA4Layout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 36, 18, 36), QPageLayout::Point);
}

ReportPdfError::ReportPdfError(const std::string& path, std::string reason)
    : std::runtime_error("cannot write " + path + (reason.empty() ? "" : ": " + reason)), reason_(std::move(reason)) {}

void writeReportPdf(std::span<const std::string> lines, const std::string& path, const QFont& reportFont) {
    // The file is opened here, so that one that cannot be written is told with the
    // system's reason; the painter, given a file it cannot open, says only that it failed.
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) throw ReportPdfError(path, file.errorString().toStdString());
    QPdfWriter writer(&file);
    writer.setResolution(kPrinterLikeResolution);
    writer.setPageLayout(printerLikeA4Layout());
    QPainter painter;
    // Qt tells no reason of its own here; the window shows this one rather than none.
    if (!painter.begin(&writer)) throw ReportPdfError(path, "Qt не смог начать страницу отчёта");
    painter.setFont(printingCopyOf(reportFont));
    paintReport(painter, writer, lines, [] {});
    painter.end();
    file.close();
    if (file.error() != QFileDevice::NoError) throw ReportPdfError(path, file.errorString().toStdString());
}

}  // namespace veldrin::qt
