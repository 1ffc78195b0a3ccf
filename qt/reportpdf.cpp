// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/reportpdf.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>

#include "base/refusal.h"
#include "designfile/safesave.h"
#include "qt/reportfont.h"
#include "qt/reportpainter.h"

namespace veldrin::qt {

QPageLayout printerLikeA4Layout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 36, 18, 36), QPageLayout::Point);
}

namespace {

std::string reportPdf(std::span<const std::string> lines, const QFont& reportFont) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPrinterLikeResolution);
    writer.setPageLayout(printerLikeA4Layout());
    QPainter painter;
    // Qt tells no reason of its own here; the window shows this one rather than none.
    if (!painter.begin(&writer)) throw base::Refusal("PDF: Qt не смог начать страницу отчёта");
    painter.setFont(printingCopyOf(reportFont));
    paintReport(painter, writer, lines, [] {});
    painter.end();
    buffer.close();
    return bytes.toStdString();
}

}  // namespace

// The whole document is made first and then saved as a design file is, so that a
// failure leaves the file that was there as it was, and tells the system's reason.
void writeReportPdf(std::span<const std::string> lines, const std::string& path, const QFont& reportFont) {
    designfile::replaceFileContents(path, reportPdf(lines, reportFont));
}

}  // namespace veldrin::qt
