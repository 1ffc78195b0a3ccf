// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/workedexamples.h"

#include <cstdio>
#include <cstdlib>

#include "sheet/choices.h"

namespace veldrin::testsupport {

using sheet::Field;
namespace choice = sheet::choice;

const std::vector<WorkedExample>& workedExamples() {
    static const std::vector<WorkedExample> examples{
        {"A_defaults",
         {},
         {{Field::Memo1, ""},      {Field::Edit8, "6"},           {Field::Edit31, ""},
          {Field::Edit24, "2"},    {Field::Edit16, "0,01..0,02"}, {Field::Edit25, "на всю ширину зуба"},
          {Field::Edit15, "35"},   {Field::Edit17, "5"},          {Field::Edit18, "16,73"},
          {Field::Edit19, "30"},   {Field::Edit21, "12,99"},      {Field::Edit22, "3"},
          {Field::Edit23, "4,8"},  {Field::Edit26, "6"},          {Field::Edit27, "7"},
          {Field::Edit28, "6,81"}, {Field::Edit30, "2,91"},       {Field::Edit29, "до 69"},
          {Field::Edit34, "16"},   {Field::Edit37, "14,37625"},   {Field::Edit40, "13,29375"}},
         16,
         0},
        {"B_carbon_steel_two_radius",
         {{Field::ComboBox6, std::string(choice::kCarbonSteel)},
          {Field::ComboBox8, std::string(choice::kSetOfTwoRoughing)},
          {Field::ComboBox9, std::string(choice::kTwoRadiusFlute)},
          {Field::ComboBox1, std::string(choice::kMachineTap)}},
         {{Field::Memo1, ""},        {Field::Edit8, "6"},           {Field::Edit31, "11,616"},
          {Field::Edit24, "3"},      {Field::Edit16, "0,01..0,02"}, {Field::Edit25, "на всю ширину зуба"},
          {Field::Edit15, "45"},     {Field::Edit17, "15"},         {Field::Edit18, "6,06"},
          {Field::Edit19, "30"},     {Field::Edit21, "11,94"},      {Field::Edit22, "3"},
          {Field::Edit23, "4,8"},    {Field::Edit26, "6"},          {Field::Edit27, "13,5"},
          {Field::Edit28, "10,73"},  {Field::Edit30, "3,03"},       {Field::Edit29, "до 84"},
          {Field::Edit34, "15,125"}, {Field::Edit37, "14,03875"},   {Field::Edit40, "13,29375"}},
         15.125,
         1},
        {"C_single_tap_azmin_007",
         {{Field::Edit4, "0,07"}, {Field::ComboBox8, std::string(choice::kSingleTap)}},
         {{Field::Memo1, ""},      {Field::Edit8, "6"},           {Field::Edit31, ""},
          {Field::Edit24, "2"},    {Field::Edit16, "0,01..0,02"}, {Field::Edit25, "на всю ширину зуба"},
          {Field::Edit15, "50"},   {Field::Edit17, "20"},         {Field::Edit18, "6,3"},
          {Field::Edit19, "30"},   {Field::Edit21, "11,59"},      {Field::Edit22, "3"},
          {Field::Edit23, "4,8"},  {Field::Edit26, "6"},          {Field::Edit27, "7"},
          {Field::Edit28, "6,81"}, {Field::Edit30, "2,91"},       {Field::Edit29, "до 69"},
          {Field::Edit34, "16"},   {Field::Edit37, "14,37625"},   {Field::Edit40, "13,29375"}},
         16,
         1},
        {"D_rough_tap_of_three",
         {{Field::Edit2, "10"}, {Field::ComboBox3, "1"}, {Field::ComboBox8, std::string(choice::kSetOfThreeRoughing)}},
         {{Field::Memo1, ""},       {Field::Edit8, "4,5"},    {Field::Edit31, ""},    {Field::Edit24, "1"},
          {Field::Edit16, ""},      {Field::Edit25, ""},      {Field::Edit15, "18"},  {Field::Edit17, "6"},
          {Field::Edit18, "12,21"}, {Field::Edit19, "12"},    {Field::Edit21, "6,9"}, {Field::Edit22, "3"},
          {Field::Edit23, "3"},     {Field::Edit26, "3,75"},  {Field::Edit27, "7"},   {Field::Edit28, "5,74"},
          {Field::Edit30, "2,42"},  {Field::Edit29, "до 69"}, {Field::Edit34, "9,5"}, {Field::Edit37, "9,2005"},
          {Field::Edit40, "8,9175"}},
         9.5,
         4},
        {"E_tiny_tap",
         {{Field::Edit2, "1"}, {Field::ComboBox3, "0,25"}},
         {{Field::Memo1, ""},         {Field::Edit8, ""},       {Field::Edit31, ""},     {Field::Edit24, "0"},
          {Field::Edit16, ""},        {Field::Edit25, ""},      {Field::Edit15, "3,5"},  {Field::Edit17, "0,5"},
          {Field::Edit18, "47,71"},   {Field::Edit19, "3"},     {Field::Edit21, "-0,1"}, {Field::Edit22, "3"},
          {Field::Edit23, "0,3"},     {Field::Edit26, "0,375"}, {Field::Edit27, "7"},    {Field::Edit28, "0"},
          {Field::Edit30, "0,1"},     {Field::Edit29, "до 69"}, {Field::Edit34, "1"},    {Field::Edit37, "0,837625"},
          {Field::Edit40, "0,729375"}},
         1,
         9},
    };
    return examples;
}

const WorkedExample& workedExample(std::string_view name) {
    for (const WorkedExample& example : workedExamples())
        if (example.name == name) return example;
    std::fprintf(stderr, "no worked example named %.*s\n", static_cast<int>(name.size()), name.data());
    std::abort();
}

void PrintTo(const WorkedExample& example, std::ostream* os) { *os << example.name; }

sheet::DesignSheet sheetWith(const FieldTexts& inputs) {
    sheet::DesignSheet s;
    for (const auto& [field, text] : inputs) s.acceptUserText(field, text);
    return s;
}

}  // namespace veldrin::testsupport
