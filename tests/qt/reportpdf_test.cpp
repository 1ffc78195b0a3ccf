// SPDX-License-Identifier: GPL-3.0-or-later
// The report PDF is saved as a design file is: a file that cannot be written gives the
// file's name and the system's reason in Russian, and a write that fails midway leaves the
// old report as it was, with no temporary file beside it.

#include "qt/reportpdf.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/refusal.h"
#include "tests/support/filesizelimit.h"

namespace veldrin::qt {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLines{"Велдрин", "Исходные данные"};

std::string contentsOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string refusalOf(const std::string& path) {
    try {
        writeReportPdf(kLines, path, QFont());
    } catch (const base::Refusal& e) {
        return e.what();
    }
    return "written";
}

TEST(ReportPdf, AFileThatCannotBeWrittenIsNamedWithTheSystemsReason) {
    QTemporaryDir dir;
    const fs::path plain = dir.filePath(QStringLiteral("plain")).toStdString();
    std::ofstream(plain) << "a file, not a folder";
    struct Row {
        std::string path;
        std::string message;
    };
    // Root may write anywhere a folder exists, so the failures are of a path whose folder
    // is a regular file and of a folder no one can make a file in.
    for (const Row& row : {Row{(plain / "report.pdf").string(), ": не удалось сохранить: часть пути не папка"},
                           Row{"/proc/veldrin-report.pdf", ": не удалось сохранить: "}}) {
        const std::string message = refusalOf(row.path);
        EXPECT_TRUE(message.starts_with(row.path + row.message)) << message;
        EXPECT_GT(message.size(), (row.path + ": не удалось сохранить: ").size()) << "no reason: " << message;
    }
}

TEST(ReportPdf, AWriteThatFailsLeavesTheOldReportAsItWas) {
    QTemporaryDir dir;
    const fs::path path = dir.filePath(QStringLiteral("отчёт.pdf")).toStdString();
    writeReportPdf(kLines, path.string(), QFont());
    const std::string oldReport = contentsOf(path);
    ASSERT_TRUE(oldReport.starts_with("%PDF-"));

    const std::string message = testsupport::underFileSizeLimit(512, [&] { return refusalOf(path.string()); });

    EXPECT_EQ(message, path.string() + ": не удалось сохранить: файл больше, чем позволено записать");
    EXPECT_EQ(contentsOf(path), oldReport);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path().toStdString()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace veldrin::qt
