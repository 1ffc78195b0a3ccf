// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged file is noticed: the checksum of version 3, and the state's invariants that
// every version is held to.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/refusal.h"
#include "designfile/contentchecksum.h"
#include "designfile/designformat.h"
#include "tests/designfile/designsnapshot.h"
#include "tests/designfile/randomdesign.h"

namespace veldrin::designfile {
namespace {

using sheet::Field;
using test::snapshotOf;

// The check value that the CRC catalogues give for CRC-32 (as zip and PNG use it).
TEST(ContentChecksum, IsTheCrc32OfZipAndPng) {
    EXPECT_EQ(crc32("123456789"), 0xCBF43926U);
    EXPECT_EQ(crc32(""), 0U);
    EXPECT_EQ(crc32("56789", crc32("1234")), 0xCBF43926U) << "continued over pieces";
    EXPECT_EQ(contentChecksum("a\r\nb\r\n"), crc32("a\nb\n")) << "CR LF counts as LF";
    EXPECT_EQ(endLineFor("123456789"), "end crc32=cbf43926");
    EXPECT_EQ(readEndLine("end crc32=CBF43926")->checksum, 0xCBF43926U);
    EXPECT_EQ(readEndLine("end")->checksum, std::nullopt);
    for (const char* line : {"end crc32=cbf4392", "end crc32=cbf439261", "end crc32=cbf4392g", "end crc32=+bf43926",
                             "endcrc32=cbf43926", "end sha=cbf43926", " end"})
        EXPECT_FALSE(readEndLine(line)) << line;
}

class DamagedDesign : public testing::Test {
protected:
    void SetUp() override {
        std::mt19937_64 random(25);
        test::randomise(sheet_, state_, random);
        state_.outcome = calc::CalculationOutcome::Complete;
        text_ = formatDesign(sheet_, state_);
    }
    // The message of the refusal to read text, or nothing when it was read as the design.
    std::optional<std::string> refusal(const std::string& text, Checksum checksum = Checksum::Verify) {
        sheet::DesignSheet sheet;
        calc::CalculationState state;
        try {
            parseDesign(text, "tap.veldrin", sheet, state, checksum);
        } catch (const base::Refusal& e) {
            return e.what();
        }
        EXPECT_EQ(snapshotOf(sheet, state), snapshotOf(sheet_, state_)) << "read as another design:\n" << text;
        return std::nullopt;
    }

    sheet::DesignSheet sheet_;
    calc::CalculationState state_;
    std::string text_;
};

// Every flipped bit and every changed byte is refused, or (a CR before a line feed, which
// the reading drops) gives back the very same design; none opens as another design.
TEST_F(DamagedDesign, EveryFlipOrChangedByteIsRefusedOrTheSameDesign) {
    std::mt19937_64 random(1000);
    int refused = 0;
    int damaged = 0;
    for (int round = 0; round < 1000; ++round) {
        std::string text = text_;
        const std::size_t at = random() % text.size();
        if (round % 2 == 0) {
            text[at] = static_cast<char>(text[at] ^ (1 << (random() % 8)));
        } else {
            const char before = text[at];
            while (text[at] == before) text[at] = static_cast<char>(random() % 256);
        }
        const std::optional<std::string> message = refusal(text);
        if (!message) continue;
        ++refused;
        if (message->find("файл повреждён") != std::string::npos) ++damaged;
    }
    EXPECT_GT(refused, 990);
    // The few that are refused otherwise changed the format's first line.
    EXPECT_GT(damaged, 950);
}

TEST_F(DamagedDesign, IsRefusedByNameAndOpensAnywayOnlyWhenAskedTo) {
    const std::size_t at = text_.find("\nEdit2=") + 7;
    std::string text = text_;
    text.insert(at, "1");
    EXPECT_EQ(refusal(text), "tap.veldrin: файл повреждён: контрольная сумма не совпадает с содержимым");
    sheet::DesignSheet sheet;
    calc::CalculationState state;
    EXPECT_THROW(parseDesign(text, "tap.veldrin", sheet, state), DamagedFile) << "the window offers to open it anyway";
    parseDesign(text, "tap.veldrin", sheet, state, Checksum::Ignore);
    EXPECT_EQ(sheet.text(Field::Edit2), "1" + sheet_.text(Field::Edit2));

    text = text_;
    text.replace(text.rfind("crc32=") + 6, 1, "x");
    EXPECT_TRUE(refusal(text).value_or("").starts_with("tap.veldrin: файл повреждён: в последней строке «end crc32="));
}

// What other editors do to a file and what a user writing one by hand leaves out.
TEST_F(DamagedDesign, EditorsLineEndsAndAHandWrittenEndLineStillOpen) {
    std::string crlf;
    for (const char c : text_) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(refusal("\xEF\xBB\xBF" + crlf + "\r\n"), std::nullopt);
    const std::string bare = text_.substr(0, text_.rfind("end crc32=")) + "end\n";
    EXPECT_EQ(refusal(bare), std::nullopt);
    EXPECT_EQ(refusal(bare + "\n"), std::nullopt);
}

struct BrokenState {
    const char* name;
    std::string lines;
    std::optional<std::string> message;  // nothing: the file opens
};

// Every version is held to what every "Расчет" leaves; a value no calculation leaves is
// refused by its line before anything can use it.
TEST(StateInvariants, AreCheckedWhenAFileIsRead) {
    const std::string complete = "state.outcome=complete\n";
    const std::string valid = "state.z=3\nstate.cosgamma=1\n";
    const BrokenState cases[] = {
        {"no lands after a calculation", "state.z=0\nstate.cosgamma=1\n" + complete,
         "bad.veldrin, строка 2: значение state.z «0» не оставляет ни один «Расчет»: нужно число перьев 2, 3, 4 или 6"},
        {"no lands before any calculation", "state.z=0\n", std::nullopt},
        {"lands left out", "state.cosgamma=1\n" + complete,
         "bad.veldrin, строка 3: значение state.z «0» не оставляет ни один «Расчет»: нужно число перьев 2, 3, 4 или 6"},
        {"five lands", "state.z=5\nstate.cosgamma=1\n" + complete,
         "bad.veldrin, строка 2: значение state.z «5» не оставляет ни один «Расчет»: нужно число перьев 2, 3, 4 или 6"},
        {"negative neck", valid + "state.Rsh=-0.5\n" + complete,
         "bad.veldrin, строка 4: значение state.Rsh «-0.5» не оставляет ни один «Расчет»: нужно радиус шейки не "
         "меньше 0"},
        {"cosine of 0", "state.z=4\nstate.cosgamma=0\n" + complete,
         "bad.veldrin, строка 3: значение state.cosgamma «0» не оставляет ни один «Расчет»: нужно косинус переднего "
         "угла больше 0 и не больше 1"},
        {"too many passes", valid + "state.passes=181\n" + complete,
         "bad.veldrin, строка 4: значение state.passes «181» не оставляет ни один «Расчет»: нужно число проходов от 0 "
         "до 180"},
        {"relief not in halves", valid + "state.Kr=1.25\n" + complete,
         "bad.veldrin, строка 4: значение state.Kr «1.25» не оставляет ни один «Расчет»: нужно затылование, кратное "
         "0.5"},
        {"a fourth type", "state.type=4\n",
         "bad.veldrin, строка 2: значение state.type «4» не оставляет ни один «Расчет»: нужно место в списке типов "
         "метчика, от 0 до 3"},
        {"a seventh set", "state.set=7\n",
         "bad.veldrin, строка 2: значение state.set «7» не оставляет ни один «Расчет»: нужно место в списке "
         "комплектов, от 0 до 6"},
        {"a negative zero", valid + "state.Rsh=-0\nstate.d=-0\n" + complete, std::nullopt},
        {"a failed calculation keeps what was there", "state.z=0\nstate.passes=-1\nstate.outcome=failed\n",
         std::nullopt},
    };
    // Version 3 with the right checksum too: a file written so, by a faulty program or by
    // hand with the checksum worked out, is not taken on the checksum's word.
    const auto withChecksum = [](const std::string& content) { return content + endLineFor(content) + "\n"; };
    for (const BrokenState& c : cases) {
        for (const std::string& text :
             {"veldrin-design 2\n" + c.lines + "end\n", withChecksum("veldrin-design 3\n" + c.lines)}) {
            sheet::DesignSheet sheet;
            calc::CalculationState state;
            std::optional<std::string> message;
            try {
                parseDesign(text, "bad.veldrin", sheet, state);
            } catch (const base::Refusal& e) {
                message = e.what();
            }
            EXPECT_EQ(message, c.message) << c.name << ":\n" << text;
        }
    }
}

}  // namespace
}  // namespace veldrin::designfile
