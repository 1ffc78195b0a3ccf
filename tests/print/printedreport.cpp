// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/print/printedreport.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QStringList>

namespace veldrin::testing {
namespace {

QString withoutBlanks(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

}  // namespace

void expectPrintedInOrder(const QString& printed, const std::vector<std::string>& reportLines,
                          int minimumContinuations) {
    QStringList lines;
    for (QString line : printed.split('\n')) {
        line.remove('\f');
        if (!line.trimmed().isEmpty()) lines << line;
    }
    int continuations = 0;
    qsizetype at = 0;
    for (const std::string& reportLine : reportLines) {
        const QString expected = withoutBlanks(QString::fromStdString(reportLine));
        ASSERT_LT(at, lines.size()) << "missing from the print: " << reportLine;
        const QString& first = lines[at++];
        QString got = withoutBlanks(first);
        while (got != expected && expected.startsWith(got) && at < lines.size()) {
            const QString& rest = lines[at++];
            EXPECT_FALSE(rest.startsWith(' ')) << "a cut line goes on at the left edge: " << rest.toStdString();
            EXPECT_TRUE(first.startsWith(' ')) << "the label stands right of the left edge: " << first.toStdString();
            got += withoutBlanks(rest);
            ++continuations;
        }
        EXPECT_EQ(got.toStdString(), expected.toStdString()) << "printed line " << at;
    }
    EXPECT_EQ(at, lines.size()) << "printed after the report: " << lines.mid(at).join('\n').toStdString();
    EXPECT_GE(continuations, minimumContinuations);
}

}  // namespace veldrin::testing
