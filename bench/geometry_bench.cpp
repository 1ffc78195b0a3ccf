// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the tap's model and of the drawing built from it: one size, and the whole
// coarse and fine series with both flute profiles.

#include <benchmark/benchmark.h>

#include <vector>

#include "base/refusal.h"
#include "calc/calculation.h"
#include "calc/numbertext.h"
#include "drawing/tapdrawing.h"
#include "geometry/tapgeometry.h"
#include "sheet/choices.h"
#include "standards/metricseries.h"

namespace {

using veldrin::sheet::Field;

struct Design {
    veldrin::sheet::DesignSheet sheet;
    veldrin::calc::CalculationState state;
};

Design m16() {
    Design design;
    veldrin::calc::calculate(design.sheet, design.state, ',');
    return design;
}

// Every standard size with each flute profile, calculated once; the ones "Расчет"
// refuses are left out.
std::vector<Design> series() {
    std::vector<Design> designs;
    for (bool fine : {false, true})
        for (const veldrin::standards::SeriesSize& size : veldrin::standards::seriesSizes(fine))
            for (std::string_view flute : veldrin::sheet::choice::kFluteShapes) {
                Design design;
                design.sheet.acceptUserText(Field::Edit2, veldrin::calc::numberToText(size.diameter, ','));
                design.sheet.acceptUserText(Field::ComboBox3, veldrin::calc::numberToText(size.pitch, ','));
                design.sheet.acceptUserText(Field::ComboBox9, std::string(flute));
                try {
                    veldrin::calc::calculate(design.sheet, design.state, ',');
                } catch (const std::exception&) {
                    continue;
                }
                designs.push_back(design);
            }
    return designs;
}

void ModelOfM16(benchmark::State& st) {
    const Design design = m16();
    for (auto _ : st) benchmark::DoNotOptimize(veldrin::geometry::tapGeometry(design.sheet, design.state, ','));
}
BENCHMARK(ModelOfM16);

// The drawing builds its model first, so this is the model and the drawing together.
void ModelAndDrawingOfM16(benchmark::State& st) {
    const Design design = m16();
    for (auto _ : st)
        benchmark::DoNotOptimize(veldrin::drawing::tapDrawing(design.sheet, design.state, ',', "17.12.2026"));
}
BENCHMARK(ModelAndDrawingOfM16)->Unit(benchmark::kMicrosecond);

// Each design's model and drawing, or the refusal that says why there is none.
void ModelAndDrawingOfTheWholeSeries(benchmark::State& st) {
    const std::vector<Design> designs = series();
    for (auto _ : st)
        for (const Design& design : designs) {
            try {
                benchmark::DoNotOptimize(veldrin::drawing::tapDrawing(design.sheet, design.state, ',', "17.12.2026"));
            } catch (const veldrin::base::Refusal& refusal) {
                benchmark::DoNotOptimize(refusal.what());
            }
        }
    st.counters["designs"] = static_cast<double>(designs.size());
}
BENCHMARK(ModelAndDrawingOfTheWholeSeries)->Unit(benchmark::kMillisecond);

}  // namespace
