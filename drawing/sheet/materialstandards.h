// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standards the tap's materials are delivered to, for the title block's material
// cell and the technical requirements.

#include <optional>
#include <string>
#include <string_view>

#include "sheet/choices.h"

namespace veldrin::drawing {

struct MaterialStandard {
    std::string_view grade;     // as the sheet's lists spell it (Cyrillic letters, Latin X)
    std::string_view standard;  // "ГОСТ 19265-73"
};

// Read from the standards' own title pages and grade tables:
// - ГОСТ 19265-73 "Прутки и полосы из быстрорежущей стали", Table 1 lists Р6М5
//   (auremo.biz/gosts/gost-19265-73.html); Р6М5К5 by the same standard in the grade's
//   composition table at ice-people.ru ("Р6М5К5 характеристики");
// - ГОСТ 4543-2016 "Металлопродукция из конструкционной легированной стали", grade 40Х
//   (gost.one/document/GOST_45432016-1161);
// - ГОСТ 1435-99 "Прутки, полосы и мотки из инструментальной нелегированной стали", the
//   У grades (gostbank.metaltorg.ru/gost/1709/).
// Р9К10 and Сталь 45 are left without a standard: no public page at hand names the one
// they are delivered to, and the drawing then writes the grade alone.
// The grades are the sheet's own list items, so that their letters match byte for byte.
inline constexpr MaterialStandard kMaterialStandards[] = {
    {sheet::choice::kCuttingMaterials[0], "ГОСТ 19265-73"},  // Р6М5
    {sheet::choice::kCuttingMaterials[1], "ГОСТ 19265-73"},  // Р6М5К5
    {sheet::choice::kShankMaterials[4], "ГОСТ 4543-2016"},   // Сталь 40X
    {sheet::choice::kShankMaterials[5], "ГОСТ 1435-99"},     // Сталь У7
};

inline std::optional<std::string_view> standardOf(std::string_view grade) {
    for (const MaterialStandard& m : kMaterialStandards)
        if (m.grade == grade) return m.standard;
    return std::nullopt;
}

// The grade as the drawing names it: with its standard where one is known.
inline std::string materialWithStandard(std::string_view grade) {
    const std::optional<std::string_view> standard = standardOf(grade);
    return standard ? std::string(grade) + " " + std::string(*standard) : std::string(grade);
}

}  // namespace veldrin::drawing
