// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Модель метчика…" in the "Сервис" menu: opens the 3D model's window of the design
// document, or raises it when it is open, and keeps it following each calculation and
// each other design.

#include "document/designdocument.h"

namespace veldrin::ui {

class TForm1;

void installModelCommand(TForm1& form, document::DesignDocument& document);

}  // namespace veldrin::ui
