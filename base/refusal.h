// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why the program will not do what the user asked: a design that makes no tap (so no
// drawing and no solid), a design file that cannot be read or saved, a command line the
// tool cannot run. The message is the reason alone, for the user, naming the quantities,
// fields, file or argument at fault; whoever shows it adds what was refused ("Нет эскиза: ",
// "Нет модели: ", the tool's name), so the one reason reads right wherever it is shown.
//
// A handler's failure is not a refusal: it is calc::Failure, whose message is exactly the
// error box's.

#include <stdexcept>

namespace veldrin::base {

class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace veldrin::base
