// SPDX-License-Identifier: GPL-3.0-or-later
#include "standards/tapdrill.h"

#include "standards/isotolerances.h"

namespace veldrin::standards {

std::optional<DrillGroup> drillGroupOf(const NutField& field) {
    const std::string& f = field.name;
    if (f == "4H5H" || f == "5H") return DrillGroup::Fine;
    if (f == "5H6H" || f == "6H" || f == "6G") return DrillGroup::Normal;
    if (f == "7H" || f == "7G") return DrillGroup::Wide;
    return std::nullopt;
}

std::optional<TapDrill> tapDrill(double diameter, double pitch, const NutField& field) {
    const std::optional<DrillGroup> group = drillGroupOf(field);
    if (!group) return std::nullopt;
    for (const DrillRow& row : kGostTapDrills) {
        if (!samePrintedValue(row.diameter, diameter) || !samePrintedValue(row.pitch, pitch)) continue;
        TapDrill drill{*group == DrillGroup::Fine ? row.fine : row.normal, std::nullopt, DrillSource::Gost19257};
        for (const DrillDeviationRow& dev : kGostDrillDeviations)
            if (samePrintedValue(dev.pitch, pitch))
                drill.upperDeviationUm = dev.upperByGroup[static_cast<std::size_t>(*group)];
        return drill;
    }
    if (field.name != "6H") return std::nullopt;
    for (const ChartDrillRow& row : kChartTapDrills)
        if (samePrintedValue(row.diameter, diameter) && samePrintedValue(row.pitch, pitch))
            return TapDrill{row.drill, std::nullopt, DrillSource::MakersChart};
    return std::nullopt;
}

std::string_view noDrillReason(const NutField& field) {
    if (!drillGroupOf(field))
        return "ГОСТ 19257-73 не дает сверла для этого поля, таблицы ISO 2306 не найдены в открытых источниках";
    return "строки этого размера в ГОСТ 19257-73 не прочитаны ни в одной открытой копии";
}

}  // namespace veldrin::standards
