// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/tapdrawing.h"

#include <algorithm>

#include "calc/refusal.h"
#include "drawing/collisions.h"
#include "drawing/drawingsheet.h"
#include "drawing/hatching.h"
#include "drawing/requirements.h"

namespace veldrin::drawing {
namespace {


Dimension moved(Dimension d, Point by) {
    const auto move = [by](Point& p) { p = {p.x + by.x, p.y + by.y}; };
    move(d.from);
    move(d.to);
    move(d.centre);
    move(d.onArc);
    if (d.fromFoot) move(*d.fromFoot);
    if (d.toFoot) move(*d.toFoot);
    if (d.labelAt) move(*d.labelAt);
    return d;
}

Picture withDimensions(Picture picture, const std::vector<Dimension>& dimensions, const Annotation& annotation,
                       const std::vector<Segment>& hatching = {}) {
    for (const Dimension& d : dimensions) picture.add(graphicsOf(d, annotation));
    const std::vector<Segment> broken = brokenUnder(hatching, picture.texts, annotation.gap());
    picture.segments.insert(picture.segments.end(), broken.begin(), broken.end());
    return picture;
}

Picture withDimensions(const CrossSection& section, const Annotation& annotation) {
    return withDimensions(section.picture, section.dimensions, annotation, section.hatching);
}

// The section at the general view's scale beside it, as the SVG and DXF files show the
// views at true size: built once the sheet's scale is chosen.
TapDrawing withTrueSizeSection(TapDrawing drawing, const std::string& title) {
    const Annotation annotation{1 / drawing.scale.factor};
    drawing.section = crossSection(drawing.sizes, annotation, title);
    const Box general = extentOf(withDimensions(drawing.general.picture, drawing.general.dimensions, annotation));
    const Box section = extentOf(withDimensions(drawing.section, annotation));
    drawing.sectionCentre = {general.high.x + kViewGap * annotation.unit - section.low.x, 0};
    return drawing;
}

}  // namespace

std::vector<Dimension> TapDrawing::dimensions() const {
    std::vector<Dimension> all = general.dimensions;
    for (const Dimension& d : section.dimensions) all.push_back(moved(d, sectionCentre));
    return all;
}

Picture TapDrawing::views() const {
    const Annotation annotation{1 / scale.factor};
    Picture out = withDimensions(general.picture, general.dimensions, annotation);
    out.add(transformed(withDimensions(section, annotation), 1, sectionCentre));
    return out;
}

Picture TapDrawing::generalOnSheet() const {
    return transformed(withDimensions(general.picture, general.dimensions, Annotation{1 / scale.factor}),
                       scale.factor, {});
}

Picture TapDrawing::sectionOnSheet() const {
    return transformed(withDimensions(sheetSection, Annotation{1 / sectionScale.factor}), sectionScale.factor, {});
}

std::vector<Picture> TapDrawing::viewsOnSheet() const { return {generalOnSheet(), sectionOnSheet()}; }

// The smaller sheet first, each at the largest standard scale at which the views and
// their dimensions fit its free field beside the blocks; the section enlarged up to
// twice that, the larger first. A candidate whose numbers a line crosses or another text
// covers gives way to the next; only when none is clear does the least crowded one
// stand. The dimensions' sizes depend on the scale, so each candidate is built.
TapDrawing tapDrawing(const sheet::DesignSheet& sheet, const calc::CalculationState& state, char separator,
                      const std::string& date) {
    TapDrawing drawing;
    const geometry::TapGeometry model = geometry::tapGeometry(sheet, state, separator);
    drawing.sizes = model.sizes;
    drawing.profile = model.profile;
    drawing.title = titleBlockOf(sheet, state);
    drawing.title.date = date;
    drawing.threadTable = threadTable(sheet, state);
    const std::string plainTitle = "А\u2013А";
    const std::string designation = threadDesignation(state);
    // The requirements differ only by the reference sizes' note, which the general view
    // at each scale decides; both are worded and wrapped once.
    const std::vector<std::string> withReference = requirementLines(technicalRequirements(sheet, state, true));
    const std::vector<std::string> withoutReference = requirementLines(technicalRequirements(sheet, state, false));
    // The candidate with the fewest crossed or covered numbers stands in when none is clear.
    std::optional<TapDrawing> crowded;
    std::size_t fewest = 0;
    // Past the first crowded fit on a sheet, only this many smaller scales are tried there:
    // further down the numbers only grow against the part.
    constexpr int kScalesPastACrowdedFit = 2;
    for (const SheetFormat& format : sheetFormats()) {
        drawing.format = format;
        int scalesPastACrowdedFit = -1;
        for (const DrawingScale& scale : drawingScales()) {
            if (scale.factor < format.smallestScale) break;
            if (scalesPastACrowdedFit >= 0 && ++scalesPastACrowdedFit > kScalesPastACrowdedFit) break;
            if (drawing.sizes.overallLength.value * scale.factor > widestViews(format)) continue;
            const Annotation annotation{1 / scale.factor};
            drawing.scale = scale;
            drawing.title.scale = std::string(scale.text);
            drawing.general = generalView(drawing.sizes, drawing.profile, annotation, designation);
            const bool withReferenceSizes =
                std::any_of(drawing.general.dimensions.begin(), drawing.general.dimensions.end(),
                            [](const Dimension& d) { return d.reference; });
            drawing.requirementLines = withReferenceSizes ? withReference : withoutReference;
            // A general view that finds no place on the sheet by itself rules the scale out
            // before any section is built.
            const Box general = extentOf(drawing.generalOnSheet());
            if (!laidOutOnSheet(drawing, {general})) continue;
            // A general view crowded by itself stays crowded beside any section, so at this
            // scale only the first section that fits is tried, for the least crowded one.
            const bool crowdedByItself = !collisionsIn(drawing.generalOnSheet()).empty();
            for (const DrawingScale& sectionScale : drawingScales()) {
                if (sectionScale.factor > 2 * scale.factor || sectionScale.factor < scale.factor) continue;
                drawing.sectionScale = sectionScale;
                const std::string title = sectionScale.factor == scale.factor
                                              ? plainTitle
                                              : plainTitle + " (" + std::string(sectionScale.text) + ")";
                drawing.sheetSection = crossSection(drawing.sizes, Annotation{1 / sectionScale.factor}, title);
                const std::optional<Picture> views = placedViews(drawing);
                if (!views) continue;
                const std::size_t collisions = collisionsIn(*views).size();
                if (collisions == 0) return withTrueSizeSection(drawing, plainTitle);
                if (!crowded || collisions < fewest) {
                    crowded = drawing;
                    fewest = collisions;
                }
                scalesPastACrowdedFit = std::max(scalesPastACrowdedFit, 0);
                if (crowdedByItself) break;
            }
        }
    }
    if (crowded) return withTrueSizeSection(*crowded, plainTitle);
    throw calc::Refusal("метчик не помещается на листе А3 даже в масштабе " + std::string(drawingScales().back().text));
}

}  // namespace veldrin::drawing
