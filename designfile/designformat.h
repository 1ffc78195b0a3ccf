// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A design as the text of a .veldrin file:
//
//   veldrin-design 3
//   Edit1=TEXT          one line per field, in the sheet's order (CheckBox1 is 0 or 1)
//   ...
//   state.Sv=VALUE      the calculation state, each value in the shortest form that reads
//   ...                 back to the same double (an integer for z, passes, type and set)
//   state.outcome=WORD  how the last "Расчет" ended
//   drawing.notes=TEXT  the designer's own lines of the drawing's technical requirements,
//                       only when there are any
//   end crc32=HEX       the last line, with the checksum of every line before it: a file
//                       without it was cut off, and one whose checksum disagrees was
//                       damaged; both are refused
//
// Files of version 2 end in a bare "end" line, and so may files of version 3 written by
// hand; files of version 1, which had no end line, are read as before.
// The state is kept because the report depends on the last calculation, so a report
// printed after opening a file equals the one printed before saving it.

#include <string>
#include <string_view>

#include "base/refusal.h"
#include "calc/calculationstate.h"
#include "sheet/designsheet.h"

namespace veldrin::designfile {

inline constexpr std::string_view kFormatName = "veldrin-design";
inline constexpr int kFormatVersion = 3;
inline constexpr std::string_view kEndLine = "end";

// A file whose checksum disagrees with its content: its message says "файл повреждён"
// and names the file. The window may still open it on the user's word, with the checksum
// left unchecked (every other check still holds), so that nothing in it is lost.
class DamagedFile : public base::Refusal {
public:
    using base::Refusal::Refusal;
};

enum class Checksum { Verify, Ignore };

std::string formatDesign(const sheet::DesignSheet& sheet, const calc::CalculationState& state);

// Reads the whole text first and changes nothing on an error: base::Refusal names
// fileName and the line. A byte-order mark before the first line and blank lines after
// the last are what other editors add, and are read past. A field the text leaves out
// takes its default text, a state value it leaves out is 0, except the type and the set
// of a file older than them, which are read from its choices. A state that no "Расчет"
// leaves (see stateinvariants.h) is refused. A version-3 file whose checksum disagrees
// raises DamagedFile unless checksum is Ignore. The fields are set by the sheet's write,
// as a command sets them, so that a window showing the sheet shows them.
void parseDesign(std::string_view text, std::string_view fileName, sheet::DesignSheet& sheet,
                 calc::CalculationState& state, Checksum checksum = Checksum::Verify);

}  // namespace veldrin::designfile
