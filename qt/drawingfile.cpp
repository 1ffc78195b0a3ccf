// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/drawingfile.h"

#include "designfile/safesave.h"
#include "drawing/export/dxfwriter.h"
#include "drawing/export/svgwriter.h"
#include "drawing/sheet/cadsheet.h"
#include "drawing/sheet/drawingsheet.h"
#include "qt/drawingpdf.h"

namespace veldrin::qt {

std::string drawingDocument(const drawing::TapDrawing& drawing, DrawingFileFormat format) {
    switch (format) {
        case DrawingFileFormat::Svg: return drawing::svgSheet(drawing::sheetPicture(drawing), drawing.format);
        case DrawingFileFormat::Dxf: return drawing::dxfDocument(drawing::cadSheet(drawing));
        case DrawingFileFormat::Pdf: return drawingPdf(drawing);
    }
    return {};
}

// The whole document is made first and then saved as a design file is, so that a
// failure leaves the file that was there as it was.
void writeDrawingFile(const drawing::TapDrawing& drawing, DrawingFileFormat format, const std::string& path) {
    designfile::replaceFileContents(path, drawingDocument(drawing, format));
}

}  // namespace veldrin::qt
