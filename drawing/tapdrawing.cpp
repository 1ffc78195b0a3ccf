// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/tapdrawing.h"

#include <algorithm>

#include "base/refusal.h"
#include "drawing/sheet/drawingsheet.h"
#include "drawing/sheet/requirements.h"
#include "drawing/views/collisions.h"
#include "drawing/views/hatching.h"

namespace veldrin::drawing {
namespace {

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

Picture withDimensions(const LeadView& lead, const Annotation& annotation) {
    return withDimensions(lead.picture, lead.dimensions, annotation, lead.hatching);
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

// The scales section А-А is tried at beside a general view at `general`: enlarged up to
// twice, the larger first; then, for a section whose numbers crowd at all of those (the
// long nut taps, drawn small), enlarged further up to four times, the smaller first.
std::vector<DrawingScale> sectionScales(const DrawingScale& general) {
    std::vector<DrawingScale> out;
    for (const DrawingScale& candidate : drawingScales())
        if (candidate.factor <= 2 * general.factor && candidate.factor >= general.factor) out.push_back(candidate);
    std::vector<DrawingScale> further;
    for (const DrawingScale& candidate : drawingScales())
        if (candidate.factor > 2 * general.factor && candidate.factor <= 4 * general.factor)
            further.push_back(candidate);
    out.insert(out.end(), further.rbegin(), further.rend());
    return out;
}

}  // namespace

std::vector<Dimension> TapDrawing::dimensions() const {
    std::vector<Dimension> all = general.dimensions;
    for (const Dimension& d : section.dimensions) all.push_back(moved(d, sectionCentre));
    if (lead)
        for (const Dimension& d : lead->dimensions) all.push_back(moved(d, leadCentre));
    return all;
}

Picture TapDrawing::views() const {
    const Annotation annotation{1 / scale.factor};
    Picture out = withDimensions(general.picture, general.dimensions, annotation);
    out.add(transformed(withDimensions(section, annotation), 1, sectionCentre));
    if (lead) out.add(transformed(withDimensions(*lead, annotation), 1, leadCentre));
    return out;
}

Picture TapDrawing::generalOnSheet() const {
    return transformed(withDimensions(general.picture, general.dimensions, Annotation{1 / scale.factor}), scale.factor,
                       {});
}

Picture TapDrawing::sectionOnSheet() const {
    return transformed(withDimensions(sheetSection, Annotation{1 / sectionScale.factor}), sectionScale.factor, {});
}

std::optional<Picture> TapDrawing::leadOnSheet() const {
    if (!sheetLead) return std::nullopt;
    return transformed(withDimensions(*sheetLead, Annotation{1 / leadScale.factor}), leadScale.factor, {});
}

std::vector<Picture> TapDrawing::viewsOnSheet() const {
    std::vector<Picture> views{generalOnSheet(), sectionOnSheet()};
    if (std::optional<Picture> lead = leadOnSheet()) views.push_back(std::move(*lead));
    return views;
}

// The smaller sheet first, each at the largest standard scale at which the views and
// their dimensions fit its free field beside the blocks; the section enlarged up to
// twice that, the larger first, and section Б-Б, where the lead is relieved, at the
// largest of its scales that still fits. A candidate whose numbers a line crosses or
// another text covers gives way to the next; only when none is clear does the least
// crowded one stand. The dimensions' sizes depend on the scale, so each candidate is
// built.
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
    const std::string leadTitle = std::string(kLeadSectionLetter) + "\u2013" + kLeadSectionLetter;
    const bool relieved = relievesTheLead(model.sizes);
    const std::optional<geometry::LeadSection> leadSection =
        relieved ? std::optional(shownLeadSection(model.sizes, model.relief)) : std::nullopt;
    // The requirements differ only by the reference sizes' note, which the general view
    // at each scale decides; both are worded and wrapped once.
    const std::vector<std::string> gaps = drawingGaps(model.sizes, drawing.threadTable, state);
    const std::vector<std::string> withReference =
        requirementLines(technicalRequirements(sheet, state, model.sizes, true), gaps);
    const std::vector<std::string> withoutReference =
        requirementLines(technicalRequirements(sheet, state, model.sizes, false), gaps);
    // The views at true size, for the drawing that stands only: the section beside the
    // general view at its scale, and section Б-Б under the section.
    const auto atTrueSize = [&](const TapDrawing& chosen) {
        TapDrawing drawn = withTrueSizeSection(chosen, plainTitle);
        if (!relieved) return drawn;
        const Annotation annotation{1 / drawn.scale.factor};
        drawn.lead = leadView(drawn.sizes, model.relief, *leadSection, annotation, leadTitle);
        const double below = extentOf(withDimensions(drawn.section, annotation)).low.y - kViewGap * annotation.unit;
        drawn.leadCentre = {drawn.sectionCentre.x, below - extentOf(withDimensions(*drawn.lead, annotation)).high.y};
        return drawn;
    };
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
                std::any_of(drawing.general.dimensions.begin(), drawing.general.dimensions.end(), isReference);
            drawing.requirementLines = withReferenceSizes ? withReference : withoutReference;
            // A general view that finds no place on the sheet by itself rules the scale out
            // before any section is built.
            const Box general = extentOf(drawing.generalOnSheet());
            if (!laidOutOnSheet(drawing, {general})) continue;
            // A general view crowded by itself stays crowded beside any section, so at this
            // scale only the first section that fits is tried, for the least crowded one.
            const bool crowdedByItself = !collisionsIn(drawing.generalOnSheet()).empty();
            for (const DrawingScale& sectionScale : sectionScales(scale)) {
                drawing.sectionScale = sectionScale;
                const auto titled = [&](const std::string& plain, const DrawingScale& at) {
                    return at.factor == scale.factor ? plain : plain + " (" + std::string(at.text) + ")";
                };
                drawing.sheetSection =
                    crossSection(drawing.sizes, Annotation{1 / sectionScale.factor}, titled(plainTitle, sectionScale));
                // Section Б-Б enlarged where the room the other views leave allows it; it is
                // built only where the other two fit, and where they are crowded already
                // only its first fit is kept, for the least crowded candidate. Whether they
                // are is asked only once a candidate with Б-Б is crowded.
                drawing.sheetLead.reset();
                std::optional<Picture> others;
                std::optional<bool> crowdedWithoutLead;
                bool fitted = false;
                if (relieved && !(others = placedViews(drawing))) continue;
                for (const DrawingScale& leadScale :
                     relieved ? leadScales(sectionScale, scale) : std::vector{sectionScale}) {
                    drawing.leadScale = leadScale;
                    if (relieved)
                        drawing.sheetLead = leadView(drawing.sizes, model.relief, *leadSection,
                                                     Annotation{1 / leadScale.factor}, titled(leadTitle, leadScale));
                    const std::optional<Picture> views = placedViews(drawing);
                    if (!views) continue;
                    fitted = true;
                    const std::size_t collisions = collisionsIn(*views).size();
                    if (collisions == 0) return atTrueSize(drawing);
                    if (!crowded || collisions < fewest) {
                        crowded = drawing;
                        fewest = collisions;
                    }
                    if (!crowdedWithoutLead) crowdedWithoutLead = !others || !collisionsIn(*others).empty();
                    if (*crowdedWithoutLead) break;
                }
                if (!fitted) continue;
                scalesPastACrowdedFit = std::max(scalesPastACrowdedFit, 0);
                if (crowdedByItself) break;
            }
        }
    }
    if (crowded) return atTrueSize(*crowded);
    throw base::Refusal("метчик не помещается на листе А3 даже в масштабе " + std::string(drawingScales().back().text));
}

}  // namespace veldrin::drawing
