// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tform2.h"

#include <QLabel>

#include "qt/qtext.h"
#include "ui/form2layout.h"
#include "ui/outerframe.h"

namespace veldrin::ui {

using namespace form2;

TForm2::TForm2(QWidget* owner)
    // A dialog, so that the window system keeps it with its owner (transient for the main
    // window: minimised with it, no entry of its own in a task bar), yet with the ordinary
    // frame: the caption carries the system menu, minimise and maximise buttons.
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint) {
    setWindowTitle(qt::toQString(kCaption));
    setFont(qt::fontOf(kWindowFont));
    setSizeGripEnabled(false);
    for (const Label& l : kLabels) {
        auto* label = new QLabel(this);
        label->setObjectName(qt::toQString(l.name));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFont(qt::fontOf(l.font));
        label->setText(qt::toQString(l.text));
        label->move(l.left, l.top);
        label->resize(label->sizeHint().width(), l.height);
    }
    new OuterFrame(*this, kOuterFrame, kMinimumClient);
}

QFont TForm2::Label1Font() const { return findChild<QLabel*>(QStringLiteral("Label1"))->font(); }

}  // namespace veldrin::ui
