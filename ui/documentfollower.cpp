// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/documentfollower.h"

#include <QObject>
#include <utility>

namespace veldrin::ui {
namespace {

// A child of the owner, so the watch ends with the owner's children.
class DocumentFollower : public QObject {
public:
    DocumentFollower(QObject& owner, document::DesignDocument::Watch watch)
        : QObject(&owner), watch_(std::move(watch)) {}

private:
    document::DesignDocument::Watch watch_;
};

}  // namespace

void followDocument(QObject& owner, document::DesignDocument& document, document::DesignDocument::Observer observer) {
    new DocumentFollower(owner, document.watch(std::move(observer)));
}

}  // namespace veldrin::ui
