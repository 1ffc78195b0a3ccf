// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/tapsizes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string_view>

#include "base/refusal.h"
#include "calc/numbertext.h"
#include "geometry/standardbody.h"
#include "sheet/fields.h"

namespace veldrin::geometry {
namespace {

using sheet::Field;

// A typed size is a tap's size when it is more than 0 and at most 10 m.
constexpr double kLargestSize = 10000;
// A calculated size below a micrometre is no size a drawing, rounded to hundredths, shows.
constexpr double kSmallestSize = 0.001;

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// "nan" and "inf" are no numbers to the field's grammar, but a user who typed them meant
// a number, and it is not one a tap can have.
bool namesANonFiniteNumber(const std::string& text) {
    std::string word = trimmed(text);
    if (!word.empty() && (word.front() == '+' || word.front() == '-')) word.erase(0, 1);
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    return word == "nan" || word == "inf" || word == "infinity";
}

// The hand-filled sizes, r and the ranges are read as the drawing labels them: with
// either separator.
std::optional<long double> numberIn(const std::string& text) { return calc::tryTextToNumberWithEitherSeparator(text); }

std::string shown(double value, char separator) {
    return calc::numberToText(std::nearbyint(static_cast<long double>(value) * 100) / 100, separator);
}

// An empty field is named as such, never as "=  мм".
[[noreturn]] void refuseField(const FieldSize& size, const std::string& reason) {
    const std::string text = trimmed(size.text).empty() ? "(пусто)" : size.text;
    throw base::Refusal("Метчик не строится: «" + labelOf(size.field) + "» = " + text + ": " + reason);
}

class SizeReader {
public:
    explicit SizeReader(const sheet::DesignSheet& sheet) : sheet_(sheet) {}

    FieldSize read(Field field, std::string_view symbol, double proportion) const {
        FieldSize size;
        size.field = field;
        size.symbol = std::string(symbol);
        size.text = sheet_.text(field);
        size.value = proportion;
        if (namesANonFiniteNumber(size.text)) refuseField(size, "размер должен быть конечным числом");
        const std::optional<long double> number = numberIn(size.text);
        if (!number) return size;
        if (!(*number > 0 && *number <= kLargestSize))
            refuseField(size, "размер должен быть больше 0 и не больше 10 000 мм");
        size.value = static_cast<double>(*number);
        size.given = true;
        size.source = SizeSource::Typed;
        return size;
    }

private:
    const sheet::DesignSheet& sheet_;
};

// A result no tap can have stops the construction with the field's text and the rule it
// breaks.
void require(bool holds, std::string_view symbol, const std::string& text, std::string_view rule) {
    if (holds) return;
    throw base::Refusal("при " + std::string(symbol) + " = " + text + " мм метчик не строится (нужно " +
                        std::string(rule) + ")");
}

// A hand-filled size that cannot be, named by its field's label.
void requireField(bool holds, const FieldSize& size, const std::string& reason) {
    if (!holds) refuseField(size, reason);
}

void requireComplete(const calc::CalculationState& state) {
    switch (state.outcome) {
        case calc::CalculationOutcome::Complete: return;
        case calc::CalculationOutcome::NotRun: throw base::Refusal("«Расчет» еще не выполнялся");
        case calc::CalculationOutcome::Failed: throw base::Refusal("последний «Расчет» завершился ошибкой");
    }
}

// Half the width of a groove of radius radius whose bottom lies at bottom, where it
// meets a surface at height surface (all radii from the axis).
double grooveHalfWidth(double radius, double bottom, double surface) {
    const double depth = surface - bottom;
    if (depth <= 0) return 0;
    if (depth >= radius) return radius;
    return std::sqrt(radius * radius - (radius - depth) * (radius - depth));
}

void readCalculation(TapSizes& t, const sheet::DesignSheet& sheet, const calc::CalculationState& state) {
    for (const sheet::FieldSpec& spec : sheet::allFields())
        t.texts[static_cast<std::size_t>(spec.field)] = sheet.text(spec.field);
    t.nominalDiameter = state.nominalDiameter;
    t.pitch = state.pitch;
    t.d = state.d;
    t.d1 = state.d1;
    t.d2 = state.d2;
    t.endDiameter = state.endDiameter;
    t.leadConeLength = state.leadConeLength;
    t.calibratingLength = state.calibratingLength;
    t.fi = state.fi;
    t.z = state.z;
    t.landWidth = state.landWidth;
    t.coreDiameter = state.coreDiameter;
    t.baseRadius = state.baseRadius;
    t.gamma = state.gamma;
    t.alfa = state.alfa;
    t.ny = state.ny;
    t.leadRelief = state.relief;
    t.staggeredTeeth = sheet.checked();
    // "Расчет" writes r to `Edit31` as a number only for a two-radius flute that has one
    // (a word or nothing otherwise), so the field tells the profile the last calculation
    // took, whatever the flute's list shows since.
    if (const std::optional<long double> r = numberIn(sheet.text(fields::backRadius))) {
        t.profile = FluteProfile::TwoRadius;
        t.backRadius = static_cast<double>(*r);
    }
    t.calibratingRelief = rangeIn(sheet.text(fields::calibratingRelief));
    t.calibratingReliefExtent = sheet.text(fields::calibratingReliefExtent);
    t.backTaper = rangeIn(sheet.text(fields::backTaper));
}

void checkCalculation(const TapSizes& t) {
    const auto text = [&](Field f) { return t.textOf(f); };
    // The state of a file may hold what no "Расчет" leaves: a size so small or so large
    // that the thread's turns (Lр / P) or the picture's coordinates are no longer numbers.
    const auto drawable = [](double size) { return size >= kSmallestSize && size <= kLargestSize; };
    require(drawable(t.nominalDiameter), "D", text(fields::nominalDiameter), "D от 1 мкм до 10 м");
    require(drawable(t.pitch), "P", text(fields::pitch), "P от 1 мкм до 10 м");
    require(drawable(t.d), "d", text(fields::majorDiameter), "d от 1 мкм до 10 м");
    require(drawable(t.leadConeLength), "L1", text(fields::leadConeLength), "L1 от 1 мкм до 10 м");
    require(drawable(t.calibratingLength), "Lk", text(fields::calibratingLength), "Lk от 1 мкм до 10 м");
    require(drawable(t.landWidth), "F", text(fields::landWidth), "F от 1 мкм до 10 м");
    require(t.d2 > t.d1 && t.d2 < t.d, "d2", text(fields::pitchDiameter), "d1 < d2 < d");
    require(t.fi > 0 && t.fi < std::numbers::pi / 2, "fi", text(fields::leadConeAngle), "0 < fi < 90°");
    require(t.d > 0, "d", text(fields::majorDiameter), "d > 0");
    require(t.d1 > 0 && t.d1 < t.d, "d1", text(fields::minorDiameter), "0 < d1 < d");
    require(t.endDiameter > 0, "dт", text(fields::endDiameter), "dт > 0");
    // An end a hair wide (1e-300 from a file) is no end: its diameter's two ends meet once
    // the view is moved on the sheet, and the dimension between them has no direction.
    require(drawable(t.endDiameter), "dт", text(fields::endDiameter), "dт от 1 мкм до 10 м");
    require(t.endDiameter < t.d, "dт", text(fields::endDiameter), "dт < d");
    require(t.leadConeLength > 0, "L1", text(fields::leadConeLength), "L1 > 0");
    require(t.calibratingLength > 0, "Lk", text(fields::calibratingLength), "Lk > 0");
    require(t.coreDiameter > 0 && t.coreDiameter < t.d, "dсер", text(fields::coreDiameter), "0 < dсер < d");
    require(t.landWidth > 0 && t.z * t.landWidth < std::numbers::pi * t.d, "F", text(fields::landWidth),
            "z перьев шириной F по окружности d");
    require(t.baseRadius > 0, "R", text(fields::baseRadius), "R > 0");
    require(std::abs(t.gamma) < 45, "gamma", text(fields::rakeAngle), "|gamma| < 45");
    if (t.backRadius) require(*t.backRadius > 0, "r", text(fields::backRadius), "r > 0");
}

// The closed chain L = Lр + Lx: a length nothing gives follows from the other two, and
// the one that follows (Lx where both are given and the chain closes) is the reference
// size (ГОСТ 2.307). Lx shorter than L - Lр leaves a neck between them: no chain.
void closeTheChain(FieldSize& overall, FieldSize& shank, double cuttingLength) {
    if (!shank.given) {
        shank.value = overall.value - cuttingLength;
        if (overall.known()) {
            shank.source = SizeSource::Derived;
            shank.reference = true;
        }
        return;
    }
    if (!overall.known()) {
        overall.value = cuttingLength + shank.value;
        overall.source = SizeSource::Derived;
        overall.reference = true;
        return;
    }
    // Within the hundredth of a millimetre the drawing shows.
    if (std::abs(overall.value - cuttingLength - shank.value) < 0.005) shank.reference = true;
}

}  // namespace

std::vector<Field> TapSizes::missing() const {
    std::vector<const FieldSize*> sizes{&shankLength, &shankDiameter, &squareLength, &squareSide, &overallLength};
    if (shoulder == Shoulder::Neck) sizes.insert(sizes.end(), {&neckDiameter, &neckRadius, &neckDistance});
    if (shoulder == Shoulder::Undercut) sizes.insert(sizes.end(), {&undercutLength, &undercutDiameter});
    std::vector<Field> out;
    for (const FieldSize* size : sizes)
        if (!size->known()) out.push_back(size->field);
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<ValueRange> rangeIn(const std::string& text) {
    std::string body = text;
    if (const auto ratio = body.find(":100"); ratio != std::string::npos && ratio + 4 == body.size()) body.erase(ratio);
    std::string low = body, high = body;
    for (std::string_view dash : {"..", "-"}) {
        // A leading minus is a sign, not a range's dash.
        const auto at = body.find(dash, 1);
        if (at == std::string::npos) continue;
        low = body.substr(0, at);
        high = body.substr(at + dash.size());
        break;
    }
    const std::optional<long double> a = numberIn(low);
    const std::optional<long double> b = numberIn(high);
    if (!a || !b || !(*a >= 0) || !(*b >= *a) || *b > kLargestSize) return std::nullopt;
    return ValueRange{static_cast<double>(*a), static_cast<double>(*b)};
}

TapSizes tapSizes(const sheet::DesignSheet& sheet, const calc::CalculationState& state, char separator) {
    requireComplete(state);
    TapSizes t;
    t.separator = separator;
    readCalculation(t, sheet, state);
    checkCalculation(t);

    // Proportions of the parts the sheet may leave as texts (docs/drawing.md), where
    // neither the standard body nor the chain gives a size.
    const SizeReader reader(sheet);
    const double Lr = t.cuttingLength();
    // The body's own sizes as typed first: they tell which body the designer transferred.
    t.shankDiameter = reader.read(fields::shankDiameter, "dx", 0.8 * t.d);
    t.squareSide = reader.read(fields::squareSide, "A", 0);
    t.squareLength = reader.read(fields::squareLength, "H", 0.8 * t.d);
    t.shankLength = reader.read(fields::shankLength, "Lx", Lr + 2 * t.d);
    t.overallLength = reader.read(fields::overallLength, "L", Lr + t.shankLength.value);
    const auto typed = [](const FieldSize& size) { return size.given ? std::optional(size.value) : std::nullopt; };
    const std::optional<StandardBody> body =
        standardBodyFor(t.nominalDiameter, t.pitch, Lr,
                        {typed(t.overallLength), typed(t.shankDiameter), typed(t.squareSide), typed(t.squareLength)});
    // A body row prints its diameters always and its lengths only where its source does.
    const auto fromBody = [&](FieldSize& size, auto member, std::string_view fit) {
        if (!body) return;
        const std::optional<long> printed = body->row.*member;
        if (!printed) return;
        // A typed size that is the standard's own (as "Перенести в лист" writes it) keeps
        // its field and is named with the body's standard.
        if (size.given) {
            if (isPrintedSize(size.value, *printed)) {
                size.fit = std::string(fit);
                size.ofStandardBody = true;
                t.bodyStandard = standards::shownName(body->standard);
            }
            return;
        }
        size.value = static_cast<double>(*printed) / 1000;
        size.source = SizeSource::Standard;
        size.fit = std::string(fit);
        size.ofStandardBody = true;
        t.bodyStandard = standards::shownName(body->standard);
    };
    fromBody(t.shankDiameter, &standards::BodyRow::shank, kShankFit);
    // The square's proportion follows the shank as the body gives it.
    if (!t.squareSide.given) t.squareSide.value = 0.8 * t.shankDiameter.value;
    fromBody(t.squareSide, &standards::BodyRow::square, kSquareFit);
    fromBody(t.squareLength, &standards::BodyRow::squareLength, {});
    fromBody(t.overallLength, &standards::BodyRow::overall, kOverallLengthFit);
    closeTheChain(t.overallLength, t.shankLength, Lr);

    const double L = t.overallLength.value;
    if (t.overallLength.given)
        requireField(L > Lr, t.overallLength, "нужно больше Lр = " + shown(Lr, separator) + " мм");
    else requireField(L > Lr, t.shankLength, "метчик короче своей режущей части");
    if (t.shankLength.given && t.overallLength.known() && t.overallLength.source != SizeSource::Derived)
        requireField(t.shankLength.value <= L - Lr, t.shankLength,
                     "хвостовик длиннее L - Lр = " + shown(L - Lr, separator) + " мм");
    requireField(t.squareSide.value < t.shankDiameter.value, t.squareSide.given ? t.squareSide : t.shankDiameter,
                 "квадрат со стороной A = " + shown(t.squareSide.value, separator) +
                     " мм не помещается на хвостовике dx = " + shown(t.shankDiameter.value, separator) + " мм");

    // The report's conditions on the last calculation's d decide which shoulder is there.
    double shankStart = Lr;
    if (t.d >= 7) {
        t.shoulder = Shoulder::Neck;
        t.neckDiameter = reader.read(fields::neckDiameter, "dш", 0.7 * t.shankDiameter.value);
        t.neckRadius = reader.read(fields::neckRadius, "Rш", 0.3 * t.d);
        const double bottom = t.neckDiameter.value / 2;
        requireField(t.neckDiameter.value < std::min(t.d, t.shankDiameter.value), t.neckDiameter,
                     "шейка должна быть тоньше d = " + shown(t.d, separator) +
                         " мм и dx = " + shown(t.shankDiameter.value, separator) + " мм");
        const double reach = grooveHalfWidth(t.neckRadius.value, bottom, t.d / 2);
        t.neckDistance = reader.read(fields::neckDistance, "Lш", Lr + reach);
        // The neck's arc may not cut into the thread: its middle lies at least its reach
        // beyond the cutting part.
        requireField(t.neckDistance.value >= Lr + reach * (1 - 1e-12), t.neckDistance,
                     "шейка врезается в резьбу (нужно Lш не меньше " + shown(Lr + reach, separator) + " мм)");
        shankStart = t.neckDistance.value + grooveHalfWidth(t.neckRadius.value, bottom, t.shankDiameter.value / 2);
    } else if (t.d < 4) {
        t.shoulder = Shoulder::Undercut;
        t.undercutDiameter = reader.read(fields::undercutDiameter, "dв", 0.85 * t.d1);
        t.undercutLength = reader.read(fields::undercutLength, "Lв", 2 * t.undercutDiameter.value);
        // The sheet's own rule, its default text "2*dv", once dв is a number.
        if (!t.undercutLength.given && t.undercutDiameter.given) t.undercutLength.source = SizeSource::Derived;
        requireField(t.undercutDiameter.value < std::min(t.d, t.shankDiameter.value), t.undercutDiameter,
                     "выточка должна быть тоньше d = " + shown(t.d, separator) +
                         " мм и dx = " + shown(t.shankDiameter.value, separator) + " мм");
        shankStart = Lr + t.undercutLength.value;
    }

    // The square sits on the shank, behind the neck or the undercut. A proportion that
    // does not fit is named by the typed size that left no room for it.
    const FieldSize* squareBlame = &t.squareLength;
    for (const FieldSize* typed :
         {&t.squareLength, &t.shankLength, &t.overallLength, &t.neckDistance, &t.undercutLength})
        if (typed->given) {
            squareBlame = typed;
            break;
        }
    const char* before = t.shoulder == Shoulder::Neck       ? "шейкой"
                         : t.shoulder == Shoulder::Undercut ? "выточкой"
                                                            : "резьбой";
    requireField(t.squareLength.value < L - shankStart, *squareBlame,
                 "квадрат H = " + shown(t.squareLength.value, separator) + " мм не помещается между " + before +
                     " (кончается в " + shown(shankStart, separator) +
                     " мм от торца) и концом метчика L = " + shown(L, separator) + " мм");
    return t;
}

}  // namespace veldrin::geometry
