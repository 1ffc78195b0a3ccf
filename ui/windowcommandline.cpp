// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowcommandline.h"

#include <QCommandLineParser>
#include <cstdio>

namespace veldrin::ui {
namespace {

constexpr int kUsageError = 2;

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

WindowStart readWindowCommandLine(const QStringList& arguments, const QString& version) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The window of Veldrin, the design calculator for taps that cut metric threads.\n"
                       "Qt's own options (-platform, -display, -style and the others) are taken too."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The design file (.veldrin) to open."),
                                 QStringLiteral("[FILE]"));

    const bool parsed = parser.parse(arguments);
    // Help and version win over whatever else is wrong, as a user asking for help expects.
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return {.exitStatus = 0, .file = std::nullopt};
    }
    if (parser.isSet(versionOption)) {
        print(stdout, QStringLiteral("veldrin %1\n").arg(version));
        return {.exitStatus = 0, .file = std::nullopt};
    }
    const QStringList files = parser.positionalArguments();
    if (!parsed || files.size() > 1) {
        const QString error =
            parsed ? QStringLiteral("more than one file: %1").arg(files.join(QLatin1Char(' '))) : parser.errorText();
        print(stderr, QStringLiteral("veldrin: %1\n\n%2").arg(error, parser.helpText()));
        return {.exitStatus = kUsageError, .file = std::nullopt};
    }
    if (files.isEmpty()) return {};
    return {.exitStatus = std::nullopt, .file = files.front()};
}

}  // namespace veldrin::ui
