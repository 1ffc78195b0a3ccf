// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/designdocument.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "base/refusal.h"

namespace veldrin::document {
namespace {

namespace fs = std::filesystem;
using Change = DesignDocument::Change;
using sheet::Field;

class Document : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("veldrin-document-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        watch_ = document_.watch([this](Change change) { heard_.push_back(change); });
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string file(const char* name) const { return (folder_ / name).string(); }
    void typeInto(Field field, std::string_view text) {
        document_.sheet().acceptUserText(field, text);
        document_.noteEdit();
    }

    fs::path folder_;
    DesignDocument document_;
    std::vector<Change> heard_;
    DesignDocument::Watch watch_;
};

TEST_F(Document, TypingMarksItModifiedAndTypingItBackUnmarksIt) {
    EXPECT_FALSE(document_.isModified());
    const std::string start = document_.sheet().text(Field::Edit2);
    typeInto(Field::Edit2, "555");
    EXPECT_TRUE(document_.isModified());
    typeInto(Field::Edit2, "5555");  // still modified: told only once
    typeInto(Field::Edit2, start);
    EXPECT_FALSE(document_.isModified());
    EXPECT_EQ(heard_, (std::vector{Change::ModifiedChanged, Change::ModifiedChanged}));
}

TEST_F(Document, ACalculationIsToldAndItsResultsCountAsChanges) {
    document_.state().d = 16;
    document_.noteCalculationEnded();
    EXPECT_TRUE(document_.isModified());
    EXPECT_EQ(heard_, (std::vector{Change::CalculationEnded, Change::ModifiedChanged}));
}

TEST_F(Document, SaveAndOpenTakeTheFileAndReplaceTheDesign) {
    typeInto(Field::Edit2, "12");
    document_.saveAs(file("tap.veldrin"));
    EXPECT_FALSE(document_.isModified());
    EXPECT_EQ(document_.path(), file("tap.veldrin"));

    DesignDocument other;
    other.open(file("tap.veldrin"));
    EXPECT_EQ(other.sheet().text(Field::Edit2), "12");
    EXPECT_FALSE(other.isModified());

    typeInto(Field::Edit2, "14");
    heard_.clear();
    document_.open(file("tap.veldrin"));
    EXPECT_EQ(document_.sheet().text(Field::Edit2), "12");
    EXPECT_EQ(heard_, (std::vector{Change::Replaced, Change::ModifiedChanged}));
}

TEST_F(Document, AFailedOpenOrSaveLeavesEverythingAsItWas) {
    typeInto(Field::Edit2, "12");
    document_.saveAs(file("tap.veldrin"));
    typeInto(Field::Edit2, "14");
    heard_.clear();
    EXPECT_THROW(document_.open(file("missing.veldrin")), base::Refusal);
    EXPECT_THROW(document_.saveAs((folder_ / "no folder" / "x.veldrin").string()), base::Refusal);
    EXPECT_EQ(document_.path(), file("tap.veldrin"));
    EXPECT_EQ(document_.sheet().text(Field::Edit2), "14");
    EXPECT_TRUE(document_.isModified());
    EXPECT_TRUE(heard_.empty());
}

TEST_F(Document, AnotherProgramsChangeOfTheFileIsNoticed) {
    document_.saveAs(file("tap.veldrin"));
    EXPECT_FALSE(document_.fileChangedOnDisk());
    DesignDocument other;
    other.open(file("tap.veldrin"));
    other.sheet().write(Field::Edit2, "10");
    other.save();
    EXPECT_TRUE(document_.fileChangedOnDisk());
    EXPECT_FALSE(other.fileChangedOnDisk());
    document_.save();  // the user chose to write over it
    EXPECT_FALSE(document_.fileChangedOnDisk());
    fs::remove(file("tap.veldrin"));
    EXPECT_TRUE(document_.fileChangedOnDisk());
}

TEST_F(Document, ANewDesignIsTheStartDesignWithoutAFile) {
    typeInto(Field::Edit2, "12");
    document_.state().d = 12;
    document_.saveAs(file("tap.veldrin"));
    document_.noteTransfer({"12", "1,75", "2", "6H"});
    heard_.clear();
    document_.startNew();
    const DesignDocument fresh;
    EXPECT_EQ(document_.sheet().text(Field::Edit2), fresh.sheet().text(Field::Edit2));
    EXPECT_EQ(document_.state().d, 0.0);
    EXPECT_FALSE(document_.hasFile());
    EXPECT_FALSE(document_.isModified());
    EXPECT_FALSE(document_.lastTransfer());
    EXPECT_EQ(heard_, (std::vector{Change::Replaced}));
}

TEST_F(Document, AnEndedWatchHearsNothing) {
    int heard = 0;
    {
        const DesignDocument::Watch watch = document_.watch([&heard](Change) { ++heard; });
        document_.noteCalculationEnded();
    }
    document_.noteCalculationEnded();
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace veldrin::document
