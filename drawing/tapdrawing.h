// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tap's drawing as data: the general view and section А-А with their dimensions in
// the part's millimetres, the scale they are drawn at on the sheet, and the title
// block's entries. Built from the design sheet's texts and the last complete "Расчет".

#include <optional>
#include <string>
#include <vector>

#include "calc/calculationstate.h"
#include "drawing/sheet/sheetformat.h"
#include "drawing/sheet/threadtable.h"
#include "drawing/sheet/titleblock.h"
#include "drawing/views/crosssection.h"
#include "drawing/views/drawingscale.h"
#include "drawing/views/generalview.h"
#include "drawing/views/leadview.h"
#include "geometry/tapsizes.h"
#include "sheet/designsheet.h"

namespace veldrin::drawing {

using geometry::FieldSize;
using geometry::Shoulder;
using geometry::TapSizes;

struct TapDrawing {
    TapSizes sizes;
    geometry::AxialProfile profile;  // the model's profile the general view is drawn from
    GeneralView general;             // the tip at the origin
    CrossSection section;            // centred at sectionCentre, at the general view's scale
    Point sectionCentre;
    DrawingScale scale{1, "1:1"};
    SheetFormat format = kA3;
    TitleBlock title;
    std::vector<ThreadTableRow> threadTable;
    // The technical requirements, numbered and wrapped as the sheet shows them.
    std::vector<std::string> requirementLines;
    // Where the requirements and the thread's table stand, as the format allows.
    BlockArrangement blocks;
    // On the sheet the section may be enlarged, its scale then beside its designation;
    // sheetSection is built for that scale, centred at the origin.
    DrawingScale sectionScale{1, "1:1"};
    CrossSection sheetSection;
    // Section Б–Б through the lead, when the lead is relieved: below section А-А at the
    // general view's scale, centred at leadCentre; on the sheet at its own scale, centred
    // at the origin.
    std::optional<LeadView> lead;
    Point leadCentre;
    DrawingScale leadScale{1, "1:1"};
    std::optional<LeadView> sheetLead;

    // Every dimension of both views, the section's moved to where the section stands.
    std::vector<Dimension> dimensions() const;
    // Both views with their dimensions drawn, at true size in the part's millimetres:
    // what the SVG file holds.
    Picture views() const;
    // The general view and the section as the sheet shows them, each in sheet
    // millimetres round its own origin.
    Picture generalOnSheet() const;
    Picture sectionOnSheet() const;
    // Section Б-Б on the sheet; nothing when the lead is not relieved.
    std::optional<Picture> leadOnSheet() const;
    // Every view as the sheet shows it, in the order they are laid out on the sheet.
    std::vector<Picture> viewsOnSheet() const;
};

// Raises base::Refusal with the reason before any "Расчет", after a failed one, or for
// results no tap can have. The date is the title block's, as it is to be written.
TapDrawing tapDrawing(const sheet::DesignSheet& sheet, const calc::CalculationState& state, char separator,
                      const std::string& date);

}  // namespace veldrin::drawing
