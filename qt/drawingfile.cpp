// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/drawingfile.h"

#include "drawing/dxfwriter.h"
#include "drawing/svgwriter.h"
#include "qt/drawingpdf.h"

namespace veldrin::qt {

void writeDrawingFile(const drawing::TapDrawing& drawing, DrawingFileFormat format, const std::string& path) {
    // The views are drawn in the part's own millimetres; the line widths and dashes keep
    // their sheet sizes.
    const double unit = 1 / drawing.scale.factor;
    switch (format) {
        case DrawingFileFormat::Svg: drawing::writeSvgFile(drawing::svgDocument(drawing.views(), unit), path); return;
        case DrawingFileFormat::Dxf: drawing::writeDxfFile(drawing.views(), unit, path); return;
        case DrawingFileFormat::Pdf: writeDrawingPdf(drawing, path); return;
    }
}

}  // namespace veldrin::qt
