// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each field's label as the window shows it: the one table that the window's layout, the
// messages naming a field and the geometry's refusals read, so that a field is called the
// same wherever the user meets it. The report prints its own longer labels (report/), which
// are part of the printed page and never change with these.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "sheet/field.h"

namespace veldrin::sheet {

struct FieldLabel {
    Field field;
    // The label beside the field, or the check box's own caption; empty for a field the
    // window shows with no label (the relief's extent, the hint box).
    std::string_view caption;
    // A second label under the first, where the window needs two lines; empty when none.
    std::string_view secondLine;
};

// Indexed by Field, like allFields(): Edit1..Edit44, ComboBox1..ComboBox9, CheckBox1, Memo1.
// The captions are copied byte for byte from the window (mind "Кк" and "Kр": the first
// letter of the one is Cyrillic, of the other Latin).
inline constexpr std::array<FieldLabel, kFieldCount> kFieldLabels{{
    {Field::Edit1, "Класс точности", ""},
    {Field::Edit2, "Наружный диаметр  D, мм", ""},
    {Field::Edit3, "Предел прочности Sв, МПа", ""},
    {Field::Edit4, "Минимальная толщина", "среза материала azmin, мм"},
    {Field::Edit5, "Длина Lx, мм", ""},
    {Field::Edit6, "Диаметр dx, мм", ""},
    {Field::Edit7, "Диаметр dш, мм", ""},
    {Field::Edit8, "Радиус Rш, мм", ""},
    {Field::Edit9, "Расст. до шейки Lш, мм", ""},
    {Field::Edit10, "Длина квадрата H, мм", ""},
    {Field::Edit11, "Сторона квадрата A, мм", ""},
    {Field::Edit12, "Длина Lв, мм", ""},
    {Field::Edit13, "Диаметр dв, мм", ""},
    {Field::Edit14, "Длина L, мм", ""},
    {Field::Edit15, "Длина реж. части Lр, мм", ""},
    {Field::Edit16, "Калибр. части Кк, мм", ""},
    {Field::Edit17, "Длина забор. конуса L1, мм", ""},
    {Field::Edit18, "Угол забор. конуса fi, град", ""},
    {Field::Edit19, "Длина калибр. части Lk, мм", ""},
    {Field::Edit20, "Обр. конусн. калибр. ч.", ""},
    {Field::Edit21, "Торцевой диаметр dт, мм", ""},
    {Field::Edit22, "Число перьев z", ""},
    {Field::Edit23, "Ширина пера F, мм", ""},
    {Field::Edit24, "Реж. части Kр, мм", "(по арх. спирали)"},
    {Field::Edit25, "", ""},
    {Field::Edit26, "Диаметр сердц. dсер, мм", ""},
    {Field::Edit27, "Передний угол gamma, град", ""},
    {Field::Edit28, "Задний угол alfa, град", ""},
    {Field::Edit29, "Угол нераб. кромки ny, град", "(рекоменд. 80<ny<85)"},
    {Field::Edit30, "Радиус у основания R, мм", ""},
    {Field::Edit31, "Радиус по спинке r, мм", "(для 2х-радиусн. профиля)"},
    {Field::Edit32, "Наклон реж. кромки Л=5..6 град", "(для сквозных отверстий)"},
    {Field::Edit33, "Винтовые канавки w=10..35 град", "(для глухих и сквозных отв.)"},
    {Field::Edit34, "Наружный d, мм", ""},
    {Field::Edit35, "Верхнее отклон. esd, мм", ""},
    {Field::Edit36, "Нижнее отклон. eid, мм", ""},
    {Field::Edit37, "Средний d2, мм", ""},
    {Field::Edit38, "Верхнее отклон. esd2, мм", ""},
    {Field::Edit39, "Нижнее отклон. eid2, мм", ""},
    {Field::Edit40, "Внутренний d1, мм", ""},
    {Field::Edit41, "Шага резьбы TP/2, мм", ""},
    {Field::Edit42, "Половины угла", "профиля alfa/2, мин"},
    {Field::Edit43, "Запас на износ по ср.", "диаметру delta2, мм"},
    {Field::Edit44, "Разбивка б2, мм", ""},
    {Field::ComboBox1, "Тип", ""},
    {Field::ComboBox2, "Материал реж. части", ""},
    {Field::ComboBox3, "Шаг  Р, мм", ""},
    {Field::ComboBox4, "Степень точности", ""},
    {Field::ComboBox5, "Отверстие", ""},
    {Field::ComboBox6, "Материал", ""},
    {Field::ComboBox7, "Материал хвостовика", ""},
    {Field::ComboBox8, "Комплект, шт/тип", ""},
    {Field::ComboBox9, "Струж. канавка", ""},
    {Field::CheckBox1, "Шахматное расп. калибр. зубьев ", ""},
    {Field::Memo1, "", ""},
}};

constexpr const FieldLabel& fieldLabel(Field f) { return kFieldLabels[static_cast<std::size_t>(f)]; }
constexpr std::string_view captionOf(Field f) { return fieldLabel(f).caption; }
constexpr std::string_view secondLineOf(Field f) { return fieldLabel(f).secondLine; }

// The field's label for a message: the caption and its second line as one line, without
// the check box caption's trailing blank, such as "Минимальная толщина среза материала
// azmin, мм"; the control name for a field with no label.
std::string labelOf(Field f);

}  // namespace veldrin::sheet
