// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stored layout of the main window Form1: every control with its container, place,
// size, caption, font, cursor and tab number, one table per container, read by one loop
// (form1builder.cpp). Places are pixels at 96 pixels per inch, relative to the client
// area of the container.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "qt/fonts.h"
#include "sheet/field.h"
#include "sheet/fieldlabels.h"
#include "ui/geometry.h"

namespace veldrin::ui::form1 {

using sheet::captionOf;
using sheet::Field;
using sheet::secondLineOf;

enum class Cursor : std::uint8_t { Default, Arrow, HandPoint };

inline constexpr std::string_view kCaption = "Велдрин";

// The outer frame as the window opens. The client size is the frame less what the
// platform draws around it, but never below kMinimumClient: the client area of that
// frame on the system the layout was drawn on (4-pixel borders, a 19-pixel caption),
// which holds every control.
inline constexpr Rect kOuterFrame{226, 28, 345, 546};
inline constexpr Size kMinimumClient{337, 519};

// Form1 itself takes the window font; no control does, since each control placed
// directly on the window sets its own.
inline constexpr qt::FontSpec kWindowFont{11, qt::Weight::Bold};
inline constexpr qt::FontSpec kButtonFont{13, qt::Weight::Bold};
inline constexpr qt::FontSpec kHintFont{13, qt::Weight::Regular};
// Everything on the pages, tab and group captions included, inherits the page font.
inline constexpr qt::FontSpec kPageFont{13, qt::Weight::Bold};

enum class WindowControlKind : std::uint8_t { PushButton, Memo, PageControl };

struct WindowControl {
    std::string_view name;
    WindowControlKind kind;
    Rect place;
    int tab;
    Cursor cursor;
    qt::FontSpec font;
    std::string_view caption;
};

// In creation order; the tab numbers give the order of the Tab key.
inline constexpr std::array kWindowControls{
    WindowControl{
        "Button1", WindowControlKind::PushButton, {8, 488, 75, 25}, 0, Cursor::HandPoint, kButtonFont, "Расчет"},
    WindowControl{"Memo1", WindowControlKind::Memo, {8, 440, 321, 41}, 1, Cursor::Arrow, kHintFont, ""},
    WindowControl{"PageControl1", WindowControlKind::PageControl, {8, 0, 321, 441}, 2, Cursor::Default, kPageFont, ""},
    WindowControl{
        "Button3", WindowControlKind::PushButton, {184, 488, 73, 25}, 3, Cursor::HandPoint, kButtonFont, "Инфо"},
    WindowControl{
        "Button2", WindowControlKind::PushButton, {96, 488, 75, 25}, 4, Cursor::Default, kButtonFont, "Печать"},
    // The program's own additions (files, standards, the drawing) open from this one
    // button's menu, so the row of the three buttons above stays as it was.
    WindowControl{
        "ServiceButton", WindowControlKind::PushButton, {264, 488, 65, 25}, 5, Cursor::Default, kButtonFont, "Сервис"},
};

struct TabSheet {
    std::string_view name;
    std::string_view caption;
};

// In the order of their tabs; TabSheet1 is in front at start.
inline constexpr std::array kTabSheets{
    TabSheet{"TabSheet1", "Исх. данные"},        TabSheet{"TabSheet2", "Общая геометрия"},
    TabSheet{"TabSheet3", "Поперечное сечение"}, TabSheet{"TabSheet4", "Хвостовик"},
    TabSheet{"TabSheet5", "Диаметры"},
};

// A label sizes itself to its caption in the font it gets, like the labels the layout was
// drawn with; only its place and height are stored.
inline constexpr int kLabelHeight = 16;

// A field's label takes its caption from the sheet's one table of labels
// (sheet/fieldlabels.h); only a label that names no field ("или") has its own here.
struct LabelPlace {
    std::string_view name;  // empty: no label
    std::string_view caption;
    int left = 0;
    int top = 0;
};

struct FieldPlace {
    std::optional<Field> field;  // empty: the row carries only a label
    Rect place;
    int tab = 0;
};

// One field with the label or labels that name it; where two labels make one caption
// the upper one comes first.
struct Row {
    LabelPlace label;
    LabelPlace lowerLabel;
    FieldPlace field;
};

// CheckBox1 carries its own caption, which ends in a blank.
inline constexpr std::string_view kCheckBox1Caption = captionOf(Field::CheckBox1);

inline constexpr Row kGroupBox1Rows[] = {
    {{"Label1", captionOf(Field::ComboBox1), 88, 24}, {}, {Field::ComboBox1, {128, 16, 153, 24}, 0}},
    {{"Label2", captionOf(Field::ComboBox2), 16, 48}, {}, {Field::ComboBox2, {184, 40, 97, 24}, 2}},
    {{"Label3", captionOf(Field::ComboBox7), 8, 72}, {}, {Field::ComboBox7, {184, 64, 97, 24}, 3}},
    {{"Label4", captionOf(Field::Edit1), 56, 96}, {}, {Field::Edit1, {184, 88, 57, 24}, 1}},
    {{"Label43", captionOf(Field::ComboBox8), 8, 120}, {}, {Field::ComboBox8, {144, 112, 137, 24}, 4}},
    {{"Label33", captionOf(Field::ComboBox9), 8, 144}, {}, {Field::ComboBox9, {144, 136, 137, 24}, 5}},
};
inline constexpr Row kGroupBox2Rows[] = {
    {{"Label5", captionOf(Field::Edit2), 16, 24}, {}, {Field::Edit2, {216, 16, 57, 24}, 0}},
    {{"Label6", captionOf(Field::ComboBox3), 128, 48}, {}, {Field::ComboBox3, {216, 40, 57, 24}, 2}},
    {{"Label7", captionOf(Field::ComboBox4), 16, 72}, {}, {Field::ComboBox4, {160, 64, 113, 24}, 1}},
    {{"Label11", captionOf(Field::ComboBox5), 72, 96}, {}, {Field::ComboBox5, {160, 88, 113, 24}, 3}},
};
inline constexpr Row kGroupBox3Rows[] = {
    {{"Label8", captionOf(Field::ComboBox6), 16, 24}, {}, {Field::ComboBox6, {96, 16, 185, 24}, 0}},
    {{"Label9", captionOf(Field::Edit3), 16, 48}, {}, {Field::Edit3, {232, 40, 49, 24}, 1}},
    {{"Label12", captionOf(Field::Edit4), 16, 72},
     {"Label13", secondLineOf(Field::Edit4), 16, 88},
     {Field::Edit4, {232, 72, 49, 24}, 2}},
};
inline constexpr Row kGroupBox5Rows[] = {
    {{"Label32", captionOf(Field::Edit14), 8, 24}, {}, {Field::Edit14, {216, 16, 65, 24}, 0}},
    {{"Label31", captionOf(Field::Edit15), 8, 49}, {}, {Field::Edit15, {216, 40, 65, 24}, 1}},
    {{"Label27", captionOf(Field::Edit17), 8, 73}, {}, {Field::Edit17, {216, 64, 65, 24}, 2}},
    {{"Label28", captionOf(Field::Edit18), 8, 96}, {}, {Field::Edit18, {216, 88, 65, 24}, 3}},
    {{"Label29", captionOf(Field::Edit19), 8, 121}, {}, {Field::Edit19, {216, 112, 65, 24}, 4}},
    {{"Label34", captionOf(Field::Edit20), 8, 145}, {}, {Field::Edit20, {184, 136, 97, 24}, 5}},
    {{"Label23", captionOf(Field::Edit21), 8, 168}, {}, {Field::Edit21, {216, 160, 65, 24}, 6}},
};
inline constexpr Row kGroupBox8Rows[] = {
    {{"Label10", captionOf(Field::Edit32), 8, 24},
     {"Label46", secondLineOf(Field::Edit32), 8, 40},
     {Field::Edit32, {8, 56, 105, 24}, 0}},
    {{"Label45", "или", 128, 64}, {}, {}},
    {{"Label44", captionOf(Field::Edit33), 8, 88},
     {"Label47", secondLineOf(Field::Edit33), 8, 104},
     {Field::Edit33, {8, 120, 105, 24}, 1}},
};
inline constexpr Row kGroupBox6Rows[] = {
    {{"Label25", captionOf(Field::Edit22), 8, 25}, {}, {Field::Edit22, {160, 16, 65, 24}, 0}},
    {{"Label26", captionOf(Field::Edit23), 8, 49}, {}, {Field::Edit23, {160, 40, 65, 24}, 1}},
    {{"Label24", captionOf(Field::Edit26), 8, 73}, {}, {Field::Edit26, {224, 64, 65, 24}, 2}},
    {{"Label36", captionOf(Field::Edit27), 8, 96}, {}, {Field::Edit27, {224, 88, 65, 24}, 3}},
    {{"Label37", captionOf(Field::Edit28), 8, 120}, {}, {Field::Edit28, {224, 112, 65, 24}, 4}},
    {{"Label38", captionOf(Field::Edit30), 8, 144}, {}, {Field::Edit30, {224, 136, 65, 24}, 7}},
    {{"Label39", captionOf(Field::Edit31), 8, 168},
     {"Label40", secondLineOf(Field::Edit31), 8, 184},
     {Field::Edit31, {208, 176, 81, 24}, 8}},
    {{"Label35", captionOf(Field::Edit29), 8, 208},
     {"Label48", secondLineOf(Field::Edit29), 8, 224},
     {Field::Edit29, {224, 216, 65, 24}, 5}},
    {{}, {}, {Field::CheckBox1, {8, 248, 273, 17}, 6}},
};
inline constexpr Row kGroupBox7Rows[] = {
    {{"Label30", captionOf(Field::Edit24), 8, 25},
     {"Label41", secondLineOf(Field::Edit24), 8, 40},
     {Field::Edit24, {176, 25, 73, 24}, 0}},
    {{"Label42", captionOf(Field::Edit16), 8, 64}, {}, {Field::Edit16, {176, 57, 73, 24}, 2}},
    {{}, {}, {Field::Edit25, {8, 81, 169, 24}, 1}},
};
inline constexpr Row kGroupBox4Rows[] = {
    {{"Label15", captionOf(Field::Edit5), 8, 24}, {}, {Field::Edit5, {192, 16, 65, 24}, 0}},
    {{"Label14", captionOf(Field::Edit6), 8, 48}, {}, {Field::Edit6, {192, 40, 65, 24}, 1}},
    {{"Label18", captionOf(Field::Edit10), 8, 72}, {}, {Field::Edit10, {192, 64, 65, 24}, 2}},
    {{"Label19", captionOf(Field::Edit11), 8, 96}, {}, {Field::Edit11, {192, 88, 65, 24}, 3}},
};
inline constexpr Row kGroupBox13Rows[] = {
    {{"Label17", captionOf(Field::Edit7), 8, 24}, {}, {Field::Edit7, {192, 16, 65, 24}, 2}},
    {{"Label16", captionOf(Field::Edit8), 8, 49}, {}, {Field::Edit8, {192, 41, 65, 24}, 1}},
    {{"Label20", captionOf(Field::Edit9), 8, 73}, {}, {Field::Edit9, {192, 65, 65, 24}, 0}},
};
inline constexpr Row kGroupBox12Rows[] = {
    {{"Label21", captionOf(Field::Edit12), 8, 25}, {}, {Field::Edit12, {128, 17, 65, 24}, 0}},
    {{"Label22", captionOf(Field::Edit13), 8, 49}, {}, {Field::Edit13, {128, 41, 65, 24}, 1}},
};
inline constexpr Row kGroupBox10Rows[] = {
    {{"Label49", captionOf(Field::Edit34), 32, 24}, {}, {Field::Edit34, {208, 16, 65, 24}, 0}},
    {{"Label53", captionOf(Field::Edit35), 8, 48}, {}, {Field::Edit35, {208, 40, 65, 24}, 1}},
    {{"Label52", captionOf(Field::Edit36), 8, 72}, {}, {Field::Edit36, {208, 64, 65, 24}, 2}},
    {{"Label51", captionOf(Field::Edit37), 32, 96}, {}, {Field::Edit37, {208, 88, 65, 24}, 3}},
    {{"Label55", captionOf(Field::Edit38), 8, 120}, {}, {Field::Edit38, {208, 112, 65, 24}, 4}},
    {{"Label54", captionOf(Field::Edit39), 8, 145}, {}, {Field::Edit39, {208, 136, 65, 24}, 5}},
    {{"Label50", captionOf(Field::Edit40), 32, 169}, {}, {Field::Edit40, {208, 160, 65, 24}, 6}},
};
inline constexpr Row kGroupBox9Rows[] = {
    {{"Label56", captionOf(Field::Edit41), 8, 25}, {}, {Field::Edit41, {208, 17, 65, 24}, 0}},
    {{"Label57", captionOf(Field::Edit42), 8, 48},
     {"Label61", secondLineOf(Field::Edit42), 8, 64},
     {Field::Edit42, {208, 49, 65, 24}, 1}},
};
inline constexpr Row kGroupBox11Rows[] = {
    {{"Label58", captionOf(Field::Edit43), 8, 16},
     {"Label59", secondLineOf(Field::Edit43), 8, 32},
     {Field::Edit43, {176, 17, 97, 24}, 0}},
    {{"Label60", captionOf(Field::Edit44), 8, 56}, {}, {Field::Edit44, {176, 49, 97, 24}, 1}},
};

// Every group box stands at left 8 on its page and is 297 pixels wide; an empty caption
// shows a plain frame.
inline constexpr int kGroupLeft = 8;
inline constexpr int kGroupWidth = 297;

struct GroupBox {
    std::string_view name;
    std::string_view page;
    std::string_view caption;
    int top;
    int height;
    int tab;  // among the group boxes of its page
    std::span<const Row> rows;
};

// Page by page, in creation order.
inline constexpr std::array kGroupBoxes{
    GroupBox{"GroupBox1", "TabSheet1", "Метчик", 0, 169, 0, kGroupBox1Rows},
    GroupBox{"GroupBox2", "TabSheet1", "Резьба", 168, 121, 1, kGroupBox2Rows},
    GroupBox{"GroupBox3", "TabSheet1", "Заготовка", 288, 113, 2, kGroupBox3Rows},
    GroupBox{"GroupBox5", "TabSheet2", "", 0, 193, 0, kGroupBox5Rows},
    GroupBox{"GroupBox8", "TabSheet2", "Рекомендуется", 192, 153, 1, kGroupBox8Rows},
    GroupBox{"GroupBox6", "TabSheet3", "", 0, 273, 0, kGroupBox6Rows},
    GroupBox{"GroupBox7", "TabSheet3", "Затылование", 272, 113, 1, kGroupBox7Rows},
    GroupBox{"GroupBox4", "TabSheet4", "", 2, 127, 0, kGroupBox4Rows},
    GroupBox{"GroupBox12", "TabSheet4", "Выточка (при d<4 мм)", 224, 73, 1, kGroupBox12Rows},
    GroupBox{"GroupBox13", "TabSheet4", "Шейка (при d>=7)", 128, 97, 2, kGroupBox13Rows},
    GroupBox{"GroupBox9", "TabSheet5", "Предел. отклонения", 192, 89, 0, kGroupBox9Rows},
    GroupBox{"GroupBox10", "TabSheet5", "Диаметры", 0, 193, 1, kGroupBox10Rows},
    GroupBox{"GroupBox11", "TabSheet5", "", 280, 81, 2, kGroupBox11Rows},
};

// Field settings by kind: result fields and the hint box are read-only with the arrow;
// the lists and the flag show the hand; entry fields keep the platform's text cursor.
struct KindSettings {
    sheet::FieldKind kind;
    bool readOnly;
    Cursor cursor;
};

inline constexpr std::array kKindSettings{
    KindSettings{sheet::FieldKind::Entry, false, Cursor::Default},
    KindSettings{sheet::FieldKind::Result, true, Cursor::Arrow},
    KindSettings{sheet::FieldKind::EditableList, false, Cursor::HandPoint},
    KindSettings{sheet::FieldKind::ChoiceList, false, Cursor::HandPoint},
    KindSettings{sheet::FieldKind::Flag, false, Cursor::HandPoint},
    KindSettings{sheet::FieldKind::HintBox, true, Cursor::Arrow},
};

constexpr const KindSettings& settingsOf(sheet::FieldKind kind) {
    for (const KindSettings& s : kKindSettings)
        if (s.kind == kind) return s;
    return kKindSettings.front();
}

}  // namespace veldrin::ui::form1
