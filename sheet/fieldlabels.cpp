// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/fieldlabels.h"

namespace veldrin::sheet {
namespace {

// The table is looked up by index: each row must stand at its field's place.
constexpr bool eachRowAtItsField() {
    for (std::size_t i = 0; i < kFieldLabels.size(); ++i)
        if (static_cast<std::size_t>(kFieldLabels[i].field) != i) return false;
    return true;
}
static_assert(eachRowAtItsField(), "kFieldLabels is indexed by Field");

std::string_view withoutTrailingBlanks(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

}  // namespace

std::string labelOf(Field f) {
    const FieldLabel& label = fieldLabel(f);
    if (label.caption.empty()) return std::string(nameOf(f));
    std::string text(withoutTrailingBlanks(label.caption));
    if (!label.secondLine.empty()) text += ' ' + std::string(label.secondLine);
    return text;
}

}  // namespace veldrin::sheet
