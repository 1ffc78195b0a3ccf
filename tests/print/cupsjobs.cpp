// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/print/cupsjobs.h"

#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace veldrin::testing {
namespace {

// Job lines of lpstat -o read "QUEUE-ID USER SIZE DATE".
QList<int> jobIdsIn(const QString& lpstatOutput) {
    static const QRegularExpression id(QStringLiteral("^\\S+-(\\d+)\\s"), QRegularExpression::MultilineOption);
    QList<int> ids;
    for (auto it = id.globalMatch(lpstatOutput); it.hasNext();) ids << it.next().captured(1).toInt();
    return ids;
}

}  // namespace

QString runTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    const bool finished = process.waitForFinished(30000);
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<int> jobIds() {
    return jobIdsIn(
        runTool(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")}));
}

QList<int> jobsSince(const QList<int>& before) {
    QList<int> added;
    for (int id : jobIds())
        if (!before.contains(id)) added << id;
    return added;
}

bool waitForCompletedJob(int jobId, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QString completed = runTool(QStringLiteral("lpstat"),
                                          {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")});
        if (jobIdsIn(completed).contains(jobId)) return true;
        QThread::msleep(50);
    }
    return false;
}

QString outputFileOf(const QString& queue) {
    const QString dir = qEnvironmentVariable("VELDRIN_PRINT_DIR", QStringLiteral("/var/tmp/veldrin-print"));
    return dir + (queue == kDefaultQueue ? QStringLiteral("/out.pdf") : QStringLiteral("/other.pdf"));
}

QString printedText(const QString& queue) {
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), outputFileOf(queue), QStringLiteral("-")});
}

QString pdfInfo(const QString& queue) { return runTool(QStringLiteral("pdfinfo"), {outputFileOf(queue)}); }

}  // namespace veldrin::testing
