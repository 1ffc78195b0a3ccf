// SPDX-License-Identifier: GPL-3.0-or-later
// The "Печать" command from the click on Print in the dialog to the job handed to CUPS
// (the painter closed: Qt has given the job's PDF to the server), for the full report
// of 62 lines. Needs the test CUPS server: run it through bench/print-to-cups.sh.

#include <benchmark/benchmark.h>
#include <QApplication>

#include <chrono>

#include "calc/handlers.h"
#include "qt/reportfont.h"
#include "sheet/choices.h"
#include "tests/support/dialogdriver.h"
#include "ui/print/printcommand.h"

namespace {

using namespace veldrin;
using Clock = std::chrono::steady_clock;

void PrintFullReport(benchmark::State& st) {
    sheet::DesignSheet sheet;
    calc::CalculationState state;
    sheet.acceptUserText(sheet::Field::ComboBox9, sheet::choice::kTwoRadiusFlute);
    calc::runHandler(calc::Handler::Button1Click, sheet, state, ',');
    sheet.acceptUserCheck(true);

    QWidget window;
    print::PrintCommand command(&window);
    const QFont font = qt::defaultReportFont();
    for (auto _ : st) {
        Clock::time_point clicked;
        testsupport::DialogDriver driver(testsupport::DialogDriver::Answer::Print,
                                         [&](QPrintDialog&) { clicked = Clock::now(); });
        command.run(sheet, state, font);
        st.SetIterationTime(std::chrono::duration<double>(Clock::now() - clicked).count());
    }
}
BENCHMARK(PrintFullReport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
