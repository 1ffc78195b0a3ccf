// SPDX-License-Identifier: GPL-3.0-or-later
#include "designfile/designformat.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "base/refusal.h"
#include "sheet/choices.h"
#include "tests/designfile/designsnapshot.h"
#include "tests/designfile/randomdesign.h"

namespace veldrin::designfile {
namespace {

using sheet::Field;
using sheet::FieldKind;
using test::randomise;
using test::snapshotOf;

TEST(DesignFormat, RandomDesignsReadBackBitForBit) {
    std::mt19937_64 random(20261217);
    for (int round = 0; round < 300; ++round) {
        sheet::DesignSheet saved;
        calc::CalculationState savedState;
        randomise(saved, savedState, random);
        if (round == 0) savedState.d = -0.0;  // the sign of zero must survive too
        if (round == 1) savedState.fi = std::numeric_limits<double>::denorm_min();
        if (round == 2) savedState.az = std::numeric_limits<double>::max();
        const std::string text = formatDesign(saved, savedState);

        sheet::DesignSheet opened;
        calc::CalculationState openedState;
        parseDesign(text, "x.veldrin", opened, openedState);
        ASSERT_EQ(snapshotOf(opened, openedState), snapshotOf(saved, savedState)) << text;
    }
}

TEST(DesignFormat, WritesTheFormatLineAndOneLinePerFieldInSheetOrder) {
    sheet::DesignSheet sheet;
    sheet.write(Field::Memo1, "a\\b\nc");
    calc::CalculationState state;
    state.d = 0.1;
    state.z = 4;
    const std::string text = formatDesign(sheet, state);
    EXPECT_EQ(text.substr(0, text.find('\n')), "veldrin-design 3");
    EXPECT_NE(text.find("veldrin-design 3\nEdit1=4\nEdit2=16\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nstate.outcome=none\nend crc32="), std::string::npos) << text;
    EXPECT_NE(text.find("\nCheckBox1=0\nMemo1=a\\\\b\\nc\nstate.Sv=0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nstate.z=4\n"), std::string::npos);
    EXPECT_NE(text.find("\nstate.d=0.1\n"), std::string::npos);
}

TEST(DesignFormat, AShortHandWrittenFileFillsTheRestWithDefaultsAndTheStartState) {
    sheet::DesignSheet sheet;
    sheet.write(Field::Edit3, "typed before");
    calc::CalculationState state;
    state.d = 12;
    state.outcome = calc::CalculationOutcome::Complete;
    const std::string text =
        "veldrin-design 1\r\nEdit2=12\r\nComboBox3=1,75\r\nComboBox6=" + std::string(sheet::choice::kAlloySteel) +
        "\r\n";
    parseDesign(text, "short.veldrin", sheet, state);

    sheet::DesignSheet expected;
    expected.write(Field::Edit2, "12");
    expected.write(Field::ComboBox3, "1,75");
    expected.write(Field::ComboBox6, sheet::choice::kAlloySteel);
    EXPECT_EQ(snapshotOf(sheet, state), snapshotOf(expected, calc::CalculationState{}));
}

// Other editors add a byte-order mark at the start or a blank line at the end; a version-1
// file, which has no end line, still opens.
TEST(DesignFormat, WhatOtherEditorsAddIsReadPastAndVersionOneStillOpens) {
    sheet::DesignSheet expected;
    expected.write(Field::Edit2, "12");
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"byte-order mark", "\xEF\xBB\xBFveldrin-design 2\nEdit2=12\nend\n"},
        {"blank line at the end", "veldrin-design 2\nEdit2=12\nend\n\n"},
        {"blank CR LF lines at the end", "veldrin-design 2\r\nEdit2=12\r\nend\r\n\r\n\r\n"},
        {"end line without its line break", "veldrin-design 2\nEdit2=12\nend"},
        {"version 1", "veldrin-design 1\nEdit2=12\n"},
        {"version 1 with a blank line at the end", "\xEF\xBB\xBFveldrin-design 1\nEdit2=12\n\n"},
    };
    for (const auto& c : cases) {
        sheet::DesignSheet sheet;
        calc::CalculationState state;
        parseDesign(c.text, "other.veldrin", sheet, state);
        EXPECT_EQ(snapshotOf(sheet, state), snapshotOf(expected, calc::CalculationState{})) << c.name;
    }
}

// A file cut at any byte, as by a crash or a reader that comes during an in-place write,
// is refused or is the very same design: never another design without a word.
TEST(DesignFormat, AFileCutAtAnyByteIsRefusedOrTheSameDesign) {
    sheet::DesignSheet sheet;
    calc::CalculationState state;
    std::mt19937_64 random(11);
    randomise(sheet, state, random);
    const std::string text = formatDesign(sheet, state);
    const auto whole = snapshotOf(sheet, state);
    std::size_t refused = 0;
    for (std::size_t length = 0; length < text.size(); ++length) {
        sheet::DesignSheet opened;
        calc::CalculationState openedState;
        try {
            parseDesign(std::string_view(text).substr(0, length), "cut.veldrin", opened, openedState);
            EXPECT_EQ(snapshotOf(opened, openedState), whole) << "cut at " << length;
        } catch (const base::Refusal&) {
            ++refused;
        }
    }
    // All but the cut of the last line break, and the cut before the checksum, which leaves
    // the whole design under a bare end line as a hand-written file has it.
    EXPECT_EQ(refused, text.size() - 2);
}

TEST(DesignFormat, DrawingNotesOnlyWhenThereAreAny) {
    sheet::DesignSheet sheet;
    calc::CalculationState state;
    EXPECT_EQ(formatDesign(sheet, state).find("drawing.notes"), std::string::npos)
        << "a design without notes stays readable by a program that knows no notes";
    sheet.setDrawingNotes("Маркировать: M16\u00D72,5\nHRC по ТУ\\1");
    const std::string text = formatDesign(sheet, state);
    EXPECT_NE(text.find("\ndrawing.notes=Маркировать: M16\u00D72,5\\nHRC по ТУ\\\\1\n"), std::string::npos) << text;
    sheet::DesignSheet opened;
    parseDesign(text, "notes.veldrin", opened, state);
    EXPECT_EQ(opened.drawingNotes(), sheet.drawingNotes());
}

// The designer's wording of the drawing's manufacturing requirements, one name each, read
// back as written; a design that opens replaces the wording the sheet held before.
TEST(DesignFormat, DrawingRequirementsByTheirKeys) {
    sheet::DesignSheet sheet;
    calc::CalculationState state;
    sheet.setDrawingRequirement("hardness", "Твердость 63...66 HRC\nпо ТУ");
    sheet.setDrawingRequirement("marking", "Маркировать: M16");
    const std::string text = formatDesign(sheet, state);
    EXPECT_NE(text.find("\ndrawing.requirement.hardness=Твердость 63...66 HRC\\nпо ТУ\n"), std::string::npos) << text;
    sheet::DesignSheet opened;
    opened.setDrawingRequirement("runout", "не более 0,02 мм");
    parseDesign(text, "requirements.veldrin", opened, state);
    EXPECT_EQ(opened.drawingRequirements(), sheet.drawingRequirements());
    for (const char* bad : {"drawing.requirement.Hard=x\n", "drawing.requirement.=x\n",
                            "drawing.requirement.marking=a\ndrawing.requirement.marking=b\n"}) {
        sheet::DesignSheet untouched;
        EXPECT_THROW(parseDesign(std::string("veldrin-design 1\n") + bad, "bad.veldrin", untouched, state),
                     base::Refusal)
            << bad;
    }
}

// Files written before the state kept the type and the set of the last "Расчет".
TEST(DesignFormat, AnOlderFileTakesTheCalculatedTypeAndSetFromItsChoices) {
    const std::string choices = "veldrin-design 1\nComboBox1=" + std::string(sheet::choice::kMachineTap) +
                                "\nComboBox8=" + std::string(sheet::choice::kSetOfTwoRoughing) + "\n";
    sheet::DesignSheet sheet;
    calc::CalculationState state;
    parseDesign(choices, "old.veldrin", sheet, state);
    EXPECT_EQ(state.tapTypeItem, 2);
    EXPECT_EQ(state.setItem, 2);
    parseDesign(choices + "state.type=3\nstate.set=0\n", "new.veldrin", sheet, state);
    EXPECT_EQ(state.tapTypeItem, 3) << "a file that keeps them is read as it says";
    EXPECT_EQ(state.setItem, 0);
}

struct BadFile {
    const char* name;
    std::string text;
    std::string message;
};

void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class BadFiles : public testing::TestWithParam<BadFile> {};

TEST_P(BadFiles, LeaveTheSheetAndTheStateAsTheyWereAndNameTheLine) {
    sheet::DesignSheet sheet;
    calc::CalculationState state;
    std::mt19937_64 random(7);
    randomise(sheet, state, random);
    const auto before = snapshotOf(sheet, state);
    try {
        parseDesign(GetParam().text, "bad.veldrin", sheet, state);
        FAIL() << "read without an error";
    } catch (const base::Refusal& e) {
        EXPECT_EQ(e.what(), GetParam().message);
    }
    EXPECT_EQ(snapshotOf(sheet, state), before);
}

const std::string kHead = "veldrin-design 1\n";

INSTANTIATE_TEST_SUITE_P(
    DesignFormat, BadFiles,
    testing::Values(
        BadFile{"Empty", "", "bad.veldrin, строка 1: это не файл проекта Велдрина"},
        BadFile{"UnknownFormat", "Edit2=10\n", "bad.veldrin, строка 1: это не файл проекта Велдрина"},
        BadFile{"NewerVersion", "veldrin-design 4\nEdit2=10\nend\n",
                "bad.veldrin, строка 1: версия формата «4» не поддерживается, только от 1 до 3"},
        BadFile{"VersionNotANumber", "veldrin-design 1.0\n",
                "bad.veldrin, строка 1: версия формата «1.0» не поддерживается, только от 1 до 3"},
        BadFile{"VersionTwoWithoutEndLine", "veldrin-design 2\nEdit2=10\nstate.d=10\n",
                "bad.veldrin: файл неполный, в нём нет последней строки «end»: вероятно, он обрезан или ещё "
                "записывается"},
        BadFile{"VersionTwoCutInTheEndLine", "veldrin-design 2\nEdit2=10\nen",
                "bad.veldrin, строка 3: нет знака «=» между именем и текстом"},
        BadFile{"TextAfterTheEndLine", "veldrin-design 2\nEdit2=10\nend\nEdit3=1\n",
                "bad.veldrin, строка 4: текст после последней строки «end»"},
        BadFile{"EndLineInVersionOne", kHead + "end\n", "bad.veldrin, строка 2: нет знака «=» между именем и текстом"},
        BadFile{"CarriageReturnsOnly", "veldrin-design 2\rEdit2=" + std::string(100000, '7') + "\rend\r",
                "bad.veldrin: строки разделены одним знаком CR; нужны концы строк LF или CR LF"},
        BadFile{"HugeValueIsQuotedShort",
                kHead + "state.d=" + std::string(40, '1') + "x" + std::string(900000, '2') + "\n",
                "bad.veldrin, строка 2: значение state.d «1111111111111111111111111111111111111111…"
                "2222222222222222222» не конечное число"},
        BadFile{"UnknownField", kHead + "Edit2=10\nEdit45=1\n", "bad.veldrin, строка 3: неизвестное имя «Edit45»"},
        BadFile{"UnknownStateValue", kHead + "state.x=1\n", "bad.veldrin, строка 2: неизвестное имя «state.x»"},
        BadFile{"DuplicateField", kHead + "Edit2=10\nEdit3=\nEdit2=12\n",
                "bad.veldrin, строка 4: имя «Edit2» уже было в строке 2"},
        BadFile{"DuplicateStateValue", kHead + "state.d=1\nstate.d=1\n",
                "bad.veldrin, строка 3: имя «state.d» уже было в строке 2"},
        BadFile{"LineWithoutEquals", kHead + "Edit2=10\nEdit3\n",
                "bad.veldrin, строка 3: нет знака «=» между именем и текстом"},
        BadFile{"BlankLine", kHead + "\nEdit2=10\n", "bad.veldrin, строка 2: нет знака «=» между именем и текстом"},
        BadFile{"ChoiceNotAnItem", kHead + "ComboBox5=глухое \n",
                "bad.veldrin, строка 2: «глухое » нет в списке ComboBox5"},
        // ComboBox7 may be typed into and takes any text; a Cyrillic Н in place of the
        // Latin H makes a text that is not one of ComboBox4's items.
        BadFile{"ChoiceWithLookAlikeLetter",
                kHead + "ComboBox1=машинный\nComboBox7=Сталь 40\xD0\xA5\n" + "ComboBox4=5G,5H6H,6\xD0\x9D\n",
                "bad.veldrin, строка 4: «5G,5H6H,6Н» нет в списке ComboBox4"},
        BadFile{"FlagNotZeroOrOne", kHead + "CheckBox1=да\n", "bad.veldrin, строка 2: CheckBox1 бывает только 0 или 1"},
        BadFile{"InvalidUtf8", kHead + "Edit2=10\nEdit3=\xD0\n", "bad.veldrin, строка 3: текст не в кодировке UTF-8"},
        BadFile{"OverlongUtf8", kHead + "Edit3=\xC0\xAF\n", "bad.veldrin, строка 2: текст не в кодировке UTF-8"},
        BadFile{"Utf16Surrogate", kHead + "Edit3=\xED\xA0\x80\n", "bad.veldrin, строка 2: текст не в кодировке UTF-8"},
        BadFile{"UnknownEscape", kHead + "Memo1=a\\tb\n",
                "bad.veldrin, строка 2: неверная escape-последовательность в «a\\tb» (допустимы \\n, \\r, \\\\)"},
        BadFile{"BackslashLast", kHead + "Memo1=a\\\n",
                "bad.veldrin, строка 2: неверная escape-последовательность в «a\\» (допустимы \\n, \\r, \\\\)"},
        BadFile{"StateInfinite", kHead + "state.d=inf\n",
                "bad.veldrin, строка 2: значение state.d «inf» не конечное число"},
        BadFile{"StateNaN", kHead + "state.fi=nan\n",
                "bad.veldrin, строка 2: значение state.fi «nan» не конечное число"},
        BadFile{"StateOverflow", kHead + "state.R=1e400\n",
                "bad.veldrin, строка 2: значение state.R «1e400» не конечное число"},
        BadFile{"StateHex", kHead + "state.P=0x1p1\n",
                "bad.veldrin, строка 2: значение state.P «0x1p1» не конечное число"},
        BadFile{"StateTrailingText", kHead + "state.P=2,5\n",
                "bad.veldrin, строка 2: значение state.P «2,5» не конечное число"},
        BadFile{"StateEmpty", kHead + "state.az=\n", "bad.veldrin, строка 2: значение state.az «» не конечное число"},
        BadFile{"StateLandsOutOfRange", kHead + "state.z=256\n",
                "bad.veldrin, строка 2: значение state.z «256» не целое число от 0 до 255"},
        BadFile{"StatePassesNotInteger", kHead + "state.passes=2.5\n",
                "bad.veldrin, строка 2: значение state.passes «2.5» не целое число от -2147483648 до 2147483647"},
        BadFile{"UnknownOutcome", kHead + "state.outcome=done\n",
                "bad.veldrin, строка 2: значение state.outcome «done» не none, failed или complete"},
        BadFile{"OutcomeTwice", kHead + "state.outcome=complete\nstate.outcome=complete\n",
                "bad.veldrin, строка 3: имя «state.outcome» уже было в строке 2"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldrin::designfile
