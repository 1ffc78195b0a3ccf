// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// drawing-svg PATH, drawing-dxf PATH and drawing-pdf PATH: the tap's drawing from the
// sheet and the last "Расчет", as an SVG or DXF file of the views at true size or a PDF
// of the whole sheet.

#include <optional>
#include <string>
#include <string_view>

#include "base/refusal.h"
#include "calc/calculationstate.h"
#include "qt/drawingfile.h"
#include "sheet/designsheet.h"

namespace veldrin::cli {

struct DrawingOutput {
    qt::DrawingFileFormat format;
    std::string path;
};

// The format an argument names ("drawing-svg", "drawing-dxf", "drawing-pdf"), if any.
std::optional<qt::DrawingFileFormat> drawingFormatNamed(std::string_view argument);

// There is no drawing to write: the message is whole ("Нет эскиза: " and the reason).
class NoDrawing : public base::Refusal {
public:
    using base::Refusal::Refusal;
};

// Builds the drawing and writes it. Raises NoDrawing when there is no drawing, and
// base::Refusal with the file's name and the reason when the file cannot be written,
// leaving the file that was there as it was. Returns what the drawing lacks
// ("Не заполнено: ..."), empty when it is complete.
std::string writeDrawing(const DrawingOutput& output, const sheet::DesignSheet& sheet,
                         const calc::CalculationState& state, char separator);

}  // namespace veldrin::cli
