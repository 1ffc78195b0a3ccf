// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tool's arguments for the published standards: "standards", "StandardsFill",
// "nut=FIELD", "body=NAME" and "series [--fine] [--csv]".

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/calculationstate.h"
#include "sheet/designsheet.h"
#include "standards/tapbody.h"

namespace veldrin::cli {

inline constexpr std::string_view kStandardsHelp =
    R"(  standards        prints what the "Стандарты" window shows as KEY=TEXT lines: series
                   (coarse, fine or none), series.standard (the standard that lists D×P),
                   series.pitches, for each field of ComboBox4's item nut.FIELD.D2.max,
                   .D2.min, .D1.max, .D1.min, .D.min, b2.FIELD and hole.FIELD (ГОСТ
                   19257's hole before tapping), then tap.class, tap.iso, tap.d2.max,
                   tap.d2.min, tap.d.min, tap.d1.max, tap.esd, tap.eid, tap.esd2,
                   tap.eid2, tap.TP2, tap.alfa2, delta2, hole.field, hole and hole.upper
                   for the chosen field, drill (the makers' drill for D×P, apart from
                   the hole), with a body body, body.L,
                   body.l, body.d1, body.a, body.l3 and body.Lx, and note lines saying
                   why each empty value is empty; millimetres (alfa/2 in minutes)
  nut=FIELD        the nut field (e.g. 6H) that б2, the hole and for class 4 the tap's
                   limits use from here on; by default the first field of ComboBox4's
                   item that has a hole, else its first (no item and class 4: 6H,7H,8H)
  body=NAME        the tap's standard body from here on: none, DIN371, DIN376, DIN374
                   or ISO529
  StandardsFill    writes esd2, eid2, alfa/2, delta2 and б2 into Edit38, Edit39, Edit42,
                   Edit43 and Edit44, and with a body L, dx, A, H and Lx = L - Lр into
                   Edit14, Edit6, Edit11, Edit10 and Edit5, as "Перенести в лист" does,
                   without asking; names on stderr the fields whose own texts it
                   replaced and warns when the body's thread is shorter than Lр. For
                   class 4 it writes the makers' class of a field only after nut=FIELD
  series [--fine] [--csv]
                   runs "Расчет" and the standards for every standard D×P of the metric
                   series (coarse pitches, or fine ones with --fine) with the sheet's
                   other inputs: one row per size with D, P, every result field, the
                   standards' values and the error message of a failed calculation;
                   tab-separated, or CSV (RFC 4180, a header row) with --csv
)";

struct StandardsStep {
    enum class Kind { Print, Fill, ChooseNut, ChooseBody, Series } kind;
    std::string nut;
    standards::BodyStandard body = standards::BodyStandard::None;
    bool fine = false;
    bool csv = false;
};

// Takes args[i] when it is one of these arguments, with the options that follow
// "series" (i is left on the last one taken); raises base::Refusal for a bad FIELD
// or NAME.
std::optional<StandardsStep> parseStandardsArgument(std::span<const std::string> args, std::size_t& i);

// Runs the steps in order, remembering the chosen nut field between them.
class StandardsSession {
public:
    // Returns false when the step failed (its message is on err).
    bool run(const StandardsStep& step, sheet::DesignSheet& sheet, calc::CalculationState& state, char separator,
             std::ostream& out, std::ostream& err);

private:
    std::string nut_;
    standards::BodyStandard body_ = standards::BodyStandard::None;
};

}  // namespace veldrin::cli
