// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/pagelayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/fixedwidthmeasurer.h"

namespace veldrin::report {
namespace {

using testsupport::FixedWidthMeasurer;

// Every character 10 pixels wide; text 12 high, so a line moves down 14; the character
// height differs (13) so that an empty line shows which rule moved it.
FixedWidthMeasurer measurer(int pageWidth, int pageHeight) {
    return FixedWidthMeasurer({.characterWidth = 10,
                               .textHeight = 12,
                               .characterHeight = 13,
                               .pageWidth = pageWidth,
                               .pageHeight = pageHeight});
}

struct LayoutCase {
    const char* name;
    int pageWidth;
    int pageHeight;
    std::vector<std::string> lines;
    std::vector<Page> pages;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class PageLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(PageLayout, PlacesTheLinesByTheRules) {
    const LayoutCase& c = GetParam();
    EXPECT_EQ(layOutPages(c.lines, measurer(c.pageWidth, c.pageHeight)), c.pages);
}

// A page 1000 high never breaks; one 100 high breaks once y passes 100 - 2 * 14 = 72,
// that is after the sixth line (y 84).
INSTANTIATE_TEST_SUITE_P(
    Rules, PageLayout,
    testing::Values(
        LayoutCase{
            "lines_move_down_by_text_height_plus_2", 100, 1000, {"abc", "de"}, {Page{{{0, 0, "abc"}, {0, 14, "de"}}}}},
        LayoutCase{"a_line_that_just_fits_is_not_cut", 50, 1000, {"abcde"}, {Page{{{0, 0, "abcde"}}}}},
        LayoutCase{"cut_once_after_the_last_character_that_fits",
                   50,
                   1000,
                   {"abcdefg", "h"},
                   {Page{{{0, 0, "abcde"}, {0, 14, "fg"}, {0, 28, "h"}}}}},
        LayoutCase{"cut_twice", 50, 1000, {"abcdefghijkl"}, {Page{{{0, 0, "abcde"}, {0, 14, "fghij"}, {0, 28, "kl"}}}}},
        LayoutCase{"cut_between_cyrillic_characters", 50, 1000, {"Велдрин"}, {Page{{{0, 0, "Велдр"}, {0, 14, "ин"}}}}},
        LayoutCase{
            "a_character_wider_than_the_page_still_goes_on", 5, 1000, {"ab"}, {Page{{{0, 0, "a"}, {0, 14, "b"}}}}},
        LayoutCase{"an_empty_line_moves_by_the_character_height",
                   100,
                   1000,
                   {"a", "", "b"},
                   {Page{{{0, 0, "a"}, {0, 27, "b"}}}}},
        LayoutCase{"page_break_after_the_line_that_passes_the_limit",
                   100,
                   100,
                   {"1", "2", "3", "4", "5", "6", "7"},
                   {Page{{{0, 0, "1"}, {0, 14, "2"}, {0, 28, "3"}, {0, 42, "4"}, {0, 56, "5"}, {0, 70, "6"}}},
                    Page{{{0, 0, "7"}}}}},
        LayoutCase{"the_test_after_the_last_line_leaves_an_empty_page",
                   100,
                   100,
                   {"1", "2", "3", "4", "5", "6"},
                   {Page{{{0, 0, "1"}, {0, 14, "2"}, {0, 28, "3"}, {0, 42, "4"}, {0, 56, "5"}, {0, 70, "6"}}}, Page{}}},
        LayoutCase{"a_cut_line_goes_on_at_the_top_of_the_next_page",
                   30,
                   100,
                   {"1", "2", "3", "4", "5", "abcdefg"},
                   {Page{{{0, 0, "1"}, {0, 14, "2"}, {0, 28, "3"}, {0, 42, "4"}, {0, 56, "5"}, {0, 70, "abc"}}},
                    Page{{{0, 0, "def"}, {0, 14, "g"}}}}},
        LayoutCase{"no_lines_one_empty_page", 100, 100, {}, {Page{}}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldrin::report
