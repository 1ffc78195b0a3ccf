// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/field.h"

#include <algorithm>

#include "sheet/choices.h"

namespace veldrin::sheet {
namespace {

using K = FieldKind;
using F = Field;

constexpr std::span<const std::string_view> kNoItems{};

// Kind and default text of every field. Defaults that read like formulas ("Lр+Lx",
// "2*dv") are reminders for the designer; nothing evaluates them. The numbers among
// the defaults are written with a decimal comma.
const std::array<FieldSpec, kFieldCount> kFields{{
    {F::Edit1, "Edit1", K::Result, "4", kNoItems},
    {F::Edit2, "Edit2", K::Entry, "16", kNoItems},
    {F::Edit3, "Edit3", K::Entry, "300", kNoItems},
    {F::Edit4, "Edit4", K::Entry, "0,06", kNoItems},
    {F::Edit5, "Edit5", K::Entry, "Lр+X", kNoItems},
    {F::Edit6, "Edit6", K::Entry, "", kNoItems},
    {F::Edit7, "Edit7", K::Entry, "", kNoItems},
    {F::Edit8, "Edit8", K::Entry, "", kNoItems},
    {F::Edit9, "Edit9", K::Entry, "", kNoItems},
    {F::Edit10, "Edit10", K::Entry, "", kNoItems},
    {F::Edit11, "Edit11", K::Entry, "", kNoItems},
    {F::Edit12, "Edit12", K::Entry, "2*dv", kNoItems},
    {F::Edit13, "Edit13", K::Entry, "<d1", kNoItems},
    {F::Edit14, "Edit14", K::Entry, "Lр+Lx", kNoItems},
    {F::Edit15, "Edit15", K::Result, "", kNoItems},
    {F::Edit16, "Edit16", K::Entry, "", kNoItems},
    {F::Edit17, "Edit17", K::Result, "", kNoItems},
    {F::Edit18, "Edit18", K::Result, "", kNoItems},
    {F::Edit19, "Edit19", K::Result, "", kNoItems},
    {F::Edit20, "Edit20", K::Entry, "0,04-0,08:100", kNoItems},
    {F::Edit21, "Edit21", K::Result, "", kNoItems},
    {F::Edit22, "Edit22", K::Result, "", kNoItems},
    {F::Edit23, "Edit23", K::Result, "", kNoItems},
    {F::Edit24, "Edit24", K::Result, "", kNoItems},
    {F::Edit25, "Edit25", K::Result, "", kNoItems},
    {F::Edit26, "Edit26", K::Result, "", kNoItems},
    {F::Edit27, "Edit27", K::Result, "", kNoItems},
    {F::Edit28, "Edit28", K::Result, "", kNoItems},
    {F::Edit29, "Edit29", K::Result, "", kNoItems},
    {F::Edit30, "Edit30", K::Result, "", kNoItems},
    {F::Edit31, "Edit31", K::Result, "", kNoItems},
    {F::Edit32, "Edit32", K::Entry, "0 (по умолч.)", kNoItems},
    {F::Edit33, "Edit33", K::Entry, "0 (по умолч.)", kNoItems},
    {F::Edit34, "Edit34", K::Result, "", kNoItems},
    {F::Edit35, "Edit35", K::Entry, "", kNoItems},
    {F::Edit36, "Edit36", K::Entry, "", kNoItems},
    {F::Edit37, "Edit37", K::Result, "", kNoItems},
    {F::Edit38, "Edit38", K::Entry, "", kNoItems},
    {F::Edit39, "Edit39", K::Entry, "", kNoItems},
    {F::Edit40, "Edit40", K::Result, "", kNoItems},
    {F::Edit41, "Edit41", K::Entry, "", kNoItems},
    {F::Edit42, "Edit42", K::Entry, "", kNoItems},
    {F::Edit43, "Edit43", K::Entry, "esd2-eid2", kNoItems},
    {F::Edit44, "Edit44", K::Entry, "D2max-esd2", kNoItems},
    {F::ComboBox1, "ComboBox1", K::ChoiceList, "", choice::kTapTypes},
    {F::ComboBox2, "ComboBox2", K::EditableList, "Р6М5", choice::kCuttingMaterials},
    {F::ComboBox3, "ComboBox3", K::EditableList, "2,5", choice::kPitches},
    {F::ComboBox4, "ComboBox4", K::ChoiceList, "", choice::kToleranceFields},
    {F::ComboBox5, "ComboBox5", K::ChoiceList, "", choice::kHoleKinds},
    {F::ComboBox6, "ComboBox6", K::ChoiceList, "", choice::kWorkpieceMaterials},
    {F::ComboBox7, "ComboBox7", K::EditableList, "Сталь 45", choice::kShankMaterials},
    {F::ComboBox8, "ComboBox8", K::ChoiceList, "", choice::kSetTypes},
    {F::ComboBox9, "ComboBox9", K::ChoiceList, "", choice::kFluteShapes},
    {F::CheckBox1, "CheckBox1", K::Flag, "", kNoItems},
    {F::Memo1, "Memo1", K::HintBox, "Memo1", kNoItems},
}};

}  // namespace

const std::array<FieldSpec, kFieldCount>& allFields() { return kFields; }

std::optional<Field> fieldNamed(std::string_view name) {
    auto it = std::find_if(kFields.begin(), kFields.end(), [name](const FieldSpec& s) { return s.name == name; });
    if (it == kFields.end()) return std::nullopt;
    return it->field;
}

bool isItemOf(Field f, std::string_view text) {
    auto items = specOf(f).items;
    return std::find(items.begin(), items.end(), text) != items.end();
}

}  // namespace veldrin::sheet
