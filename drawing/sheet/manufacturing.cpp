// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/sheet/manufacturing.h"

#include <array>

#include "drawing/sheet/placeinset.h"
#include "drawing/sheet/titleblock.h"
#include "sheet/fields.h"

namespace veldrin::drawing {
namespace {

std::string empty() { return std::string(kEmptyPlace); }

// ГОСТ 14034-74 gives the centre hole's form and size by the blank's diameter; its tables
// are in no public copy found, so both are the designer's. The axis of the centre holes
// is the datum of the runout below.
std::string centreHoles() { return "Центровые отверстия " + empty() + " ГОСТ 14034-74; их ось \u2014 база А."; }

// ГОСТ 3449-84 sets the tap's radial runout by class and size; its page with the values
// is in no public copy found. Stated as a line (ГОСТ 2.308 lets a form or position
// tolerance stand in the technical requirements in words).
std::string runout() {
    return "Радиальное биение \u2300d, \u2300d2, \u2300dx относительно А не более " + empty() + " мм.";
}

// ГОСТ 2.309 marks, in words for the surfaces the tap is finished on; the values are in
// ГОСТ 3449-84's page that no public copy shows.
std::string roughness() {
    return "Шероховатость Ra, мкм: профиля " + empty() + ", передних поверхностей " + empty() + ", заборной части " +
           empty() + ", хвостовика " + empty() + ".";
}

std::string hardness() { return "Твердость рабочей части " + empty() + " HRC, хвостовика " + empty() + " HRC."; }

// ГОСТ 3449-84, the marking clause (read at dnaop.com/html/70318_2.html): the thread's
// designation, the tap's accuracy class, its number in the set by risks (one on the
// roughing tap, two on the middle one, none on the finishing one), the working part's
// steel, and LH on a left-hand tap; the program draws right-hand taps only. A roughing or
// middle tap claims no class: no public source gives its limits.
std::string marking(const sheet::DesignSheet& sheet, const calc::CalculationState& state) {
    std::string line = "Маркировать: " + threadDesignation(state);
    const std::string& tapClass = sheet.text(fields::accuracyClass);
    const PlaceInSet place = placeInSet(state);
    if (!isRoughOrMiddle(state) && !tapClass.empty()) line += ", класс " + tapClass;
    if (place == PlaceInSet::Roughing) line += ", одна риска";
    if (place == PlaceInSet::Middle) line += ", две риски";
    const std::string& steel = sheet.text(fields::cuttingMaterial);
    if (!steel.empty()) line += ", " + steel;
    return line + ".";
}

// ГОСТ 30893.1-2002 (ISO 2768-1): the sizes without limits of their own take the general
// tolerances of class m ("средний"), written on the drawing by the standard's designation
// and the class.
constexpr std::string_view kGeneralTolerances = "Общие допуски по ГОСТ 30893.1-m.";

}  // namespace

std::vector<ManufacturingRequirement> manufacturingRequirements(const sheet::DesignSheet& sheet,
                                                                const calc::CalculationState& state) {
    std::vector<ManufacturingRequirement> out{
        {"centres", "Центровые отверстия", centreHoles(), {}},
        {"runout", "Радиальное биение", runout(), {}},
        {"roughness", "Шероховатость", roughness(), {}},
        {"hardness", "Твердость", hardness(), {}},
        {"marking", "Маркировка", marking(sheet, state), {}},
        {"general", "Общие допуски", std::string(kGeneralTolerances), {}},
    };
    const sheet::DesignSheet::DrawingRequirements& worded = sheet.drawingRequirements();
    for (ManufacturingRequirement& r : out) {
        const auto own = worded.find(r.key);
        r.text = own != worded.end() ? own->second : r.proposed;
    }
    return out;
}

}  // namespace veldrin::drawing
