// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/standardbody.h"

#include <cmath>

namespace veldrin::geometry {
namespace {

// Whether the row prints at least one typed size and every typed size it prints is its own.
bool agreesWith(const standards::BodyRow& row, const TypedBodySizes& typed) {
    int agreeing = 0;
    bool contradicted = false;
    const auto compare = [&](const std::optional<double>& size, std::optional<long> printed) {
        if (!size || !printed) return;
        if (isPrintedSize(*size, *printed)) ++agreeing;
        else contradicted = true;
    };
    compare(typed.overall, row.overall);
    compare(typed.shank, row.shank);
    compare(typed.square, row.square);
    compare(typed.squareLength, row.squareLength);
    return agreeing > 0 && !contradicted;
}

}  // namespace

bool isPrintedSize(double typed, long printedMicrometres) {
    return std::abs(typed * 1000 - static_cast<double>(printedMicrometres)) < 0.5;
}

std::optional<StandardBody> standardBodyFor(double diameter, double pitch, double cuttingLength,
                                            const TypedBodySizes& typed) {
    for (const standards::BodyName& name : standards::kBodyNames) {
        const std::optional<standards::BodyRow> row = standards::tapBody(name.standard, diameter, pitch);
        if (row && agreesWith(*row, typed)) return StandardBody{name.standard, *row};
    }
    for (const standards::BodyName& name : standards::kBodyNames) {
        const std::optional<standards::BodyRow> row = standards::tapBody(name.standard, diameter, pitch);
        // A body whose thread is shorter than the cutting part, or whose source prints no
        // thread length, is not known to be this tap's body.
        if (row && row->thread && static_cast<double>(*row->thread) / 1000 >= cuttingLength)
            return StandardBody{name.standard, *row};
    }
    return std::nullopt;
}

}  // namespace veldrin::geometry
