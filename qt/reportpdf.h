// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report as a PDF file, laid out as an A4 printer prints it.

#include <QFont>
#include <QPageLayout>
#include <span>
#include <string>

namespace veldrin::qt {

// A4 portrait with the printable area of a typical A4 printer: the margins of the
// Generic PDF printer's A4 paper, 18 pt at the left and right and 36 pt at the top and
// bottom (6.35 mm and 12.7 mm). On this page the report gets the lines, the cut lines and
// the page breaks a printed copy gets.
QPageLayout printerLikeA4Layout();

// The printer's resolution: the report font's height, so the line height and the lines
// a page takes, are rounded in these pixels.
inline constexpr int kPrinterLikeResolution = 1200;

// Draws the lines with a printing copy of reportFont on the printer-like page and writes
// the document to path as a design file is saved: a failed write leaves the file that was
// there as it was. Needs a Gui application. Raises base::Refusal with the reason ("PATH:
// не удалось сохранить: REASON", the system's reason for a file that cannot be written).
void writeReportPdf(std::span<const std::string> lines, const std::string& path, const QFont& reportFont);

}  // namespace veldrin::qt
