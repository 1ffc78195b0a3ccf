// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/printcommand.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "qt/reportfont.h"
#include "qt/reportpainter.h"
#include "report/reportlines.h"
#include "ui/print/printererror.h"
#include "ui/print/reportprintdialog.h"

namespace veldrin::print {
namespace {

// Qt does not refuse a missing default printer: it silently opens its PDF writer or the
// first queue instead. The system must name a default that is one of its queues.
bool systemHasDefaultPrinter() {
    const QPrinterInfo fallback = QPrinterInfo::defaultPrinter();
    return !fallback.isNull() && QPrinterInfo::availablePrinterNames().contains(fallback.printerName());
}

// The dialog offers the system's queues only, no file. A queue removed since it was
// chosen leaves Qt falling back to a PDF file or losing the job when it ends, so the
// printer is checked once more as the job is to begin.
bool isInstalledQueue(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::NativeFormat &&
           QPrinterInfo::availablePrinterNames().contains(printer.printerName());
}

class JobOpenFlag {
public:
    explicit JobOpenFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~JobOpenFlag() { flag_ = false; }
    JobOpenFlag(const JobOpenFlag&) = delete;
    JobOpenFlag& operator=(const JobOpenFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace

PrintCommand::PrintCommand(QWidget* dialogParent) : dialogParent_(dialogParent) {}

PrintCommand::~PrintCommand() = default;

void PrintCommand::run(const sheet::DesignSheet& sheet, const calc::CalculationState& state, const QFont& reportFont) {
    // A job still being sent holds the printer; the dialog would change its settings.
    if (jobOpen_) throw PrinterError::printingInProgress();
    if (!printerChosen_ && !systemHasDefaultPrinter()) throw PrinterError::noDefaultPrinter();
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);

    ReportPrintDialog dialog(printer_.get(), dialogParent_);
    if (dialog.exec() != QDialog::Accepted) return;
    printerChosen_ = true;

    printer_->setDocName(QString());
    QPainter painter;
    if (!isInstalledQueue(*printer_) || !painter.begin(printer_.get())) throw PrinterError::notValid();
    const JobOpenFlag open(jobOpen_);
    const std::vector<std::string> lines = report::reportLines(sheet, state);
    painter.setFont(qt::printingCopyOf(reportFont));
    // Between pages the window handles its waiting events, so it stays responsive while
    // a long report is sent.
    qt::paintReport(painter, *printer_, lines, [] { QCoreApplication::processEvents(); });
    painter.end();
}

}  // namespace veldrin::print
