// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Unit1: the main window. It shows the design sheet on five pages and runs a handler for
// each of the events it binds; the handlers themselves live in calc/ and report/.

#include <QFont>
#include <QWidget>
#include <functional>
#include <memory>

#include "calc/calculationstate.h"
#include "document/designdocument.h"
#include "sheet/designsheet.h"
#include "ui/print/printcommand.h"

namespace veldrin::ui {

class TForm2;
class ServiceMenu;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Shows document, which outlives the window.
    explicit TForm1(document::DesignDocument& document, QWidget* parent = nullptr);
    // Shows a document of its own.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    document::DesignDocument& document() { return document_; }
    // The design sheet on screen, and the values "Расчет" keeps between commands (the
    // printed report reads the outer diameter d).
    sheet::DesignSheet& sheet() { return document_.sheet(); }
    const calc::CalculationState& state() const { return document_.state(); }
    // Opening a design file replaces the state with the one the file keeps.
    calc::CalculationState& state() { return document_.state(); }
    char decimalSeparator() const { return separator_; }

    // The hidden Form2, whose title label gives the printed report its font. The window
    // makes its own the first time the font is asked for, unless one was handed over
    // before: it is never shown, so building it at start-up would only delay the first
    // frame.
    void setForm2(const TForm2& form2) { form2_ = &form2; }
    QFont reportFont();

    // Where the decimal separator comes from, read now and again on every locale change
    // event: the system locale unless a test puts another source in.
    void setSeparatorSource(std::function<char()> source);

    // The one place where handlers run: a failure ends the handler, and the error box
    // shows its message. Whatever the handler wrote before stays.
    void runGuarded(const std::function<void()>& handler);

    // The menu of the "Сервис" button, where the program's added commands live.
    ServiceMenu& serviceMenu() { return *serviceMenu_; }

    // The handlers, each bound to its control's event (tform1.cpp, kBindings).
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void ComboBox1Change();
    void ComboBox4Change();
    void ComboBox6Change();
    void Edit4Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<document::DesignDocument> ownDocument_;
    document::DesignDocument& document_;
    document::DesignDocument::Watch documentWatch_;
    std::function<char()> separatorSource_;
    char separator_;
    const TForm2* form2_ = nullptr;
    std::unique_ptr<TForm2> ownForm2_;
    ServiceMenu* serviceMenu_ = nullptr;
    // PrintDialog1 and the current printer, kept for the whole run.
    print::PrintCommand print_{this};
};

}  // namespace veldrin::ui
