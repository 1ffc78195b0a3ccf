// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a window or command follows the design document: it hears of every change for as
// long as it lives, and never after.

#include "document/designdocument.h"

class QObject;

namespace veldrin::ui {

// Calls observer on each change of document until owner is destroyed.
void followDocument(QObject& owner, document::DesignDocument& document, document::DesignDocument::Observer observer);

}  // namespace veldrin::ui
