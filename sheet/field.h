// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 55 named fields of the design sheet and what each one is.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace veldrin::sheet {

// Fields in the order the tool lists them: Edit1..Edit44, ComboBox1..ComboBox9,
// CheckBox1, Memo1. The running numbers say nothing of a field's place on the window.
enum class Field : std::uint8_t {
    Edit1,
    Edit2,
    Edit3,
    Edit4,
    Edit5,
    Edit6,
    Edit7,
    Edit8,
    Edit9,
    Edit10,
    Edit11,
    Edit12,
    Edit13,
    Edit14,
    Edit15,
    Edit16,
    Edit17,
    Edit18,
    Edit19,
    Edit20,
    Edit21,
    Edit22,
    Edit23,
    Edit24,
    Edit25,
    Edit26,
    Edit27,
    Edit28,
    Edit29,
    Edit30,
    Edit31,
    Edit32,
    Edit33,
    Edit34,
    Edit35,
    Edit36,
    Edit37,
    Edit38,
    Edit39,
    Edit40,
    Edit41,
    Edit42,
    Edit43,
    Edit44,
    ComboBox1,
    ComboBox2,
    ComboBox3,
    ComboBox4,
    ComboBox5,
    ComboBox6,
    ComboBox7,
    ComboBox8,
    ComboBox9,
    CheckBox1,
    Memo1,
};

inline constexpr std::size_t kFieldCount = 55;

enum class FieldKind : std::uint8_t {
    Entry,         // single-line edit box the user types into
    Result,        // read-only edit box written by the calculation or an assist
    EditableList,  // combo box the user may pick from or type into
    ChoiceList,    // combo box whose text is empty or exactly one of its items
    Flag,          // the check box
    HintBox,       // the read-only memo
};

struct FieldSpec {
    Field field;
    std::string_view name;
    FieldKind kind;
    std::string_view defaultText;
    std::span<const std::string_view> items;  // the combo box's list, in list order
};

// All 55 fields, indexed by Field.
const std::array<FieldSpec, kFieldCount>& allFields();

inline const FieldSpec& specOf(Field f) { return allFields()[static_cast<std::size_t>(f)]; }
inline std::string_view nameOf(Field f) { return specOf(f).name; }

// The field with this exact control name, if any.
std::optional<Field> fieldNamed(std::string_view name);

// Whether text is one of the field's list items, compared byte for byte.
bool isItemOf(Field f, std::string_view text);

}  // namespace veldrin::sheet
