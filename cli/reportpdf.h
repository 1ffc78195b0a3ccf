#pragma once
// The report as a PDF file: the printer's layout on an A4 page at 1200 dpi.

#include <span>
#include <string>

namespace veldrin::cli {

// Raises std::runtime_error when the file cannot be written.
void writeReportPdf(std::span<const std::string> lines, const std::string& path);

}  // namespace veldrin::cli
