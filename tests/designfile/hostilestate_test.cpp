// SPDX-License-Identifier: GPL-3.0-or-later
// Every state value of a saved design set to a hostile number goes through every step that
// reads the state: the report, the standards, the drawing (its sheet, the SVG and the DXF)
// and the model's plan. Each ends in a refusal with a message or in a result without a
// number that is not one; none may crash, which the sanitizer build checks as well.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/refusal.h"
#include "calc/calculation.h"
#include "calc/statevalues.h"
#include "designfile/contentchecksum.h"
#include "designfile/designformat.h"
#include "drawing/export/dxfwriter.h"
#include "drawing/export/svgwriter.h"
#include "drawing/sheet/drawingsheet.h"
#include "drawing/tapdrawing.h"
#include "geometry/tapgeometry.h"
#include "model/solidplan.h"
#include "model/tapsolid.h"
#include "report/reportlines.h"
#include "standards/designstandards.h"

namespace veldrin::designfile {
namespace {

using sheet::Field;

constexpr char kSeparator = ',';
const char* const kHostileValues[] = {"0", "-1", "1e308", "nan", "1e-300", "-0"};

// The file's text with one state line's value replaced, and the checksum made anew, so
// that what is tested is the value and not the damage.
std::string withStateValue(const std::string& file, std::string_view name, std::string_view value) {
    const std::string key = "\nstate." + std::string(name) + "=";
    const std::size_t start = file.find(key) + key.size();
    std::string text = file.substr(0, start) + std::string(value) + file.substr(file.find('\n', start));
    const std::string content = text.substr(0, text.rfind("end crc32="));
    return content + endLineFor(content) + "\n";
}

bool holdsNoNumberThatIsNot(const std::string& text) {
    return text.find("nan") == std::string::npos && text.find("inf") == std::string::npos;
}

// What each step gives for the design: the refusal's message, or "" for a result.
struct Outcomes {
    std::string drawing;
    std::string model;
};

Outcomes runEveryStep(const sheet::DesignSheet& sheet, const calc::CalculationState& state) {
    for (const std::string& line : report::reportLines(sheet, state)) EXPECT_TRUE(holdsNoNumberThatIsNot(line)) << line;
    const standards::DesignStandards standards = standards::lookUpStandards(sheet, kSeparator);
    EXPECT_FALSE(standards::standardsPairs(standards, "", kSeparator).empty());
    Outcomes outcomes;
    try {
        const drawing::TapDrawing tap = drawing::tapDrawing(sheet, state, kSeparator, "17.12.2026");
        const std::string svg = drawing::svgDocument(tap.views(), 1 / tap.scale.factor);
        EXPECT_TRUE(holdsNoNumberThatIsNot(svg));
        EXPECT_TRUE(holdsNoNumberThatIsNot(drawing::svgSheet(drawing::sheetPicture(tap), tap.format)));
        EXPECT_TRUE(holdsNoNumberThatIsNot(drawing::dxfDocument(drawing::cadSheet(tap))));
    } catch (const base::Refusal& e) {
        outcomes.drawing = e.what();
        EXPECT_FALSE(outcomes.drawing.empty());
    }
    try {
        const geometry::TapGeometry tap = geometry::tapGeometry(sheet, state, kSeparator);
        const model::SolidPlan plan = model::solidPlan(tap, model::fluteHelixDegrees(tap.sizes));
        const double volume = model::estimatedVolume(tap, plan);
        EXPECT_TRUE(std::isfinite(volume) && volume > 0) << volume;
    } catch (const base::Refusal& e) {
        outcomes.model = e.what();
        EXPECT_FALSE(outcomes.model.empty());
    }
    return outcomes;
}

TEST(HostileState, EveryValueEndsInARefusalOrACorrectResult) {
    sheet::DesignSheet saved;
    saved.acceptUserText(Field::Edit2, "16");
    saved.acceptUserText(Field::ComboBox3, "2");
    calc::CalculationState savedState;
    calc::calculate(saved, savedState, kSeparator);
    ASSERT_EQ(savedState.outcome, calc::CalculationOutcome::Complete);
    const std::string file = formatDesign(saved, savedState);
    ASSERT_TRUE(runEveryStep(saved, savedState).drawing.empty()) << "the design itself has a drawing";

    int refusedOnReading = 0;
    int refusedLater = 0;
    for (const calc::StateValue& entry : calc::kStateValues) {
        for (const char* value : kHostileValues) {
            SCOPED_TRACE("state." + std::string(entry.name) + "=" + value);
            sheet::DesignSheet sheet;
            calc::CalculationState state;
            try {
                parseDesign(withStateValue(file, entry.name, value), "hostile.veldrin", sheet, state);
            } catch (const base::Refusal& e) {
                EXPECT_NE(std::string(e.what()).find("hostile.veldrin"), std::string::npos) << e.what();
                ++refusedOnReading;
                continue;
            }
            try {
                const Outcomes outcomes = runEveryStep(sheet, state);
                if (!outcomes.drawing.empty() || !outcomes.model.empty()) ++refusedLater;
            } catch (const std::exception& e) {
                ADD_FAILURE() << "neither a refusal nor a result: " << e.what();
            }
        }
    }
    // nan and 1e308 in an integer, -1 in a count, z of 0: refused as soon as they are read.
    EXPECT_GT(refusedOnReading, 26);
    EXPECT_GT(refusedLater, 26) << "0 and -1 as a size leave no tap to draw";
}

}  // namespace
}  // namespace veldrin::designfile
