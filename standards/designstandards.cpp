// SPDX-License-Identifier: GPL-3.0-or-later
#include "standards/designstandards.h"

#include <cmath>
#include <utility>

#include "calc/numbertext.h"
#include "sheet/choices.h"
#include "sheet/fields.h"
#include "standards/millimetres.h"

namespace veldrin::standards {
namespace {

using sheet::Field;

constexpr std::string_view kNoClass4 =
    "В ISO 2857 / ГОСТ 16925 нет класса точности 4: показаны пределы класса, который таблицы изготовителей "
    "дают для выбранного поля; в лист они переносятся только по вашему подтверждению";
constexpr std::string_view kNoMakersClass =
    "В ISO 2857 / ГОСТ 16925 нет класса точности 4, а для этого поля таблицы изготовителей класса не дают: "
    "допуски метчика не заданы";
constexpr std::string_view kRoughOrMiddle =
    "Для чернового и среднего метчиков комплекта стандарт не задает допусков: показаны пределы гайки, "
    "допуски в лист не переносятся";
constexpr std::string_view kNotInTables = "не входит в таблицы допусков ISO 965-1: допуски в лист не переносятся";
constexpr std::string_view kNoGradeFive =
    "нет TD2 степени 5 в таблице ISO 965-1, а от нее (t) считаются допуски метчика: они не заданы и в лист "
    "не переносятся";
constexpr std::string_view kNoItem =
    "Не выбрана степень точности: пределы гайки, отверстие под резьбу и б2 не определены";
constexpr std::string_view kNotFound =
    "esd, наибольший d1 и TP/2 метчика, а наименьший d и eid для классов 2 и 3 не найдены в открытых источниках "
    "ISO 2857: эти поля остаются как есть";
constexpr std::string_view kAssumedItem =
    "Поле допуска (ComboBox4) не выбрано: для класса 4 показаны поля «6H,7H,8H», по умолчанию 6H; лист не "
    "меняется";
constexpr std::string_view kMakersTapLimits =
    "Пределы d2 метчика взяты из таблицы изготовителя (Yamawa 2016-17, с. 799): ISO 965-1 не дает для этой резьбы "
    "TD2 степени 5 (t)";
constexpr std::string_view kNoDrill =
    "Сверло: таблицы изготовителей метчиков дают его только для крупных шагов M3–M12, таблицы ISO 2306 не найдены "
    "в открытых источниках";
constexpr std::string_view kNoHalfAngle =
    "alfa/2 для этого шага не найден в открытых источниках (ISO 2857, изм. 1, табл. 3): поле остается как есть";
constexpr std::string_view kNoHoleDeviation =
    "Предельное отклонение отверстия под резьбу для этого шага не прочитано в открытой копии ГОСТ 19257-73";

bool isRoughOrMiddle(std::string_view set) {
    namespace choice = sheet::choice;
    return set == choice::kSetOfTwoRoughing || set == choice::kSetOfThreeRoughing ||
           set == choice::kSetOfThreeIntermediate;
}

std::string mm(long micrometres, char separator) { return millimetresText(micrometres, separator); }

std::string mm(const std::optional<long>& micrometres, char separator) {
    return micrometres ? mm(*micrometres, separator) : std::string();
}

std::string halfAngleText(const std::optional<int>& minutes) {
    if (!minutes) return {};
    std::string text = "±";
    text += std::to_string(*minutes);
    return text;
}

std::string sizeText(const DesignStandards& r, char separator) {
    return calc::numberToText(r.diameter, separator) + "×" + calc::numberToText(r.pitch, separator);
}

std::string isoClassText(const TapLimits* tap) { return tap ? "ISO" + std::to_string(tap->tapClass) : std::string(); }

// Lx = L - Lр, the shank's length that the sheet's own lengths leave.
std::optional<std::string> shankLength(const DesignStandards& r, char separator) {
    if (!r.bodyRow || !r.bodyRow->overall || !r.cuttingLength) return std::nullopt;
    return calc::numberToText(static_cast<long double>(*r.bodyRow->overall) / 1000.0L - *r.cuttingLength, separator);
}

bool tolerancesGoToSheet(const DesignStandards& r, const NutFieldLimits* nut) {
    return r.tolerancesWritable && nut != nullptr && nut->limits && tapFor(r, nut) != nullptr;
}

}  // namespace

DesignStandards lookUpStandards(const sheet::DesignSheet& sheet, char separator, BodyStandard body) {
    DesignStandards r;
    // Said in the window's own Russian, quoting the text as typed; "Расчет" says the same
    // in its error box's words.
    for (const auto& [field, value] :
         {std::pair{fields::nominalDiameter, &r.diameter}, std::pair{fields::pitch, &r.pitch}}) {
        const std::optional<long double> typed = calc::tryTextToNumber(sheet.text(field), separator);
        if (!typed) {
            r.error = "D или P не число: «" + sheet.text(field) + "»";
            return r;
        }
        *value = static_cast<double>(*typed);
        // A typed value beyond the double range is what "Расчет" calls an overflow.
        if (!std::isfinite(*value)) {
            r.error = "D или P слишком велико: «" + sheet.text(field) + "»";
            return r;
        }
    }
    const std::string& cls = sheet.text(fields::accuracyClass);
    if (cls != "1" && cls != "2" && cls != "3" && cls != "4") {
        r.error = "Класс точности должен быть 1, 2, 3 или 4, а не «" + cls + "»";
        return r;
    }
    r.tapClass = cls[0] - '0';
    r.kind = pitchKindOf(r.diameter, r.pitch);
    r.listedBy = seriesStandardOf(r.diameter, r.pitch);
    r.pitches = standardPitches(r.diameter);
    if (r.kind == PitchKind::None) {
        r.notes.push_back("Резьба " + sizeText(r, separator) + " не входит в ряд ISO 261 / ГОСТ 8724" +
                          (r.pitches.empty() ? std::string(": диаметра D нет в ряду") : std::string()));
    }

    // The tap's limits come from t by ISO 2857's rule, or for a few fine threads from the
    // makers' printed table, which gives class 2 only.
    const bool covered = tapLimits(r.diameter, r.pitch, 2).has_value();
    r.item = sheet.text(fields::toleranceField);
    // A designer who has not chosen the field yet, with the class at its default 4, expects
    // the usual nut field of a class-4 tap: the item of class 4 begins with 6H, the field of
    // the makers' ISO2.
    if (r.item.empty() && r.tapClass == 4) {
        r.item = std::string(sheet::choice::kTolerance6H);
        r.assumedItem = true;
        r.notes.emplace_back(kAssumedItem);
    }
    r.drill = tapDrill(r.diameter, r.pitch);
    for (const NutField& field : nutFieldsOf(r.item)) {
        NutFieldLimits nut{field, nutLimits(r.diameter, r.pitch, field), tapHole(r.diameter, r.pitch, field),
                           std::nullopt};
        if (r.tapClass == 4)
            if (const std::optional<int> cls4 = makersClassOf(field.name))
                nut.makersTap = tapLimits(r.diameter, r.pitch, *cls4);
        r.nuts.push_back(std::move(nut));
    }
    if (r.nuts.empty()) r.notes.emplace_back(kNoItem);

    bool anyNutLimits = false;
    for (const NutFieldLimits& nut : r.nuts) anyNutLimits = anyNutLimits || nut.limits.has_value();
    if (!covered) {
        r.notes.push_back("Резьба " + sizeText(r, separator) + " " +
                          std::string(anyNutLimits ? kNoGradeFive : kNotInTables));
    } else if (isRoughOrMiddle(sheet.text(fields::setType))) {
        r.notes.emplace_back(kRoughOrMiddle);
    } else {
        if (r.tapClass != 4) r.tap = tapLimits(r.diameter, r.pitch, r.tapClass);
        r.tolerancesWritable = true;
    }
    r.notes.emplace_back(kNotFound);

    r.body = body;
    r.bodyRow = tapBody(body, r.diameter, r.pitch);
    // Empty until "Расчет" has run.
    r.cuttingLength = calc::tryTextToNumber(sheet.text(fields::cuttingLength), separator);
    return r;
}

const NutFieldLimits* chosenNut(const DesignStandards& result, std::string_view name) {
    if (result.nuts.empty()) return nullptr;
    if (name.empty()) {
        for (const NutFieldLimits& nut : result.nuts)
            if (nut.hole) return &nut;
        return &result.nuts.front();
    }
    for (const NutFieldLimits& nut : result.nuts)
        if (nut.field.name == name) return &nut;
    return nullptr;
}

const TapLimits* tapFor(const DesignStandards& result, const NutFieldLimits* nut) {
    if (result.tapClass != 4) return result.tap ? &*result.tap : nullptr;
    if (!result.tolerancesWritable || nut == nullptr || !nut->makersTap) return nullptr;
    return &*nut->makersTap;
}

std::vector<std::string> notesFor(const DesignStandards& r, std::string_view nutName, char separator) {
    std::vector<std::string> notes = r.notes;
    const NutFieldLimits* chosen = chosenNut(r, nutName);
    const TapLimits* tap = tapFor(r, chosen);
    if (r.tapClass == 4 && r.tolerancesWritable && chosen != nullptr)
        notes.emplace_back(tap ? kNoClass4 : kNoMakersClass);
    if (tap && !tap->halfAngleMinutes) notes.emplace_back(kNoHalfAngle);
    if (tap && tap->source == TapLimitsSource::MakersTable) notes.emplace_back(kMakersTapLimits);
    if (r.tolerancesWritable && r.tapClass != 4 && !tap)
        notes.push_back("Пределы метчика класса " + std::to_string(r.tapClass) + " для " + sizeText(r, separator) +
                        " не найдены: таблица изготовителя дает только класс 2 (ISO2)");
    const auto pitch = [&] { return calc::numberToText(r.pitch, separator); };
    for (const NutFieldLimits& nut : r.nuts) {
        const std::string field = "Поле " + nut.field.name + ": ";
        if (!nut.limits) {
            notes.push_back(field + "ISO 965-1 не дает TD2 степени " + std::to_string(nut.field.pitchGrade) + " для " +
                            sizeText(r, separator) + ": пределы гайки и б2 не определены");
        } else if (!nut.limits->d1Min) {
            notes.push_back(field + "ISO 965-1 не дает TD1 степени " + std::to_string(nut.field.minorGrade) +
                            " для шага " + pitch() + ": пределы D1 не определены");
        }
        if (!nut.hole) notes.push_back(field + "отверстия под резьбу нет: " + std::string(noHoleReason(nut.field)));
    }
    if (chosen != nullptr && chosen->hole && !chosen->hole->upperDeviationUm) notes.emplace_back(kNoHoleDeviation);
    if (!r.drill) notes.emplace_back(kNoDrill);
    if (r.tolerancesWritable && chosen != nullptr && !chosen->limits)
        notes.push_back("Поле " + chosen->field.name + " не определено для шага " + pitch() +
                        ": допуски в лист не переносятся");
    if (r.body != BodyStandard::None) {
        const std::string name(shownName(r.body));
        if (!r.bodyRow) {
            notes.push_back("Корпус " + name + ": размера " + sizeText(r, separator) +
                            " нет в таблице, найденной в открытых источниках");
        } else if (!r.bodyRow->overall) {
            notes.push_back("Корпус " + name +
                            ": длины L, l и H этого размера не найдены в открытых источниках, найдены хвостовик и "
                            "квадрат; L, H и Lx не переносятся");
        } else if (!r.cuttingLength) {
            notes.emplace_back("Lx = L - Lр не определена: нет Lр (Edit15), выполните «Расчет»; Lx не переносится");
        }
        if (const std::string warning = bodyWarning(r, separator); !warning.empty()) notes.push_back(warning);
    }
    return notes;
}

std::vector<std::pair<std::string, std::string>> standardsPairs(const DesignStandards& r, std::string_view nutName,
                                                                char separator) {
    std::vector<std::pair<std::string, std::string>> pairs;
    pairs.reserve(28 + 7 * r.nuts.size());
    const auto add = [&](std::string key, std::string value) { pairs.emplace_back(std::move(key), std::move(value)); };
    add("series", r.kind == PitchKind::Coarse ? "coarse" : r.kind == PitchKind::Fine ? "fine" : "none");
    add("series.standard", r.kind == PitchKind::None                ? ""
                           : r.listedBy == SeriesStandard::Gost8724 ? "ГОСТ 8724"
                                                                    : "ISO 261 / ГОСТ 8724");
    // Every pitch of the series is a whole number of micrometres, so the integer's digits
    // give the text numberToText would, at a fraction of its cost.
    std::string pitches;
    for (double p : r.pitches) {
        if (!pitches.empty()) pitches += ' ';
        pitches += mm(std::lround(p * 1000.0), separator);
    }
    add("series.pitches", pitches);
    const NutFieldLimits* chosen = chosenNut(r, nutName);
    const TapLimits* tap = tapFor(r, chosen);
    for (const NutFieldLimits& nut : r.nuts) {
        const std::string prefix = "nut." + nut.field.name + ".";
        const std::optional<NutLimits>& l = nut.limits;
        add(prefix + "D2.max", l ? mm(l->d2Max, separator) : "");
        add(prefix + "D2.min", l ? mm(l->d2Min, separator) : "");
        add(prefix + "D1.max", l ? mm(l->d1Max, separator) : "");
        add(prefix + "D1.min", l ? mm(l->d1Min, separator) : "");
        add(prefix + "D.min", l ? mm(l->dMin, separator) : "");
        const TapLimits* fieldTap = tapFor(r, &nut);
        add("b2." + nut.field.name, l && fieldTap ? mm(l->d2Max - fieldTap->d2Max, separator) : "");
        add("hole." + nut.field.name, nut.hole ? mm(nut.hole->nominalUm, separator) : "");
    }
    add("tap.class", std::to_string(r.tapClass));
    add("tap.iso", isoClassText(tap));
    add("tap.d2.max", tap ? mm(tap->d2Max, separator) : "");
    add("tap.d2.min", tap ? mm(tap->d2Min, separator) : "");
    add("tap.d.min", tap ? mm(tap->dMin, separator) : "");
    add("tap.d1.max", tap ? mm(tap->d1Max, separator) : "");
    add("tap.esd", "");
    add("tap.eid", tap && tap->dMin ? mm(*tap->dMin - std::lround(r.diameter * 1000.0), separator) : "");
    add("tap.esd2", tap ? mm(tap->esd2, separator) : "");
    add("tap.eid2", tap ? mm(tap->eid2, separator) : "");
    add("tap.TP2", "");
    add("tap.alfa2", tap ? halfAngleText(tap->halfAngleMinutes) : "");
    add("delta2", tap ? mm(tap->esd2 - tap->eid2, separator) : "");
    const std::optional<TapHole>* hole = chosen != nullptr ? &chosen->hole : nullptr;
    add("hole.field", chosen != nullptr ? chosen->field.name : "");
    add("hole", hole && *hole ? mm((*hole)->nominalUm, separator) : "");
    add("hole.upper", hole && *hole && (*hole)->upperDeviationUm ? mm(*(*hole)->upperDeviationUm, separator) : "");
    add("drill", mm(r.drill, separator));
    if (r.body != BodyStandard::None) {
        const std::optional<BodyRow>& b = r.bodyRow;
        add("body", std::string(shownName(r.body)));
        add("body.L", b ? mm(b->overall, separator) : "");
        add("body.l", b ? mm(b->thread, separator) : "");
        add("body.d1", b ? mm(b->shank, separator) : "");
        add("body.a", b ? mm(b->square, separator) : "");
        add("body.l3", b ? mm(b->squareLength, separator) : "");
        add("body.Lx", shankLength(r, separator).value_or(""));
    }
    return pairs;
}

std::vector<FieldWrite> fieldWrites(const DesignStandards& r, std::string_view nutName, char separator) {
    std::vector<FieldWrite> writes;
    const NutFieldLimits* nut = chosenNut(r, nutName);
    if (tolerancesGoToSheet(r, nut)) {
        const TapLimits& t = *tapFor(r, nut);
        writes.push_back({fields::pitchDiameterUpperDeviation, mm(t.esd2, separator)});
        writes.push_back({fields::pitchDiameterLowerDeviation, mm(t.eid2, separator)});
        if (t.halfAngleMinutes) writes.push_back({fields::halfAngleDeviation, halfAngleText(t.halfAngleMinutes)});
        writes.push_back({fields::wearAllowance, mm(t.esd2 - t.eid2, separator)});
        writes.push_back({fields::pitchDiameterOversize, mm(nut->limits->d2Max - t.d2Max, separator)});
    }
    for (FieldWrite& w : bodyWrites(r, separator)) writes.push_back(std::move(w));
    return writes;
}

std::vector<FieldWrite> bodyWrites(const DesignStandards& r, char separator) {
    std::vector<FieldWrite> writes;
    if (const std::optional<BodyRow>& b = r.bodyRow) {
        if (b->overall) writes.push_back({fields::overallLength, mm(*b->overall, separator)});
        writes.push_back({fields::shankDiameter, mm(b->shank, separator)});
        writes.push_back({fields::squareSide, mm(b->square, separator)});
        if (b->squareLength) writes.push_back({fields::squareLength, mm(*b->squareLength, separator)});
        if (const std::optional<std::string> lx = shankLength(r, separator))
            writes.push_back({fields::shankLength, *lx});
    }
    return writes;
}

bool writesMakersClass(const DesignStandards& result, std::string_view nutName) {
    return result.tapClass == 4 && tolerancesGoToSheet(result, chosenNut(result, nutName));
}

std::string untransferredShankLength(const DesignStandards& r) {
    if (!r.bodyRow || !r.bodyRow->overall || r.cuttingLength) return {};
    return "Lx не перенесена: нет Lр, «Расчет» еще не выполнен; после «Расчет» эскиз покажет Lx = L - Lр "
           "как справочный размер";
}

std::string bodyWarning(const DesignStandards& r, char separator) {
    if (!r.bodyRow || !r.bodyRow->thread || !r.cuttingLength) return {};
    if (static_cast<long double>(*r.bodyRow->thread) / 1000.0L >= *r.cuttingLength) return {};
    return "Внимание: длина резьбы корпуса l = " + mm(*r.bodyRow->thread, separator) +
           " мм меньше Lр = " + calc::numberToText(*r.cuttingLength, separator) + " мм";
}

std::vector<Field> fieldsHoldingWork(const sheet::DesignSheet& sheet, const std::vector<FieldWrite>& writes) {
    std::vector<Field> fields;
    for (const FieldWrite& w : writes) {
        const std::string& text = sheet.text(w.field);
        if (!text.empty() && text != sheet::specOf(w.field).defaultText && text != w.text) fields.push_back(w.field);
    }
    return fields;
}

void applyWrites(sheet::DesignSheet& sheet, const std::vector<FieldWrite>& writes) {
    for (const FieldWrite& w : writes) sheet.write(w.field, w.text);
}

}  // namespace veldrin::standards
