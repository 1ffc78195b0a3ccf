// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/commandline.h"
#include "tests/cli/inprocessrun.h"

namespace veldrin::cli {
namespace {

using test::CliRun;
using test::run;

bool hasLine(const std::string& out, const std::string& line) { return out.find(line + "\n") != std::string::npos; }

TEST(StandardsArguments, FillGivesThePrintedClassTwoLimitsFromM3ToM24) {
    // ISO2 limits printed in the Yamawa catalogue, "Tap, Thread Limits" (2016-2017, p. 799),
    // and the nut's TD2 of grade 6 plus the class's +0,5t for б2 (ISO 965-1, t of grade 5).
    struct Row {
        const char* d;
        const char* p;
        const char* esd2;
        const char* eid2;
        const char* delta2;
    };
    const Row rows[] = {
        {"5", "0,8", "0,05", "0,03", "0,02"},
        {"8", "1,25", "0,063", "0,038", "0,025"},
        {"10", "1,5", "0,07", "0,042", "0,028"},
        {"10", "1", "0,059", "0,035", "0,024"},
    };
    for (const Row& r : rows) {
        const CliRun result = run({std::string("Edit2=") + r.d, std::string("ComboBox3=") + r.p, "ComboBox4=5G,5H6H,6H",
                                   "ComboBox4Change", "StandardsFill", "sheet"});
        EXPECT_EQ(result.status, 0) << r.d << "x" << r.p << result.err;
        EXPECT_TRUE(hasLine(result.out, std::string("Edit38=") + r.esd2)) << r.d << "x" << r.p;
        EXPECT_TRUE(hasLine(result.out, std::string("Edit39=") + r.eid2)) << r.d << "x" << r.p;
        EXPECT_TRUE(hasLine(result.out, std::string("Edit43=") + r.delta2)) << r.d << "x" << r.p;
        EXPECT_TRUE(hasLine(result.out, "Edit35=")) << "esd is not in the tables";
    }
    // M24x3 class 3 of "6G,6H,7H,8H": t = 212 µm, +0,5t..+0,7t; 6G's D2max = 22,051 + 0,048 + 0,265.
    const CliRun m24 = run({"Edit2=24", "ComboBox3=3", "ComboBox4=6G,6H,7H,8H", "ComboBox4Change", "standards"});
    EXPECT_TRUE(hasLine(m24.out, "tap.class=3"));
    EXPECT_TRUE(hasLine(m24.out, "tap.esd2=0,148"));
    EXPECT_TRUE(hasLine(m24.out, "tap.eid2=0,106"));
    EXPECT_TRUE(hasLine(m24.out, "nut.6G.D2.max=22,364"));
    EXPECT_TRUE(hasLine(m24.out, "b2.6G=0,165"));
    EXPECT_TRUE(hasLine(m24.out, "series=coarse"));
    // ГОСТ 19257-73 (ajdocs.ru/gsp/23833/2): M24×3's hole is 20,85 for the H fields and 20,90
    // for 6G, +0,48 for both; the makers' drill charts read here stop at M12.
    EXPECT_TRUE(hasLine(m24.out, "hole.field=6G"));
    EXPECT_TRUE(hasLine(m24.out, "hole=20,9"));
    EXPECT_TRUE(hasLine(m24.out, "hole.6H=20,85"));
    EXPECT_TRUE(hasLine(m24.out, "hole.upper=0,48"));
    EXPECT_TRUE(hasLine(m24.out, "drill="));
}

TEST(StandardsArguments, NutFieldChoosesB2AndFillNamesReplacedFields) {
    const CliRun r = run({"Edit2=16", "ComboBox3=2", "ComboBox4=5G,5H6H,6H", "ComboBox4Change", "Edit39=0,05", "nut=6H",
                          "StandardsFill", "sheet"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(hasLine(r.out, "Edit44=0,127"));
    EXPECT_TRUE(hasLine(r.out, "Edit39=0,051"));
    EXPECT_EQ(r.err, "veldrin-cli: replaced Edit39\n");

    EXPECT_EQ(run({"nut=6X"}).status, 2);
    const CliRun notInItem =
        run({"Edit2=16", "ComboBox3=2", "ComboBox4=5G,5H6H,6H", "ComboBox4Change", "nut=7H", "StandardsFill"});
    EXPECT_EQ(notInItem.status, 1);
}

TEST(StandardsArguments, DefaultDesignIsNotStandardAndWritesNothing) {
    const CliRun r = run({"standards", "StandardsFill", "sheet"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(hasLine(r.out, "series=none"));
    EXPECT_TRUE(hasLine(r.out, "series.pitches=2 1,5 1 0,75 0,5"));
    // No field chosen, class 4: the values of 6H of "6H,7H,8H" with the makers' ISO2, which
    // are written only for a field named in so many words.
    EXPECT_TRUE(hasLine(r.out, "tap.esd2=0,09"));
    EXPECT_TRUE(hasLine(r.out, "Edit43=esd2-eid2"));
    EXPECT_NE(r.err.find("nut=FIELD"), std::string::npos);
    EXPECT_NE(r.err.find("Поле допуска (ComboBox4) не выбрано"), std::string::npos);

    const CliRun bad = run({"Edit2=abc", "standards"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("D или P не число: «abc»"), std::string::npos) << bad.err;
}

TEST(StandardsArguments, ClassFourWritesTheMakersClassOnlyForANamedField) {
    // "6H,7H,8H" sets class 4; M16x2, t = 0,170: the makers' ISO3 for 7H is +0,085..+0,119.
    const std::vector<std::string> design{"Edit2=16", "ComboBox3=2", "ComboBox4=6H,7H,8H", "ComboBox4Change"};
    std::vector<std::string> unnamed = design;
    unnamed.insert(unnamed.end(), {"StandardsFill", "sheet"});
    const CliRun without = run(unnamed);
    EXPECT_EQ(without.status, 1);
    EXPECT_NE(without.err.find("nut=FIELD"), std::string::npos);
    EXPECT_TRUE(hasLine(without.out, "Edit38="));

    std::vector<std::string> named = design;
    named.insert(named.end(), {"nut=7H", "standards", "StandardsFill", "sheet"});
    const CliRun with = run(named);
    EXPECT_EQ(with.status, 0) << with.err;
    EXPECT_TRUE(hasLine(with.out, "tap.class=4"));
    EXPECT_TRUE(hasLine(with.out, "tap.iso=ISO3"));
    EXPECT_TRUE(hasLine(with.out, "Edit38=0,119"));
    EXPECT_TRUE(hasLine(with.out, "Edit1=4"));
}

TEST(StandardsArguments, BodyFillsPageFourOfM10) {
    // M10x1,5 with a DIN 371 body (Yamawa 2016-17, p. 123): L 100, shank 10, square 8 by 11.
    const CliRun r = run({"Edit2=10", "ComboBox3=1,5", "ComboBox4=5G,5H6H,6H", "ComboBox4Change", "Button1Click",
                          "body=DIN371", "standards", "StandardsFill", "sheet"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(hasLine(r.out, "body=DIN 371"));
    EXPECT_TRUE(hasLine(r.out, "body.l=23"));
    EXPECT_TRUE(hasLine(r.out, "Edit14=100"));
    EXPECT_TRUE(hasLine(r.out, "Edit6=10"));
    EXPECT_TRUE(hasLine(r.out, "Edit11=8"));
    EXPECT_TRUE(hasLine(r.out, "Edit10=11"));
    EXPECT_FALSE(hasLine(r.out, "Edit5=Lр+X"));
    EXPECT_EQ(r.err.find("Lx не перенесена"), std::string::npos) << r.err;
    EXPECT_EQ(run({"body=DIN 371"}).status, 2);
    // Before "Расчет" there is no Lр: Lx stays as it was, and the tool says why and when the
    // drawing takes it.
    const CliRun early = run({"Edit2=10", "ComboBox3=1,5", "body=DIN371", "StandardsFill", "sheet"});
    EXPECT_EQ(early.status, 0) << early.err;
    EXPECT_TRUE(hasLine(early.out, "Edit14=100"));
    EXPECT_TRUE(hasLine(early.out, "Edit5=Lр+X"));
    EXPECT_NE(early.err.find("veldrin-cli: Lx не перенесена: нет Lр, «Расчет» еще не выполнен; после «Расчет» "
                             "эскиз покажет Lx = L - Lр как справочный размер"),
              std::string::npos)
        << early.err;
    // ISO 529's M10: shank 10 and square 8 alone (Sandvik Coromant's table).
    const CliRun iso529 = run({"Edit2=10", "ComboBox3=1,5", "body=ISO529", "standards"});
    EXPECT_TRUE(hasLine(iso529.out, "body.L="));
    EXPECT_TRUE(hasLine(iso529.out, "body.d1=10"));
    EXPECT_TRUE(hasLine(iso529.out, "body.a=8"));
    EXPECT_NE(iso529.out.find("note=Корпус ISO 529: длины L, l и H"), std::string::npos);
    const CliRun noRow = run({"Edit2=10", "ComboBox3=1,5", "body=DIN376", "standards"});
    EXPECT_TRUE(hasLine(noRow.out, "body.L="));
    EXPECT_NE(noRow.out.find("note=Корпус DIN 376: размера 10×1,5 нет в таблице"), std::string::npos);
}

TEST(StandardsArguments, SeriesSaysWhichStandardListsTheSize) {
    const CliRun r = run({"Edit2=36", "ComboBox3=1", "standards"});
    EXPECT_TRUE(hasLine(r.out, "series=fine"));
    EXPECT_TRUE(hasLine(r.out, "series.standard=ГОСТ 8724"));
    const CliRun fine = run({"series", "--fine", "--csv"});
    EXPECT_NE(fine.out.find("\r\n36,1,"), std::string::npos);
    EXPECT_NE(fine.out.find("\r\n16,\"0,5\","), std::string::npos);
}

TEST(StandardsArguments, SeriesPrintsOneCsvRowPerSizeAndGoesOnAfterAFailure) {
    const CliRun r = run({"series", "--csv"});
    EXPECT_EQ(r.status, 0) << r.err;
    const long rows = std::count(r.out.begin(), r.out.end(), '\n');
    EXPECT_EQ(rows, 1 + 40);  // the header and the 40 coarse sizes from M1 to M68
    EXPECT_EQ(r.out.rfind("D,P,Edit8,", 0), 0u);
    EXPECT_NE(r.out.find("\r\n16,2,"), std::string::npos);
    EXPECT_NE(r.out.find(",error\r\n"), std::string::npos);

    const CliRun failing = run({"Edit3=abc", "series", "--fine"});
    EXPECT_EQ(failing.status, 0);
    EXPECT_NE(failing.out.find("\t'abc' is not a valid floating point value.\n"), std::string::npos);
    EXPECT_GT(std::count(failing.out.begin(), failing.out.end(), '\n'), 40);
}

}  // namespace
}  // namespace veldrin::cli
