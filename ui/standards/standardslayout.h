// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stored layout of the "Стандарты" window: places in pixels at 96 pixels per inch, in
// the main window's page font.

#include <array>
#include <cstdint>
#include <string_view>

#include "qt/fonts.h"
#include "ui/form1layout.h"
#include "ui/geometry.h"

namespace veldrin::ui::standardswindow {

inline constexpr std::string_view kCaption = "Стандарты";
inline constexpr Size kClient{888, 730};
inline constexpr qt::FontSpec kFont = form1::kPageFont;

enum class Kind : std::uint8_t { Label, Notes, NutList, BodyList, Table, Picture, Button };

struct Control {
    std::string_view name;
    Kind kind;
    Rect place;
    std::string_view text;
};

inline constexpr std::array kControls{
    Control{"ThreadLabel", Kind::Label, {8, 8, 872, 16}, ""},
    Control{"SeriesLabel", Kind::Label, {8, 28, 872, 16}, ""},
    Control{"NutLabel", Kind::Label, {8, 54, 112, 16}, "Поле гайки:"},
    Control{"NutFieldBox", Kind::NutList, {120, 50, 88, 22}, ""},
    Control{"BodyLabel", Kind::Label, {232, 54, 64, 16}, "Корпус:"},
    Control{"BodyBox", Kind::BodyList, {296, 50, 100, 22}, ""},
    Control{"ValuesTable", Kind::Table, {8, 80, 584, 534}, ""},
    Control{"TolerancePicture", Kind::Picture, {600, 80, 280, 534}, ""},
    Control{"NotesBox", Kind::Notes, {8, 620, 872, 72}, ""},
    Control{"TransferButton", Kind::Button, {624, 698, 168, 25}, "Перенести в лист"},
    Control{"CloseButton", Kind::Button, {800, 698, 80, 25}, "Закрыть"},
};

// The table's columns: the value, its text, its unit, its source.
inline constexpr std::array<std::string_view, 4> kColumnTitles{"Величина", "Значение", "Ед.", "Источник"};
inline constexpr std::array<int, 4> kColumnWidths{150, 72, 36, 320};
// Rows of the height the style gives the font; the table holds every row, no scroll bars.
inline constexpr int kRowHeight = 19;
inline constexpr int kHeaderHeight = 20;

}  // namespace veldrin::ui::standardswindow
