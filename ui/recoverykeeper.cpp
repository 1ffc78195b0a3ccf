// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recoverykeeper.h"

#include <QtGlobal>

#include "base/refusal.h"
#include "designfile/designformat.h"
#include "ui/tform1.h"

namespace veldrin::ui {

RecoveryKeeper::RecoveryKeeper(TForm1& form)
    : QObject(&form), form_(form), document_(form.document()), slot_(document::recoveryFolder()) {
    setObjectName(QStringLiteral("RecoveryKeeper"));
    looks_.setInterval(kLookMs);
    connect(&looks_, &QTimer::timeout, this, &RecoveryKeeper::look);
    watch_ = document_.watch([this](document::DesignDocument::Change) { follow(); });
    follow();
}

RecoveryKeeper::~RecoveryKeeper() {
    if (!form_.isVisible() || !document_.isModified()) slot_.remove();
}

RecoveryKeeper& RecoveryKeeper::of(TForm1& form) {
    return *form.findChild<RecoveryKeeper*>(QStringLiteral("RecoveryKeeper"), Qt::FindDirectChildrenOnly);
}

// Looks only while there are changes to keep, so an idle window with a saved design
// never wakes up for it.
void RecoveryKeeper::follow() {
    if (!document_.isModified()) {
        looks_.stop();
        discard();
    } else if (!looks_.isActive()) {
        looks_.start();
    }
}

void RecoveryKeeper::look() {
    if (!document_.isModified()) return follow();
    const std::string design = designfile::formatDesign(document_.sheet(), document_.state());
    if (design == written_) return;
    if (design != lastSeen_) {
        if (lastSeen_ == written_) unwrittenSince_.start();
        lastSeen_ = design;
        if (unwrittenSince_.elapsed() < kLongestWaitMs) return;  // still typing
    }
    write(design);
}

void RecoveryKeeper::writeNow() {
    if (!document_.isModified()) return;
    const std::string design = designfile::formatDesign(document_.sheet(), document_.state());
    if (design != written_) write(design);
}

// A copy that cannot be written is said once on the terminal, not in a box every few
// seconds: the design itself is untouched, and saving it still works or says why not.
void RecoveryKeeper::write(const std::string& design) {
    try {
        slot_.write(document_);
        written_ = design;
        lastSeen_ = design;
        failureReported_ = false;
    } catch (const base::Refusal& failure) {
        if (!failureReported_) qWarning("veldrin: no recovery file: %s", failure.what());
        failureReported_ = true;
    }
}

void RecoveryKeeper::discard() {
    slot_.remove();
    written_.clear();
    lastSeen_.clear();
}

}  // namespace veldrin::ui
