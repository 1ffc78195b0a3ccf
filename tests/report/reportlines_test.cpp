// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/reportlines.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "sheet/choices.h"

namespace veldrin::report {
namespace {

using sheet::Field;

// One row of labels.txt: the label's bytes and the names of the fields printed after it.
struct FixtureRow {
    std::string label;
    std::vector<std::string> fields;
};

std::vector<FixtureRow> readFixture() {
    std::ifstream in(VELDRIN_LABELS_FIXTURE);
    std::vector<FixtureRow> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t open = line.find('|');
        const std::size_t close = line.rfind('|');
        FixtureRow row{line.substr(open + 1, close - open - 1), {}};
        std::string names = line.substr(close + 1);
        for (std::size_t at = 0; !names.empty() && at != std::string::npos;) {
            const std::size_t comma = names.find(',', at);
            row.fields.push_back(names.substr(at, comma == std::string::npos ? comma : comma - at));
            at = comma == std::string::npos ? comma : comma + 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Every text field holds its own name, so a line shows which field it printed.
sheet::DesignSheet sheetOfNames() {
    sheet::DesignSheet s;
    for (const sheet::FieldSpec& spec : sheet::allFields())
        if (spec.kind != sheet::FieldKind::Flag) s.acceptUserText(spec.field, spec.name);
    return s;
}

TEST(ReportRows, LabelsAreTheFixtureBytesInOrder) {
    const std::vector<FixtureRow> fixture = readFixture();
    ASSERT_EQ(fixture.size(), kReportRowCount);
    for (std::size_t i = 0; i < kReportRowCount; ++i)
        EXPECT_EQ(reportRows()[i].label, fixture[i].label) << "line " << i + 1;
}

// The letters an editor cannot tell apart, spelled out: Cyrillic Р, Л, К, к, б and the
// Latin K of Kр, L of Lр, S of Sв.
TEST(ReportRows, LookAlikeLettersAreTheRightAlphabet) {
    const auto label = [](std::size_t line) { return reportRows()[line - 1].label; };
    EXPECT_EQ(label(12), "     \xD0\xA8\xD0\xB0\xD0\xB3  \xD0\xA0, \xD0\xBC\xD0\xBC:   ");
    EXPECT_NE(label(27).find("\xD0\x9B, "), std::string_view::npos);
    EXPECT_NE(label(41).find(" \xD0\x9A\xD0\xBA, "), std::string_view::npos);
    EXPECT_NE(label(64).find(" \xD0\xB1"
                             "2, "),
              std::string_view::npos);
    EXPECT_NE(label(40).find(" K\xD1\x80, "), std::string_view::npos);
    EXPECT_NE(label(21).find(" L\xD1\x80, "), std::string_view::npos);
    EXPECT_NE(label(17).find(" S\xD0\xB2, "), std::string_view::npos);
}

TEST(ReportLines, EveryLineIsItsLabelFollowedByItsFieldsUnchanged) {
    const std::vector<FixtureRow> fixture = readFixture();
    sheet::DesignSheet s = sheetOfNames();
    s.acceptUserText(Field::ComboBox9, sheet::choice::kTwoRadiusFlute);
    s.acceptUserCheck(true);
    calc::CalculationState neck;
    neck.d = 8;
    calc::CalculationState undercut;
    undercut.d = 3;

    // Between them, the two reports print every row once, in table order.
    const std::vector<std::string> withNeck = reportLines(s, neck);
    const std::vector<std::string> withUndercut = reportLines(s, undercut);
    ASSERT_EQ(withNeck.size(), 62u);
    ASSERT_EQ(withUndercut.size(), 61u);
    std::size_t n = 0, u = 0;
    for (std::size_t i = 0; i < kReportRowCount; ++i) {
        std::string expected = fixture[i].label;
        for (std::size_t k = 0; k < fixture[i].fields.size(); ++k) {
            if (k > 0) expected += "    ";
            expected += s.text(*sheet::fieldNamed(fixture[i].fields[k]));
        }
        const bool undercutRow = i + 1 == 50 || i + 1 == 51;
        const bool neckRow = i + 1 >= 47 && i + 1 <= 49;
        if (!undercutRow) {
            EXPECT_EQ(withNeck[n++], expected) << "line " << i + 1;
        }
        if (!neckRow) {
            EXPECT_EQ(withUndercut[u++], expected) << "line " << i + 1;
        }
    }
}

TEST(ReportLines, EmptyFieldsLeaveTheLabelWithItsBlanks) {
    sheet::DesignSheet s;
    s.acceptUserText(Field::Edit2, "");
    s.acceptUserText(Field::Edit16, "");
    s.acceptUserText(Field::Edit25, "");
    s.acceptUserText(Field::Edit3, " 3,0E2 ");
    const std::vector<std::string> lines = reportLines(s, calc::CalculationState{});
    const auto line = [&](std::string_view label) {
        for (const std::string& l : lines)
            if (l.starts_with(label)) return l;
        return std::string("missing");
    };
    EXPECT_EQ(line("     Наружный диаметр"), "     Наружный диаметр  D, мм:   ");
    EXPECT_EQ(line("     Калибрующей"), "     Калибрующей части Кк, мм:       ");
    EXPECT_EQ(line("     Стружечная"), "     Стружечная канавка:   ");
    EXPECT_EQ(line("     Предел"), "     Предел прочности Sв, МПа:    3,0E2 ");
    EXPECT_EQ(line("     Длина L,"), "     Длина L, мм:   Lр+Lx");
    EXPECT_EQ(line("     Запас"), "     Запас на износ по среднему диаметру delta2, мм:   esd2-eid2");
}

struct ConditionCase {
    const char* name;
    double d;
    std::string_view flute;
    bool staggered;
    std::size_t lineCount;
    bool backRadius, staggeredLine, neck, undercut;
};
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

class ReportConditions : public testing::TestWithParam<ConditionCase> {};

// The neck and undercut rows follow the state's d even when the diameter fields say
// otherwise; the sheet here claims a 10 mm tap throughout.
TEST_P(ReportConditions, PrintExactlyTheRowsWhoseConditionHolds) {
    const ConditionCase& c = GetParam();
    sheet::DesignSheet s;
    s.acceptUserText(Field::Edit2, "10");
    s.acceptUserText(Field::Edit34, "10");
    s.acceptUserText(Field::ComboBox9, c.flute);
    s.acceptUserCheck(c.staggered);
    calc::CalculationState state;
    state.d = c.d;
    const std::vector<std::string> lines = reportLines(s, state);
    EXPECT_EQ(lines.size(), c.lineCount);
    const auto has = [&](std::size_t row) {
        const std::string_view label = reportRows()[row - 1].label;
        for (const std::string& l : lines)
            if (l.starts_with(label)) return true;
        return false;
    };
    EXPECT_EQ(has(36), c.backRadius);
    EXPECT_EQ(has(38), c.staggeredLine);
    for (std::size_t row : {47, 48, 49}) EXPECT_EQ(has(row), c.neck) << row;
    for (std::size_t row : {50, 51}) EXPECT_EQ(has(row), c.undercut) << row;
}

using namespace sheet::choice;
INSTANTIATE_TEST_SUITE_P(
    Table, ReportConditions,
    testing::Values(ConditionCase{"before_any_calculation", 0, "", false, 59, false, false, false, true},
                    ConditionCase{"just_below_4", 3.99, kStraightFlute, false, 59, false, false, false, true},
                    ConditionCase{"exactly_4", 4, kTwoRadiusFlute, false, 58, true, false, false, false},
                    ConditionCase{"just_below_7", 6.99, "", true, 58, false, true, false, false},
                    ConditionCase{"exactly_7", 7, kTwoRadiusFlute, true, 62, true, true, true, false},
                    ConditionCase{"large_straight", 7, kStraightFlute, false, 60, false, false, true, false},
                    ConditionCase{"middle_plain", 5, "", false, 57, false, false, false, false},
                    // Latin x in place of the Cyrillic х is another text, not the two-radius flute.
                    ConditionCase{"lookalike_flute_text", 5, "2x-радиусная", false, 57, false, false, false, false}),
    [](const testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldrin::report
