// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/fieldlabels.h"

#include <gtest/gtest.h>

#include <string>

#include "sheet/fields.h"

namespace veldrin::sheet {
namespace {

struct LabelCase {
    const char* name;
    Field field;
    std::string label;
};

// A message names a field as the window does: one line, both labels of a two-line caption
// in reading order, the check box's caption without its trailing blank, and the control
// name where the window shows the field with no label at all.
TEST(FieldLabels, AMessageNamesAFieldAsTheWindowShowsIt) {
    const LabelCase cases[] = {
        {"one line", fields::neckDistance, "Расст. до шейки Lш, мм"},
        {"two lines joined", fields::minimumChipThickness, "Минимальная толщина среза материала azmin, мм"},
        {"a note under the label", fields::leadRelief, "Реж. части Kр, мм (по арх. спирали)"},
        {"a list's label", fields::pitch, "Шаг  Р, мм"},
        {"the check box's own caption", fields::staggeredTeeth, "Шахматное расп. калибр. зубьев"},
        {"no label on the window", fields::calibratingReliefExtent, "Edit25"},
        {"the hint box", fields::hint, "Memo1"},
    };
    for (const LabelCase& c : cases) EXPECT_EQ(labelOf(c.field), c.label) << c.name;
}

}  // namespace
}  // namespace veldrin::sheet
