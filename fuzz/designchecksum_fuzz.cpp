// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a version-3 design file's content, closed by the end line with its right
// CRC-32. Mutated bytes almost never match a checksum by chance, so a reader fed raw
// bytes stops at "файл повреждён" for nearly every version-3 file; here every mutation
// reaches the checks behind the checksum. For each input:
// - the right checksum never makes the file damaged, and reading it gives exactly what
//   reading it with the checksum ignored gives (the same design, or the same message);
// - a file that reads, with one hex digit of its checksum changed, is refused as damaged,
//   and the window's "open anyway" then gives the same design;
// - a design that reads is written and read back to the same file.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "base/refusal.h"
#include "calc/calculationstate.h"
#include "designfile/contentchecksum.h"
#include "designfile/designformat.h"
#include "sheet/designsheet.h"

namespace {

using namespace veldrin;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kFileName = "fuzz.veldrin";

[[noreturn]] void fail(const std::string& what, std::string_view text) {
    std::fprintf(stderr, "%s\n--- file:\n%.*s\n", what.c_str(), static_cast<int>(text.size()), text.data());
    std::abort();
}

struct Outcome {
    std::optional<std::string> refusal;  // nothing: read, and design is what was read
    bool damaged = false;
    std::string design;
};

Outcome read(std::string_view text, designfile::Checksum checksum) {
    sheet::DesignSheet sheet;
    calc::CalculationState state;
    Outcome outcome;
    try {
        designfile::parseDesign(text, kFileName, sheet, state, checksum);
    } catch (const designfile::DamagedFile& e) {
        outcome.refusal = e.what();
        outcome.damaged = true;
    } catch (const base::Refusal& e) {
        outcome.refusal = e.what();
    }
    outcome.design = designfile::formatDesign(sheet, state);
    return outcome;
}

// The file with content and its end line. The checksum leaves out a byte-order mark, as
// the reader does.
std::string withEndLine(std::string content) {
    if (!content.empty() && content.back() != '\n') content += '\n';
    std::string_view counted = content;
    if (counted.starts_with(kByteOrderMark)) counted.remove_prefix(kByteOrderMark.size());
    return content + designfile::endLineFor(counted) + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = withEndLine(std::string(reinterpret_cast<const char*>(data), size));
    const Outcome verified = read(file, designfile::Checksum::Verify);
    if (verified.damaged) fail("the right checksum was taken for damage: " + *verified.refusal, file);
    const Outcome ignored = read(file, designfile::Checksum::Ignore);
    if (verified.refusal != ignored.refusal || verified.design != ignored.design)
        fail("the checksum changed more than whether the file is damaged", file);
    if (verified.refusal) {
        const std::string_view message = *verified.refusal;
        if (!message.starts_with("fuzz.veldrin,") && !message.starts_with("fuzz.veldrin:"))
            fail("message: " + *verified.refusal, file);
        return 0;
    }

    // Only a version-3 file reads here (the older ones know no checksum on their end line),
    // so the same file with its checksum off by one digit is damaged.
    std::string wrong = file;
    char& digit = wrong[wrong.size() - 2];
    digit = digit == '0' ? '1' : '0';
    if (!read(wrong, designfile::Checksum::Verify).damaged) fail("a wrong checksum was not noticed", wrong);
    const Outcome anyway = read(wrong, designfile::Checksum::Ignore);
    if (anyway.refusal || anyway.design != verified.design) fail("opened anyway as another design", wrong);

    const Outcome again = read(verified.design, designfile::Checksum::Verify);
    if (again.refusal || again.design != verified.design)
        fail("a written design does not read back: " + again.refusal.value_or(""), verified.design);
    return 0;
}
