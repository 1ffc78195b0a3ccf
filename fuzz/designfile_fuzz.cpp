// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a design file: reading either fails with a message that names the file and
// leaves the sheet and the state exactly as they were, or succeeds, and then writing the
// design and reading it back gives the same file again.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/refusal.h"
#include "calc/calculationstate.h"
#include "designfile/designformat.h"
#include "sheet/designsheet.h"

namespace {

using namespace veldrin;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// A sheet and state unlike the defaults, so that a partial write would show.
void prepare(sheet::DesignSheet& sheet, calc::CalculationState& state) {
    sheet.write(sheet::Field::Edit2, "before");
    sheet.write(sheet::Field::Memo1, "before\nthe read");
    sheet.setChecked(true);
    state.d = 1.5;
    state.z = 7;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    sheet::DesignSheet sheet;
    calc::CalculationState state;
    prepare(sheet, state);
    const std::string before = designfile::formatDesign(sheet, state);
    try {
        designfile::parseDesign(text, "fuzz.veldrin", sheet, state);
    } catch (const base::Refusal& e) {
        // "fuzz.veldrin, строка N: …" for a line, "fuzz.veldrin: …" for the file as a whole.
        const std::string_view message = e.what();
        if (!message.starts_with("fuzz.veldrin,") && !message.starts_with("fuzz.veldrin:"))
            fail(std::string("message: ") + e.what());
        if (designfile::formatDesign(sheet, state) != before) fail("a failed read changed the design");
        return 0;
    }
    const std::string written = designfile::formatDesign(sheet, state);
    sheet::DesignSheet again;
    calc::CalculationState againState;
    designfile::parseDesign(written, "written.veldrin", again, againState);
    if (designfile::formatDesign(again, againState) != written)
        fail("a written design does not read back:\n" + written);
    return 0;
}
