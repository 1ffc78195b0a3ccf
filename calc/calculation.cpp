// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculation.h"

#include <algorithm>
#include <string>

#include "calc/arithmetic.h"
#include "calc/numbertext.h"
#include "calc/ruletables.h"
#include "sheet/choices.h"
#include "sheet/fields.h"

namespace veldrin::calc {
namespace {

using sheet::Field;

class Calculation {
public:
    Calculation(sheet::DesignSheet& sheet, CalculationState& state, char separator)
        : sheet_(sheet), s_(state), separator_(separator) {}

    // The steps' order is part of the command's behaviour: it decides which fields a
    // failure leaves written and which bad text is reported first (Sв, P, D, azmin).
    void run() {
        // Failed until the last step is done, whichever step raises.
        s_.outcome = CalculationOutcome::Failed;
        sheet_.write(fields::hint, "");
        // No step writes ComboBox6, so the reference stays valid.
        const std::string& material = sheet_.text(fields::workpieceMaterial);
        s_.strength = read(fields::tensileStrength);
        const RakeRelief angles = rakeAndRelief(material, s_.strength);
        s_.gamma = storeDouble(angles.gamma);
        s_.alfa = storeDouble(angles.alfa);
        s_.pitch = read(fields::pitch);
        s_.nominalDiameter = read(fields::nominalDiameter);
        computeLands(material);
        computeNeck();
        computeDiameters();
        computeBaseRadius();
        computeFluteProfile();
        computeLengths();
        computeLeadCone();
        computeRelief();
        writeResults();
        s_.outcome = CalculationOutcome::Complete;
    }

private:
    double read(Field f) { return storeDouble(textToNumber(sheet_.text(f), separator_)); }
    std::string text(long double v) const { return numberToText(v, separator_); }
    std::string hundredths(long double v) const { return text(roundToStep(v, 100)); }

    void computeLands(const std::string& material) {
        const double D = s_.nominalDiameter;
        const Lands row = lands(D);
        s_.z = row.z;
        s_.coreDiameter = storeDouble(row.coreFactor * D);
        s_.landWidth = storeDouble(row.landFactor * D);
        const SoftMaterialRule soft = softMaterialRule(material, D);
        if (soft.zOverride) s_.z = *soft.zOverride;
        sheet_.setChecked(soft.staggeredTeeth);
    }

    void computeNeck() {
        const std::optional<long double> radius = neckRadius(s_.nominalDiameter);
        s_.neckRadius = storeDouble(radius.value_or(0));
        sheet_.write(fields::neckRadius, radius ? text(s_.neckRadius) : "");
    }

    // d1 is not offset by the set type; the nominal D drives it, the offset only d and d2.
    void computeDiameters() {
        const long double D = s_.nominalDiameter;
        const long double P = s_.pitch;
        s_.d1 = storeDouble(D - 1.0825L * P);
        s_.d2 = storeDouble(D - 0.6495L * P);
        const SetOffset offset = setOffset(sheet_.text(fields::setType));
        s_.d = storeDouble(D - offset.outer * P);
        s_.d2 = storeDouble(s_.d2 - offset.pitch * P);
    }

    // R = (d - dсер)/2 - 0.75 (d - d1) / cos^4 gamma, the power as four factors.
    void computeBaseRadius() {
        s_.cosGamma = storeDouble(cosine(radians(s_.gamma)));
        const long double c = s_.cosGamma;
        const long double d = s_.d;
        s_.baseRadius = storeDouble((d - s_.coreDiameter) / 2 - divide(0.75L * (d - s_.d1), c * c * c * c));
    }

    void computeFluteProfile() {
        const FluteProfile profile = fluteProfile(sheet_.text(fields::fluteShape), s_.z);
        s_.ny = storeDouble(profile.ny);
        if (profile.backFactor) {
            s_.backRadius = storeDouble(*profile.backFactor * s_.d);
            sheet_.write(fields::backRadius, text(s_.backRadius));
        } else {
            sheet_.write(fields::backRadius, profile.backText);
        }
    }

    void computeLengths() {
        s_.tapTypeItem = sheet::choice::itemNumber(sheet::choice::kTapTypes, sheet_.text(fields::tapType));
        s_.setItem = sheet::choice::itemNumber(sheet::choice::kSetTypes, sheet_.text(fields::setType));
        const std::string& holeKind = sheet_.text(fields::holeKind);
        s_.calibratingLength = storeDouble(calibratingFactor(holeKind) * s_.pitch);
        s_.leadConeLength = storeDouble(
            leadConeFactor(holeKind, sheet_.text(fields::tapType), sheet_.text(fields::setType)) * s_.pitch);
    }

    long double chipThickness() const { return sine(s_.fi) * (static_cast<long double>(s_.pitch) / s_.z); }

    // Turns the lead cone in 2-degree steps until the chip thickness per land reaches
    // azmin, starting from the cone through the end diameter d1 - 0.3.
    void computeLeadCone() {
        s_.endDiameter = storeDouble(s_.d1 - 0.3L);
        const long double L1 = s_.leadConeLength;
        s_.fi = storeDouble(arcTangent(divide(s_.d - static_cast<long double>(s_.endDiameter), 2 * L1)));
        s_.az = storeDouble(chipThickness());
        s_.azmin = read(fields::minimumChipThickness);
        s_.passes = 0;
        double largestAz = s_.az;
        while (s_.az < s_.azmin) {
            if (s_.passes == kMaxLeadConePasses) throwUnreachable(largestAz);
            s_.fi = storeDouble(s_.fi + 2 * kPi / 180);
            s_.az = storeDouble(chipThickness());
            largestAz = std::max(largestAz, s_.az);
            ++s_.passes;
        }
        s_.endDiameter = storeDouble(s_.d - 2 * L1 * tangent(s_.fi));
    }

    [[noreturn]] void throwUnreachable(double largestAz) const {
        // Thousandths for the message; a value too large for that rounding has no
        // thousandths a double could hold, so it is shown as it is.
        const long double scaled = static_cast<long double>(largestAz) * 1000;
        const long double shown = scaled > -0x1p63L && scaled < 0x1p63L ? roundToStep(largestAz, 1000) : largestAz;
        throw UnreachableChipThickness("azmin = " + text(s_.azmin) +
                                       " мм не достигается: наибольшая толщина среза на перо az = " + text(shown) +
                                       " мм");
    }

    // Kр along the Archimedean spiral, rounded to halves; alfa recomputed from it.
    void computeRelief() {
        const long double d = s_.d;
        s_.relief = storeDouble(tangent(radians(s_.alfa)) * kPi * d / s_.z);
        s_.relief = storeDouble(roundToStep(s_.relief, 2));
        s_.alfa = storeDouble(degrees(arcTangent(divide(s_.z * static_cast<long double>(s_.relief), kPi * d))));
        sheet_.write(fields::leadRelief, text(s_.relief));
        sheet_.write(fields::calibratingRelief, s_.d >= 10 ? "0,01..0,02" : "");
        if (s_.d < 10) sheet_.write(fields::calibratingReliefExtent, "");
        else if (sheet_.text(fields::tapType) == sheet::choice::kNutTap)
            sheet_.write(fields::calibratingReliefExtent, "на 2/3 ширину зуба");
        else sheet_.write(fields::calibratingReliefExtent, "на всю ширину зуба");
    }

    void writeResults() {
        sheet_.write(fields::cuttingLength, text(static_cast<long double>(s_.leadConeLength) + s_.calibratingLength));
        sheet_.write(fields::leadConeLength, text(s_.leadConeLength));
        sheet_.write(fields::leadConeAngle, hundredths(degrees(s_.fi)));
        sheet_.write(fields::calibratingLength, text(s_.calibratingLength));
        sheet_.write(fields::endDiameter, hundredths(s_.endDiameter));
        sheet_.write(fields::landCount, text(s_.z));
        sheet_.write(fields::landWidth, text(s_.landWidth));
        sheet_.write(fields::coreDiameter, text(s_.coreDiameter));
        sheet_.write(fields::rakeAngle, text(s_.gamma));
        sheet_.write(fields::clearanceAngle, hundredths(s_.alfa));
        sheet_.write(fields::baseRadius, hundredths(s_.baseRadius));
        sheet_.write(fields::heelAngle, "до " + text(s_.ny));
        sheet_.write(fields::majorDiameter, text(s_.d));
        sheet_.write(fields::pitchDiameter, text(s_.d2));
        sheet_.write(fields::minorDiameter, text(s_.d1));
    }

    sheet::DesignSheet& sheet_;
    CalculationState& s_;
    char separator_;
};

}  // namespace

void calculate(sheet::DesignSheet& sheet, CalculationState& state, char separator) {
    Calculation(sheet, state, separator).run();
}

}  // namespace veldrin::calc
