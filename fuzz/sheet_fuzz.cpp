// SPDX-License-Identifier: GPL-3.0-or-later
// Any texts in the calculation's input fields and any item (or none) in each choice
// list, then "Расчет", the four assists and the report: every run ends in a result
// with all result fields written, or in one of the known errors after exactly the
// writes that precede its step.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/errors.h"
#include "calc/handlers.h"
#include "report/reportlines.h"
#include "sheet/designsheet.h"

namespace {

using veldrin::sheet::Field;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// The order in which a full calculation writes; a failure leaves a prefix of it.
const std::vector<Field> kWriteOrder{Field::Memo1,  Field::CheckBox1, Field::Edit8,  Field::Edit31, Field::Edit24,
                                     Field::Edit16, Field::Edit25,    Field::Edit15, Field::Edit17, Field::Edit18,
                                     Field::Edit19, Field::Edit21,    Field::Edit22, Field::Edit23, Field::Edit26,
                                     Field::Edit27, Field::Edit28,    Field::Edit30, Field::Edit29, Field::Edit34,
                                     Field::Edit37, Field::Edit40};

bool isKnownMessage(const std::string& m, const veldrin::sheet::DesignSheet& s) {
    for (Field f : {Field::Edit3, Field::ComboBox3, Field::Edit2, Field::Edit4})
        // what() is a C string: a text holding a NUL byte shows up to it.
        if (m == std::string(("'" + s.text(f) + "' is not a valid floating point value").c_str())) return true;
    return m == "Floating point division by zero" || m == "Invalid floating point operation" ||
           m == "Floating point overflow" ||
           (m.rfind("azmin = ", 0) == 0 &&
            m.find(" мм не достигается: наибольшая толщина среза на перо az = ") != std::string::npos);
}

void pickItem(FuzzedDataProvider& in, veldrin::sheet::DesignSheet& s, Field f) {
    const auto items = veldrin::sheet::specOf(f).items;
    const std::size_t pick = in.ConsumeIntegralInRange<std::size_t>(0, items.size());
    s.acceptUserText(f, pick == items.size() ? std::string_view{} : items[pick]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const char separator = in.ConsumeBool() ? ',' : '.';
    veldrin::sheet::DesignSheet sheet;
    for (Field f :
         {Field::ComboBox1, Field::ComboBox4, Field::ComboBox5, Field::ComboBox6, Field::ComboBox8, Field::ComboBox9})
        pickItem(in, sheet, f);
    for (Field f : {Field::Edit3, Field::ComboBox3, Field::Edit2})
        sheet.acceptUserText(f, in.ConsumeRandomLengthString(64));
    sheet.acceptUserText(Field::Edit4, in.ConsumeRemainingBytesAsString());

    std::vector<Field> written;
    sheet.setWriteObserver([&](Field f) { written.push_back(f); });
    veldrin::calc::CalculationState state;
    try {
        veldrin::calc::calculate(sheet, state, separator);
        if (written != kWriteOrder) fail("a finished calculation did not write every result field once");
        if (sheet.text(Field::Edit29).rfind("до ", 0) != 0) fail("Edit29 does not begin with до");
        if (state.az < state.azmin) fail("the iteration ended below azmin");
    } catch (const veldrin::calc::Failure& e) {
        if (!isKnownMessage(e.what(), sheet)) fail(std::string("unknown message: ") + e.what());
        if (written.size() > kWriteOrder.size() || !std::equal(written.begin(), written.end(), kWriteOrder.begin()))
            fail("a failure left writes out of order");
    }

    for (auto h : {veldrin::calc::Handler::ComboBox1Change, veldrin::calc::Handler::ComboBox4Change,
                   veldrin::calc::Handler::ComboBox6Change, veldrin::calc::Handler::Edit4Click}) {
        try {
            veldrin::calc::runHandler(h, sheet, state, separator);
        } catch (const veldrin::calc::Failure& e) {
            if (h != veldrin::calc::Handler::ComboBox6Change || !isKnownMessage(e.what(), sheet))
                fail(std::string("assist failed: ") + e.what());
        }
    }
    const auto lines = veldrin::report::reportLines(sheet, state);
    if (lines.size() < 57 || lines.size() > 62) fail("report line count out of 57..62");
    return 0;
}
