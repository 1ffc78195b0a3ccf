// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the report's text side: its lines for a calculated sheet, laid out on pages.

#include <benchmark/benchmark.h>

#include "calc/calculation.h"
#include "report/reportlines.h"
#include "tests/support/fixedwidthmeasurer.h"

namespace {

// The lines of worked example A's report on a page 80 characters wide and 40 lines high,
// so that a long line is cut and the report takes two pages.
void ReportLinesAndLayout(benchmark::State& st) {
    veldrin::sheet::DesignSheet sheet;
    veldrin::calc::CalculationState state;
    veldrin::calc::calculate(sheet, state, ',');
    const veldrin::testsupport::FixedWidthMeasurer measurer(
        {.characterWidth = 10, .textHeight = 16, .characterHeight = 16, .pageWidth = 800, .pageHeight = 720});
    for (auto _ : st) {
        const auto lines = veldrin::report::reportLines(sheet, state);
        benchmark::DoNotOptimize(veldrin::report::layOutPages(lines, measurer).size());
    }
}
BENCHMARK(ReportLinesAndLayout);

}  // namespace
