// SPDX-License-Identifier: GPL-3.0-or-later
#include "cutting/cuttingconditions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "base/refusal.h"
#include "calc/arithmetic.h"
#include "calc/numbertext.h"
#include "calc/ruletables.h"
#include "cutting/handbooktables.h"
#include "cutting/polarmoment.h"
#include "cutting/strengthcheck.h"
#include "geometry/tapgeometry.h"
#include "sheet/choices.h"
#include "standards/metricseries.h"

namespace veldrin::cutting {
namespace {

namespace choice = sheet::choice;
using sheet::Field;

constexpr double kFeetToMetres = 0.3048;  // the international foot, exactly

// The high-speed steels the speed table is for: the list's items (Cyrillic Р, М, К) and
// the same grades as the cutting-material assist writes them (Latin P, M, K).
constexpr std::array<std::string_view, 6> kHighSpeedSteels{"Р6М5", "Р6М5К5", "Р9К10", "P6M5", "P6M5K5", "P9K10"};

// The set item the tap before this one has, or nothing for a single tap and the first of
// a set: its d = D - outer·P (calc's set offsets) is the diameter this tap starts from.
std::optional<std::string_view> previousTapOf(std::string_view set) {
    if (set == choice::kSetOfTwoFinishing) return choice::kSetOfTwoRoughing;
    if (set == choice::kSetOfThreeIntermediate) return choice::kSetOfThreeRoughing;
    if (set == choice::kSetOfThreeFinishing) return choice::kSetOfThreeIntermediate;
    return std::nullopt;
}

// ∫ of the thread groove's width times the radius from the hole's radius to x/2, without its
// constant factor tanθ/24: the V of a 60° thread with its apex on the tap's crest.
long double grooveMoment(long double x, long double hole) { return (x - hole) * (x - hole) * (x + 2 * hole); }

}  // namespace

std::string toHundredths(double value, char separator) {
    return calc::numberToText(calc::roundToStep(value, 100), separator);
}

CuttingFigures cuttingFigures(const sheet::DesignSheet& sheet, const calc::CalculationState& state, char separator,
                              std::optional<double> speed) {
    return cuttingFigures(sheet, state, geometry::tapSizes(sheet, state, separator), separator, speed);
}

CuttingFigures cuttingFigures(const sheet::DesignSheet& sheet, const calc::CalculationState& state,
                              const geometry::TapSizes& sizes, char separator, std::optional<double> speed) {
    CuttingFigures f;
    f.group = sheet.text(Field::ComboBox6);
    if (f.group.empty()) throw base::Refusal("группа материала заготовки не выбрана");
    const std::string& tool = sheet.text(Field::ComboBox2);
    if (std::find(kHighSpeedSteels.begin(), kHighSpeedSteels.end(), tool) == kHighSpeedSteels.end())
        throw base::Refusal("материал режущей части «" + tool +
                            "» вне таблиц: они даны для метчиков из быстрорежущей стали (Р6М5, Р6М5К5, Р9К10)");
    f.nominalDiameter = state.nominalDiameter;
    f.pitch = state.pitch;
    f.outerDiameter = state.d;
    f.holeDiameter = state.d1;
    f.coreDiameter = state.coreDiameter;
    f.strength = state.strength;
    f.set = std::string(choice::itemAt(choice::kSetTypes, state.setItem));

    const std::optional<LuberoRow> lubero = luberoRow(f.group, f.strength);
    if (!lubero)
        throw base::Refusal("группа «" + f.group + "» при Sв = " + calc::numberToText(f.strength, separator) +
                            " МПа вне таблицы kc (" + std::string(kLuberoSource) + ")");
    const std::optional<SpeedRow> speeds = speedRow(f.group);
    if (!speeds)
        throw base::Refusal("группа «" + f.group + "» вне таблицы скоростей (" + std::string(kSpeedSource) + ")");

    // The share of the profile from the set's own diameters.
    const std::optional<std::string_view> previous = previousTapOf(f.set);
    f.previousDiameter =
        previous ? calc::storeDouble(f.nominalDiameter - calc::setOffset(*previous).outer * f.pitch) : f.holeDiameter;
    const long double hole = f.holeDiameter;
    const long double cut = grooveMoment(f.outerDiameter, hole) - grooveMoment(f.previousDiameter, hole);
    const long double whole = grooveMoment(f.nominalDiameter, hole);
    f.share = static_cast<double>(cut / whole);

    f.kcLubero = lubero->kc;
    f.torqueWhole =
        static_cast<double>(static_cast<long double>(f.kcLubero) * f.pitch * f.pitch * f.nominalDiameter / 8000);
    f.torque = f.torqueWhole * f.share;
    f.luberoRow = lubero->name;

    // The second source: Yamawa's own formula over the same diameters.
    f.bottoming = state.leadConeLength <= 2 * static_cast<long double>(state.pitch);
    const standards::PitchKind kind = standards::pitchKindOf(f.nominalDiameter, f.pitch);
    f.finePitch = kind == standards::PitchKind::Fine;
    if (const std::optional<YamawaRow> yamawa = yamawaRow(f.group); !yamawa) {
        f.yamawaGap = YamawaGap::NoMaterial;
    } else if (kind == standards::PitchKind::None) {
        f.yamawaGap = YamawaGap::PitchNotInSeries;
    } else if (const std::optional<double> k = yamawaCorrection(yamawa->column, f.bottoming, f.finePitch); !k) {
        f.yamawaGap = YamawaGap::NoCorrection;
    } else {
        f.kcYamawa = yamawa->kc;
        f.correction = *k;
        const long double tanTheta = 1 / std::numbers::sqrt3_v<long double>;
        f.torqueYamawa = static_cast<double>(tanTheta * yamawa->kc * *k * cut / 24000);
        f.yamawaRow = yamawa->material;
    }

    f.speedRange = {speeds->sfmLow * kFeetToMetres, speeds->sfmHigh * kFeetToMetres};
    f.speed = speed.value_or(f.speedRange.low);
    if (!(f.speed >= f.speedRange.low && f.speed <= f.speedRange.high))
        throw base::Refusal("скорость " + calc::numberToText(f.speed, separator) + " м/мин вне диапазона таблицы " +
                            toHundredths(f.speedRange.low, separator) + "–" +
                            toHundredths(f.speedRange.high, separator));
    f.spindleSpeed = 1000 * f.speed / (std::numbers::pi * f.outerDiameter);
    f.feed = f.pitch;
    f.feedRate = f.spindleSpeed * f.feed;
    f.power = f.torque * 2 * std::numbers::pi * f.spindleSpeed / 60 / 1000;
    f.speedRow = *speeds;

    const geometry::CrossSection section = geometry::crossSection(sizes, 0);
    f.polarMoment = polarMoment(section.outline);
    f.modulusSection = f.polarMoment / (f.outerDiameter / 2);
    f.modulusCore = std::numbers::pi * f.coreDiameter * f.coreDiameter * f.coreDiameter / 16;
    f.shearSection = f.torque * 1000 / f.modulusSection;
    f.shearCore = f.torque * 1000 / f.modulusCore;
    return f;
}

std::vector<std::string> cuttingNotes(const CuttingFigures& f, char separator, const StrengthCheck* check) {
    std::vector<std::string> notes;
    notes.emplace_back("Mкр = kc·P²·D / 8000 · доля; kc = " + calc::numberToText(f.kcLubero, separator) + " Н/мм² («" +
                       std::string(f.luberoRow) + "»): " + std::string(kLuberoSource));
    notes.emplace_back("доля профиля — по геометрии метчика: сечение нитки между диаметрами " +
                       toHundredths(f.previousDiameter, separator) + " и " + toHundredths(f.outerDiameter, separator) +
                       " мм (отверстие d1 = " + toHundredths(f.holeDiameter, separator) + " мм)");
    switch (f.yamawaGap) {
        case YamawaGap::None:
            notes.emplace_back(
                "Mкр по Yamawa = tg30°·kc·K·(…)/24000; kc = " + calc::numberToText(*f.kcYamawa, separator) +
                " Н/мм² (" + std::string(f.yamawaRow) + "), K = " + calc::numberToText(*f.correction, separator) +
                ": " + std::string(kYamawaSource));
            break;
        case YamawaGap::NoMaterial: notes.emplace_back("Mкр по Yamawa: группы «" + f.group + "» нет в табл. 1"); break;
        case YamawaGap::PitchNotInSeries:
            notes.emplace_back("Mкр по Yamawa: шаг не из ряда, табл. 2 не говорит, крупный он или мелкий");
            break;
        case YamawaGap::NoCorrection: notes.emplace_back("Mкр по Yamawa: в табл. 2 нет K для этого случая"); break;
    }
    notes.emplace_back(
        "осевая сила: ни один из источников ее не дает (искали и справочник Косиловой и Мещерякова, т. 2)");
    notes.emplace_back("v: «" + std::string(f.speedRow.material) + "», " +
                       calc::numberToText(f.speedRow.sfmLow, separator) + "–" +
                       calc::numberToText(f.speedRow.sfmHigh, separator) + " SFM: " + std::string(kSpeedSource));
    notes.emplace_back(
        "стойкость T и поправки на материал метчика и вид отверстия: открытого источника нет (таблицы Cv, m, Kv "
        "Косиловой и Мещерякова, т. 2, не найдены); v — из таблицы для метчиков из быстрорежущей стали");
    notes.emplace_back("Wp сечения = Ip/(d/2), Ip — по контуру сечения с канавками; " +
                       std::string(kPolarModulusSource));
    if (check)
        notes.emplace_back("[τ] = " + calc::numberToText(check->allowedShear, separator) +
                           " МПа задано пользователем, не взято из источника; запас n = [τ] / τ, не меньше " +
                           calc::numberToText(kLeastSafety, separator));
    else
        notes.emplace_back(
            "допускаемое напряжение материала метчика: открытого источника нет, запас прочности не рассчитывается; "
            "его дает свое [τ] (в окне — поле [τ], в veldrin-cli — cutting-tau=T)");
    return notes;
}

std::vector<std::pair<std::string, std::string>> cuttingValues(const CuttingFigures& f, char separator,
                                                               const StrengthCheck* check) {
    auto h = [separator](double v) { return toHundredths(v, separator); };
    std::vector<std::pair<std::string, std::string>> values{
        {"torque", h(f.torque)},
        {"torque.whole", h(f.torqueWhole)},
        {"torque.yamawa", f.torqueYamawa ? h(*f.torqueYamawa) : ""},
        {"share", calc::numberToText(calc::roundToStep(f.share, 1000), separator)},
        {"force", ""},
        {"v", h(f.speed)},
        {"v.min", h(f.speedRange.low)},
        {"v.max", h(f.speedRange.high)},
        {"n", h(f.spindleSpeed)},
        {"feed", h(f.feed)},
        {"power", calc::numberToText(calc::roundToStep(f.power, 1000), separator)},
        {"Wp", h(f.modulusSection)},
        {"Wp.core", h(f.modulusCore)},
        {"tau", h(f.shearSection)},
        {"tau.core", h(f.shearCore)},
        {"tau.allowed", check ? calc::numberToText(check->allowedShear, separator) : ""},
        {"safety", check ? h(check->safetyCore) : ""},
        {"safety.section", check ? h(check->safetySection) : ""},
    };
    if (check && check->tooWeak) values.emplace_back("warning", strengthVerdict(f, *check, separator));
    for (std::string& note : cuttingNotes(f, separator, check)) values.emplace_back("note", std::move(note));
    return values;
}

}  // namespace veldrin::cutting
