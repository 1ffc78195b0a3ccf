// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the published standards say about the design on the sheet: the series, the nut's
// limits and the hole before tapping for each field of the chosen tolerance item, the drill,
// the tap's limits for its class, the tap's standard body; and the hand-filled fields they
// fill.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheet/designsheet.h"
#include "standards/metricseries.h"
#include "standards/nutlimits.h"
#include "standards/tapbody.h"
#include "standards/tapdrill.h"
#include "standards/taplimits.h"

namespace veldrin::standards {

struct NutFieldLimits {
    NutField field;
    std::optional<NutLimits> limits;
    std::optional<TapHole> hole;
    // For an item of accuracy class 4 only: the limits of the tap class the makers' tables
    // give for this field.
    std::optional<TapLimits> makersTap;
};

struct DesignStandards {
    // Set when D, P or the class cannot be read: nothing else is then set.
    std::string error;
    // What the standards in use do not give for this design whatever the nut field, and why.
    std::vector<std::string> notes;
    double diameter = 0;
    double pitch = 0;
    int tapClass = 0;
    PitchKind kind = PitchKind::None;
    SeriesStandard listedBy = SeriesStandard::Iso261AndGost8724;
    std::vector<double> pitches;
    std::vector<NutFieldLimits> nuts;
    // The tolerance item the fields come from: ComboBox4's, or with none chosen and class 4
    // the item of class 4, "6H,7H,8H" (assumedItem is then set).
    std::string item;
    bool assumedItem = false;
    // The usual drill of the tap makers' charts for D×P, in micrometres.
    std::optional<long> drill;
    // The tap's limits for classes 1 to 3 (class 4 takes the chosen field's makersTap).
    std::optional<TapLimits> tap;
    // Whether the tolerances may be written at all: a finishing or single tap whose t is known.
    bool tolerancesWritable = false;
    BodyStandard body = BodyStandard::None;
    std::optional<BodyRow> bodyRow;
    // Lр (Edit15) as the last "Расчет" wrote it, when it holds a number.
    std::optional<long double> cuttingLength;
};

// Reads D (Edit2) and P (ComboBox3) with the given separator, the class (Edit1), the
// tolerance item (ComboBox4), the set (ComboBox8) and Lр (Edit15); looks the body up in the
// named standard.
DesignStandards lookUpStandards(const sheet::DesignSheet& sheet, char separator,
                                BodyStandard body = BodyStandard::None);

// The nut field that б2 and the hole use: the one named or, with no name, the item's first
// field that has a hole (the item's first when none has). Absent when the name is not a
// field of the item or the item names none.
const NutFieldLimits* chosenNut(const DesignStandards& result, std::string_view name);

// The tap's limits that go with the chosen nut field: the class's own, or for class 4 the
// makers' class of that field.
const TapLimits* tapFor(const DesignStandards& result, const NutFieldLimits* nut);

// The notes for the chosen nut field: every value left blank is told here, with its reason.
std::vector<std::string> notesFor(const DesignStandards& result, std::string_view nutName, char separator);

// KEY=TEXT pairs in the order the tool prints them; a value the standards do not give is
// the empty text.
std::vector<std::pair<std::string, std::string>> standardsPairs(const DesignStandards& result, std::string_view nutName,
                                                                char separator);

struct FieldWrite {
    sheet::Field field;
    std::string text;
};

// What "Перенести в лист" writes: esd2, eid2, alfa/2, delta2 and б2 where the standards set
// them for the chosen nut field (esd, eid and TP/2 are not in the tables the program has);
// L, dx, A, H and Lx of the chosen body. Nothing of the tolerances when they are not
// writable or the chosen field has no limits at this pitch.
std::vector<FieldWrite> fieldWrites(const DesignStandards& result, std::string_view nutName, char separator);

// The body's part of those writes alone.
std::vector<FieldWrite> bodyWrites(const DesignStandards& result, char separator);

// Whether the tolerances to be written are the makers' class for an item of class 4, which
// the designer must ask for in so many words.
bool writesMakersClass(const DesignStandards& result, std::string_view nutName);

// Why the body's transfer leaves Lx as it is: L is known but Lр is not, as before the
// first "Расчет"; empty otherwise. The drawing takes Lx = L - Lр once "Расчет" has run.
std::string untransferredShankLength(const DesignStandards& result);

// The warning that the body's thread is shorter than Lр; empty when it is not.
std::string bodyWarning(const DesignStandards& result, char separator);

// The fields among the writes that hold the designer's own text: neither the default text,
// nor the empty text, nor the text about to be written.
std::vector<sheet::Field> fieldsHoldingWork(const sheet::DesignSheet& sheet, const std::vector<FieldWrite>& writes);

void applyWrites(sheet::DesignSheet& sheet, const std::vector<FieldWrite>& writes);

// The source named for each kind of value, shown beside it.
inline constexpr std::string_view kSeriesSource = "ISO 261 / ГОСТ 8724, табл. 1";
inline constexpr std::string_view kGostSeriesSource = "ГОСТ 8724-81, табл. 1 (нет в ISO 261)";
inline constexpr std::string_view kNutSource = "ISO 965-1 / ГОСТ 16093; ISO 724";
inline constexpr std::string_view kTapSource = "ISO 2857 / ГОСТ 16925: t = TD2 степени 5";
inline constexpr std::string_view kMakersClassSource = "класс по таблицам изготовителей (DIN EN 22857)";
inline constexpr std::string_view kHalfAngleSource = "ISO 2857, изм. 1, табл. 3";
inline constexpr std::string_view kHoleSource = "ГОСТ 19257-73, табл. 1 и 2";
inline constexpr std::string_view kChartDrillSource = "таблицы сверл изготовителей метчиков (6H)";
inline constexpr std::string_view kMakersTapSource = "таблица изготовителя: Yamawa 2016-17, с. 799";
inline constexpr std::string_view kMajorDiameterSource = "DIN 802-1 (лист изготовителя): D + 0,3t";
inline constexpr std::string_view kFormulaSource = "формулы полей: esd2-eid2, D2max-d2max";
inline constexpr std::string_view kBodySource = "Yamawa 2016-17, с. 123 (типы DIN 371/376/374)";
inline constexpr std::string_view kIso529Source = "ISO 529: Sandvik Coromant; длины: метчик E500M14NO6";
inline constexpr std::string_view kLxSource = "Lx = L - Lр";

}  // namespace veldrin::standards
