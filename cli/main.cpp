// veldrin-cli: the calculation without a window.

#include <QLocale>
#include <QString>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commandline.h"
#include "cli/reportpdf.h"

namespace {

// The locale's decimal symbol as QLocale::system() reads LC_ALL, LC_NUMERIC and LANG;
// a point where it gives none or one the conversions cannot take.
char systemSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point[0].unicode() > 0x20 && point[0].unicode() < 0x7f)
        return static_cast<char>(point[0].unicode());
    return '.';
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return veldrin::cli::runCommandLine(args, systemSeparator(), std::cout, std::cerr, veldrin::cli::writeReportPdf);
}
