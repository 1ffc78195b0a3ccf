// SPDX-License-Identifier: GPL-3.0-or-later
#include "cutting/strengthcheck.h"

#include <cmath>

#include "base/refusal.h"
#include "calc/numbertext.h"

namespace veldrin::cutting {

StrengthCheck checkStrength(const CuttingFigures& figures, double allowedShear) {
    if (!std::isfinite(allowedShear) || allowedShear <= 0)
        throw base::Refusal("допускаемое напряжение [τ] должно быть положительным числом МПа");
    StrengthCheck check;
    check.allowedShear = allowedShear;
    check.safetyCore = allowedShear / figures.shearCore;
    check.safetySection = allowedShear / figures.shearSection;
    check.tooWeak = check.safetyCore < kLeastSafety;
    return check;
}

std::string strengthVerdict(const CuttingFigures& figures, const std::optional<StrengthCheck>& check, char separator) {
    auto h = [separator](double value) { return toHundredths(value, separator); };
    // Built by appending: a chain of + here trips a false -Wrestrict of GCC 12.
    std::string text = "τ = ";
    text.append(h(figures.shearSection)).append(" МПа по сечению, ").append(h(figures.shearCore));
    text.append(" МПа по кругу dсер. ");
    if (!check) {
        text.append(
            "Запас прочности не рассчитан: допускаемое напряжение быстрорежущей стали метчика не найдено "
            "в открытых источниках; задайте свое [τ], чтобы сравнить.");
        return text;
    }
    const std::string allowed = calc::numberToText(check->allowedShear, separator);
    if (check->tooWeak) {
        text.append("Метчик слаб: τ по кругу dсер больше заданного [τ] = ").append(allowed);
        text.append(" МПа, запас n = ").append(h(check->safetyCore)).append(" < 1. Что можно сделать: ");
        text.append(kRemedies).append(".");
        return text;
    }
    text.append("Прочность достаточна: запас n = [τ] / τ = ").append(h(check->safetyCore));
    text.append(" по кругу dсер (").append(h(check->safetySection)).append(" по сечению) при [τ] = ");
    text.append(allowed).append(" МПа, заданном пользователем.");
    return text;
}

}  // namespace veldrin::cutting
