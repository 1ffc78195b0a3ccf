// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/drawingoutput.h"

#include <array>
#include <ctime>

#include "cli/offscreengui.h"
#include "drawing/nodrawing.h"
#include "drawing/sheet/requirements.h"

namespace veldrin::cli {
namespace {

// The title block's date: today, as dd.mm.yy, the form its 10 mm column holds.
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 16> text{};
    const std::size_t size = std::strftime(text.data(), text.size(), "%d.%m.%y", &local);
    return std::string(text.data(), size);
}

}  // namespace

std::optional<qt::DrawingFileFormat> drawingFormatNamed(std::string_view argument) {
    if (argument == "drawing-svg") return qt::DrawingFileFormat::Svg;
    if (argument == "drawing-dxf") return qt::DrawingFileFormat::Dxf;
    if (argument == "drawing-pdf") return qt::DrawingFileFormat::Pdf;
    return std::nullopt;
}

std::string writeDrawing(const DrawingOutput& output, const sheet::DesignSheet& sheet,
                         const calc::CalculationState& state, char separator) {
    const drawing::TapDrawing tap = [&] {
        try {
            return drawing::tapDrawing(sheet, state, separator, today());
        } catch (const base::Refusal& e) {
            throw NoDrawing(drawing::noDrawingMessage(e.what()));
        }
    }();
    const auto write = [&] { qt::writeDrawingFile(tap, output.format, output.path); };
    // Only the PDF's fonts need a Gui application; SVG and DXF are written without one.
    if (output.format == qt::DrawingFileFormat::Pdf) runWithOffscreenGui(write);
    else write();
    return drawing::missingSizesNote(tap.sizes);
}

}  // namespace veldrin::cli
