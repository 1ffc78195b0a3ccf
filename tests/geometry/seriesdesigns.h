// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The designs "Расчет" makes over the standard coarse and fine series, calculated with the
// decimal comma. The sweeps over the geometry and the drawing walk these lists.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/calculation.h"
#include "calc/calculationstate.h"
#include "calc/numbertext.h"
#include "sheet/choices.h"
#include "sheet/designsheet.h"
#include "standards/metricseries.h"

namespace veldrin::test {

struct SeriesDesign {
    std::string name;  // "M16x2 2х-радиусная 1 шт машинный": the size and the choices made
    sheet::DesignSheet sheet;
    calc::CalculationState state;
};

using Visit = std::function<void(const SeriesDesign&)>;

struct Choices {
    std::string_view flute, set, type, hole, material;
};

// Calculates one design and visits it when "Расчет" completes; a design whose
// calculation fails is left out, as the window shows the error and no design.
inline void visitDesign(const standards::SeriesSize& size, const Choices& c, const Visit& visit) {
    using sheet::Field;
    SeriesDesign design;
    const std::string d = calc::numberToText(size.diameter, ',');
    const std::string p = calc::numberToText(size.pitch, ',');
    design.sheet.acceptUserText(Field::Edit2, d);
    design.sheet.acceptUserText(Field::ComboBox3, p);
    design.name = "M" + d + "x" + p;
    const std::pair<Field, std::string_view> picks[] = {{Field::ComboBox9, c.flute},
                                                        {Field::ComboBox8, c.set},
                                                        {Field::ComboBox1, c.type},
                                                        {Field::ComboBox5, c.hole},
                                                        {Field::ComboBox6, c.material}};
    for (const auto& [field, text] : picks) {
        if (text.empty()) continue;
        design.sheet.acceptUserText(field, std::string(text));
        design.name.append(" ").append(text);
    }
    try {
        calc::calculate(design.sheet, design.state, ',');
    } catch (const std::exception&) {
        return;
    }
    visit(design);
}

inline void forEachSize(const std::function<void(const standards::SeriesSize&)>& visit) {
    for (bool fine : {false, true})
        for (const standards::SeriesSize& size : standards::seriesSizes(fine)) visit(size);
}

// Each size with each flute profile, tap type and hole kind, the set as the window starts:
// the shapes a drawing takes (the set type moves d by a fraction of the pitch only).
inline void forEachSeriesShape(const Visit& visit) {
    namespace choice = sheet::choice;
    forEachSize([&](const standards::SeriesSize& size) {
        for (std::string_view flute : choice::kFluteShapes)
            for (std::string_view type : choice::kTapTypes)
                for (std::string_view hole : choice::kHoleKinds) visitDesign(size, {flute, "", type, hole, ""}, visit);
    });
}

// Each size with each flute profile, set type, tap type and hole kind; then each size
// with each flute profile and workpiece material, which decide z and gamma.
inline void forEachSeriesDesign(const Visit& visit) {
    namespace choice = sheet::choice;
    forEachSize([&](const standards::SeriesSize& size) {
        for (std::string_view flute : choice::kFluteShapes) {
            for (std::string_view set : choice::kSetTypes)
                for (std::string_view type : choice::kTapTypes)
                    for (std::string_view hole : choice::kHoleKinds)
                        visitDesign(size, {flute, set, type, hole, ""}, visit);
            for (std::string_view material : choice::kWorkpieceMaterials)
                visitDesign(size, {flute, "", "", "", material}, visit);
        }
    });
}

}  // namespace veldrin::test
