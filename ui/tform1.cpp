// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tform1.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string_view>

#include "calc/errors.h"
#include "calc/handlers.h"
#include "qt/localeseparator.h"
#include "qt/qtext.h"
#include "ui/clickfilter.h"
#include "ui/cuttingwindow.h"
#include "ui/designfilecommands.h"
#include "ui/desktopkeys.h"
#include "ui/drawing/drawingcommand.h"
#include "ui/errorbox.h"
#include "ui/form1builder.h"
#include "ui/form1layout.h"
#include "ui/helpcommand.h"
#include "ui/outerframe.h"
#include "ui/recoverykeeper.h"
#include "ui/servicemenu.h"
#include "ui/sheetbinding.h"
#include "ui/standards/standardswindow.h"
#include "ui/tform2.h"
#include "ui/windowmemory.h"

namespace veldrin::ui {
namespace {

struct Binding {
    std::string_view control;
    void (TForm1::*handler)();
    bool calculates = false;
};

// All the events the program handles. A button runs its handler on a click by mouse or
// keyboard, a list on the user's pick of an item, an edit box on a left mouse click.
constexpr std::array kBindings{
    Binding{"Button1", &TForm1::Button1Click, true}, Binding{"Button2", &TForm1::Button2Click},
    Binding{"Button3", &TForm1::Button3Click},       Binding{"ComboBox1", &TForm1::ComboBox1Change},
    Binding{"ComboBox4", &TForm1::ComboBox4Change},  Binding{"ComboBox6", &TForm1::ComboBox6Change},
    Binding{"Edit4", &TForm1::Edit4Click},
};

void bind(TForm1& form, const Binding& binding) {
    QWidget* control = form.findChild<QWidget*>(qt::toQString(binding.control));
    const auto run = [&form, handler = binding.handler, calculates = binding.calculates] {
        form.runGuarded([&form, handler] { (form.*handler)(); });
        if (calculates) form.document().noteCalculationEnded();
        else form.document().noteEdit();
    };
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QObject::connect(button, &QPushButton::clicked, &form, run);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // activated, unlike currentIndexChanged, comes from the user's pick alone.
        QObject::connect(combo, &QComboBox::activated, &form, run);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        QObject::connect(new LeftClickFilter(*edit), &LeftClickFilter::clicked, &form, run);
    }
}

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm1(*new document::DesignDocument, parent) { ownDocument_.reset(&document_); }

TForm1::TForm1(document::DesignDocument& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      separatorSource_(qt::systemDecimalSeparator),
      separator_(separatorSource_()) {
    setObjectName(QStringLiteral("Form1"));
    // "[*]" shows the usual mark of a design with changes that no file holds.
    setWindowTitle(qt::toQString(form1::kCaption) + QStringLiteral("[*]"));
    setFont(qt::fontOf(form1::kWindowFont));
    buildForm1Controls(*this);
    bindSheet(document_.sheet(), *this, [this] { document_.noteEdit(); });
    documentWatch_ = document_.watch([this](document::DesignDocument::Change change) {
        if (change == document::DesignDocument::Change::ModifiedChanged) setWindowModified(document_.isModified());
    });
    for (const Binding& binding : kBindings) bind(*this, binding);
    serviceMenu_ = new ServiceMenu(*findChild<QPushButton*>(QStringLiteral("ServiceButton")), *this);
    installDesignFileCommands(*this);
    installStandardsCommand(*this, document_);
    installCuttingCommand(*this, document_);
    installDrawingCommand(*this, document_);
    installHelpCommand(*this);
    installDesktopKeys(*this);
    new RecoveryKeeper(*this);
    new OuterFrame(*this, form1::kOuterFrame, form1::kMinimumClient);
    // After the designed place, which it overrides only with one the user chose before.
    keepOnScreen(*this, "main", Remembered::Place);
}

// The added windows and the commands follow the document, so they go before a document of
// the window's own does.
TForm1::~TForm1() {
    const QObjectList children = this->children();
    qDeleteAll(children);
}

QFont TForm1::reportFont() {
    if (!form2_) {
        ownForm2_ = std::make_unique<TForm2>();
        form2_ = ownForm2_.get();
    }
    return form2_->Label1Font();
}

void TForm1::setSeparatorSource(std::function<char()> source) {
    separatorSource_ = std::move(source);
    separator_ = separatorSource_();
}

void TForm1::runGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const calc::Failure& failure) {
        showErrorBox(this, failure.what());
    }
}

void TForm1::Button1Click() { calc::runHandler(calc::Handler::Button1Click, sheet(), state(), separator_); }

void TForm1::Button2Click() { print_.run(sheet(), state(), reportFont()); }

// A fresh information window each time, owned by this window and destroyed when the
// modal showing ends, however it ends.
void TForm1::Button3Click() {
    TForm2 information(this);
    information.exec();
}

void TForm1::ComboBox1Change() { calc::runHandler(calc::Handler::ComboBox1Change, sheet(), state(), separator_); }
void TForm1::ComboBox4Change() { calc::runHandler(calc::Handler::ComboBox4Change, sheet(), state(), separator_); }
void TForm1::ComboBox6Change() { calc::runHandler(calc::Handler::ComboBox6Change, sheet(), state(), separator_); }
void TForm1::Edit4Click() { calc::runHandler(calc::Handler::Edit4Click, sheet(), state(), separator_); }

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) separator_ = separatorSource_();
    QWidget::changeEvent(event);
}

}  // namespace veldrin::ui
