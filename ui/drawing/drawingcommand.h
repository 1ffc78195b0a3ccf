// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Эскиз метчика…" in the "Сервис" menu: opens the drawing window of the design document,
// or raises it when it is open.

#include "document/designdocument.h"

namespace veldrin::ui {

class TForm1;

void installDrawingCommand(TForm1& form, document::DesignDocument& document);

}  // namespace veldrin::ui
