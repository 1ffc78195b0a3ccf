// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/designsheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/choices.h"

namespace veldrin::sheet {
namespace {

TEST(DesignSheet, StartsWithTheDefaults) {
    DesignSheet s;
    for (Field f : {Field::ComboBox1, Field::ComboBox4, Field::ComboBox5, Field::ComboBox6, Field::ComboBox8,
                    Field::ComboBox9, Field::Edit15, Field::Edit31}) {
        EXPECT_EQ(s.text(f), "") << nameOf(f);
    }
    EXPECT_EQ(s.text(Field::ComboBox3), "2,5");
    EXPECT_EQ(s.text(Field::Edit1), "4");
    EXPECT_EQ(s.text(Field::Edit2), "16");
    EXPECT_EQ(s.text(Field::Edit3), "300");
    EXPECT_EQ(s.text(Field::Edit4), "0,06");
    EXPECT_EQ(s.text(Field::Memo1), "Memo1");
    EXPECT_EQ(s.text(Field::Edit44), "D2max-esd2");
    EXPECT_FALSE(s.checked());
}

TEST(DesignSheet, FieldsAreNamedAndOrderedAsTheControls) {
    const auto& fields = allFields();
    ASSERT_EQ(fields.size(), 55u);
    EXPECT_EQ(fields.front().name, "Edit1");
    EXPECT_EQ(fields[43].name, "Edit44");
    EXPECT_EQ(fields[44].name, "ComboBox1");
    EXPECT_EQ(fields[53].name, "CheckBox1");
    EXPECT_EQ(fields[54].name, "Memo1");
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(fields[i].field), i);
        EXPECT_EQ(fieldNamed(fields[i].name), fields[i].field);
    }
    EXPECT_FALSE(fieldNamed("Edit45").has_value());
    EXPECT_FALSE(fieldNamed("edit1").has_value());
}

// Look-alike letters: each text is checked by its bytes, since an editor shows
// Cyrillic Р and Latin P the same.
TEST(DesignSheet, LookAlikeLettersAreTheRightAlphabet) {
    EXPECT_EQ(std::string(choice::kCuttingMaterials[0]),
              "\xD0\xA0"
              "6"
              "\xD0\x9C"
              "5");                                                                                  // Cyrillic Р, М
    EXPECT_EQ(std::string(choice::kShankMaterials[4]).substr(std::string("Сталь 40").size()), "X");  // Latin X
    EXPECT_EQ(std::string(choice::kShankMaterials[5]).substr(std::string("Сталь ").size()),
              "\xD0\xA3"
              "7");                                              // Cyrillic У
    EXPECT_EQ(std::string(choice::kTolerance4H), "4H,4H5H,5H");  // pure ASCII
    EXPECT_EQ(std::string(choice::kTolerance5G), "5G,5H6H,6H");
    EXPECT_EQ(std::string(choice::kSetOfTwoRoughing).substr(0, 3), "2\xD1\x85");  // Cyrillic х
    EXPECT_EQ(std::string(choice::kTwoRadiusFlute).substr(0, 3), "2\xD1\x85");
    EXPECT_NE(std::string(choice::kGreyIronSoft).find("\xD0\x9D\xD0\x92"), std::string::npos);  // Cyrillic НВ
    EXPECT_NE(std::string(choice::kGreyIronHard).find("\xD0\x9D\xD0\x92>180"), std::string::npos);
    EXPECT_EQ(specOf(Field::Edit14).defaultText, "L\xD1\x80+Lx");  // Latin L, Cyrillic р
    EXPECT_EQ(specOf(Field::Edit5).defaultText, "L\xD1\x80+X");
    EXPECT_FALSE(isItemOf(Field::ComboBox2, "P6M5"));  // Latin look-alike is no item
    EXPECT_TRUE(isItemOf(Field::ComboBox2,
                         "\xD0\xA0"
                         "6"
                         "\xD0\x9C"
                         "5"));
}

TEST(DesignSheet, WritesNotifyAndUserEditsDoNot) {
    DesignSheet s;
    std::vector<Field> seen;
    s.setWriteObserver([&](Field f) { seen.push_back(f); });
    s.acceptUserText(Field::Edit2, "10");
    s.acceptUserCheck(true);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(s.text(Field::Edit2), "10");
    s.write(Field::Edit17, "5");
    s.setChecked(false);
    EXPECT_EQ(seen, (std::vector<Field>{Field::Edit17, Field::CheckBox1}));
}

TEST(DesignSheet, InsertGoesInAtTheCaretLeftByAWrite) {
    DesignSheet s;
    s.write(Field::Memo1, "tail");
    s.insertAtHintCaret("head ");
    EXPECT_EQ(s.text(Field::Memo1), "head tail");
    s.insertAtHintCaret("more ");  // the caret stands after the first insertion
    EXPECT_EQ(s.text(Field::Memo1), "head more tail");
    s.write(Field::Memo1, "x");
    s.insertAtHintCaret("y");
    EXPECT_EQ(s.text(Field::Memo1), "yx");
}

}  // namespace
}  // namespace veldrin::sheet
