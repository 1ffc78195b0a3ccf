// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/sheet/cadsheet.h"

#include <algorithm>
#include <optional>

#include "drawing/export/textmeasure.h"
#include "drawing/sheet/drawingsheet.h"
#include "geometry/planevectors.h"

namespace veldrin::drawing {
namespace {

// Sheet millimetres between the views as they stand side by side in model space, and
// round each view inside its viewport.
constexpr double kModelGap = 20;
constexpr double kViewportMargin = 1;

Point shifted(Point p, Point by) { return {p.x + by.x, p.y + by.y}; }

struct ViewParts {
    const Picture& picture;
    const std::vector<Dimension>& dimensions;
    const std::vector<Point>* outline;
    double factor;
};

Box withMargin(Box b, double by) { return {{b.low.x - by, b.low.y - by}, {b.high.x + by, b.high.y + by}}; }

}  // namespace

PlacedLabel placedLabel(const Dimension& dimension, double unit) {
    const Picture drawn = graphicsOf(dimension, Annotation{unit});
    PlacedLabel label;
    if (drawn.texts.empty()) return label;
    const Text& t = drawn.texts.back();
    const double width = textWidth(t.text, t.height) * t.widthFactor;
    const double along = t.anchor == TextAnchor::Start ? width / 2 : t.anchor == TextAnchor::End ? -width / 2 : 0;
    const Point direction = geometry::atAngle(t.angleDegrees);
    const Point up{-direction.y, direction.x};
    label.text = t.text;
    label.centre = {t.at.x + along * direction.x + up.x * t.height / 2,
                    t.at.y + along * direction.y + up.y * t.height / 2};
    label.angleDegrees = t.angleDegrees;
    label.height = t.height;
    return label;
}

CadSheet cadSheet(const TapDrawing& drawing) {
    CadSheet sheet;
    sheet.format = drawing.format;
    sheet.blocks = sheetBlocksPicture(drawing);
    std::vector<ViewParts> parts{{drawing.general.picture, drawing.general.dimensions, nullptr, drawing.scale.factor},
                                 {drawing.sheetSection.picture, drawing.sheetSection.dimensions,
                                  &drawing.sheetSection.outline, drawing.sectionScale.factor}};
    if (drawing.sheetLead)
        parts.push_back({drawing.sheetLead->picture, drawing.sheetLead->dimensions, &drawing.sheetLead->outline,
                         drawing.leadScale.factor});
    // Each view's extent on the sheet round its own origin, as the sheet lays them out.
    const std::vector<Picture> onSheet = drawing.viewsOnSheet();
    std::vector<Box> extents;
    extents.reserve(onSheet.size());
    for (const Picture& view : onSheet) extents.push_back(extentOf(view));
    const std::optional<std::vector<Point>> origins = laidOutOnSheet(drawing, extents);
    // In model space the views stand side by side at natural size below the place of the
    // sheet, so that a program that draws model space and paper space as one (LibreCAD)
    // shows the sheet and, under it, the views it can edit.
    std::vector<Box> own;
    for (std::size_t i = 0; i < parts.size() && i < extents.size(); ++i) {
        const double unit = 1 / parts[i].factor;
        own.push_back(
            {{extents[i].low.x * unit, extents[i].low.y * unit}, {extents[i].high.x * unit, extents[i].high.y * unit}});
    }
    double top = 0;
    for (const Box& b : own) top = std::max(top, b.high.y);
    double cursor = sheet.format.frame().low.x;
    for (std::size_t i = 0; i < own.size(); ++i) {
        const ViewParts& part = parts[i];
        CadView view;
        view.unit = 1 / part.factor;
        const Point offset{cursor - own[i].low.x, -kModelGap - top};
        cursor = own[i].high.x + offset.x + kModelGap;
        view.picture = transformed(part.picture, 1, offset);
        for (const Dimension& d : part.dimensions) view.dimensions.push_back(moved(d, offset));
        if (part.outline) {
            std::vector<Point> boundary;
            for (Point p : *part.outline) boundary.push_back(shifted(p, offset));
            view.hatched.push_back(std::move(boundary));
        }
        view.model =
            withMargin({shifted(own[i].low, offset), shifted(own[i].high, offset)}, kViewportMargin * view.unit);
        if (origins)
            view.viewport = withMargin(
                {shifted(extents[i].low, (*origins)[i]), shifted(extents[i].high, (*origins)[i])}, kViewportMargin);
        sheet.views.push_back(std::move(view));
    }
    return sheet;
}

}  // namespace veldrin::drawing
