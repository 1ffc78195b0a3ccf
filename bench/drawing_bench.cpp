// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the drawing's core: the tap's drawing from a calculated sheet (every
// candidate format and scale built until one fits), the whole sheet as the window and the
// PDF paint it, and the SVG and DXF files' texts.

#include <benchmark/benchmark.h>

#include "calc/calculation.h"
#include "drawing/export/dxfwriter.h"
#include "drawing/export/svgwriter.h"
#include "drawing/sheet/cadsheet.h"
#include "drawing/sheet/drawingsheet.h"
#include "drawing/tapdrawing.h"

namespace {

// The window's default design after "Расчет", as every benchmark here starts from it.
struct CalculatedDefaults {
    veldrin::sheet::DesignSheet sheet;
    veldrin::calc::CalculationState state;
    CalculatedDefaults() { veldrin::calc::calculate(sheet, state, ','); }
};

// The drawing of the default design, made once before the timed loop.
veldrin::drawing::TapDrawing drawingOfTheDefaults(const char* date) {
    const CalculatedDefaults d;
    return veldrin::drawing::tapDrawing(d.sheet, d.state, ',', date);
}

void TapDrawingOfTheDefaults(benchmark::State& st) {
    const CalculatedDefaults d;
    for (auto _ : st) benchmark::DoNotOptimize(veldrin::drawing::tapDrawing(d.sheet, d.state, ',', "17.12.2026"));
}
BENCHMARK(TapDrawingOfTheDefaults);

void SvgOfTheDefaults(benchmark::State& st) {
    const veldrin::drawing::TapDrawing drawing = drawingOfTheDefaults("17.12.2026");
    for (auto _ : st)
        benchmark::DoNotOptimize(
            veldrin::drawing::svgSheet(veldrin::drawing::sheetPicture(drawing), drawing.format).size());
}
BENCHMARK(SvgOfTheDefaults);

// The DXF goes through a temporary file, as dxflib writes only to a named one.
void DxfOfTheDefaults(benchmark::State& st) {
    const veldrin::drawing::TapDrawing drawing = drawingOfTheDefaults("17.12.2026");
    for (auto _ : st)
        benchmark::DoNotOptimize(veldrin::drawing::dxfDocument(veldrin::drawing::cadSheet(drawing)).size());
}
BENCHMARK(DxfOfTheDefaults);

// What every redraw of the window adds to the drawing: the frame, the blocks and the
// placed views.
void SheetOfTheDefaults(benchmark::State& st) {
    const veldrin::drawing::TapDrawing drawing = drawingOfTheDefaults("17.12.26");
    for (auto _ : st) benchmark::DoNotOptimize(veldrin::drawing::sheetPicture(drawing).texts.size());
}
BENCHMARK(SheetOfTheDefaults);

}  // namespace
