// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tap's 3D solid: the body of revolution of the axial profile, the right-hand ISO
// thread over the working part, the flutes of the section swept along the axis (helical
// at the helix angle w when the sheet gives one) and the driving square. Building it
// takes seconds, so it reports its progress and can be cancelled between and inside
// its steps. The solid's own type stays inside this library; callers hold it opaquely.

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/refusal.h"
#include "geometry/tapgeometry.h"

namespace veldrin::model {

// Why the solid was not made: the geometry refused, a step of the construction failed,
// or its result failed a check. The message is for the user.
using ModelRefused = base::Refusal;

// The build was cancelled through its cancel flag.
class ModelCancelled : public std::runtime_error {
public:
    ModelCancelled() : std::runtime_error("Построение модели отменено") {}
};

// Told the fraction done (0..1) as the build goes on, from the building thread or from
// OpenCASCADE's own worker threads: it must be safe to call from any thread.
using ProgressListener = std::function<void(double fraction)>;

struct BuildControl {
    ProgressListener progress;
    const std::atomic<bool>* cancel = nullptr;  // set from any thread to stop the build
};

class TapSolid {
public:
    struct Shape;  // the OpenCASCADE shape; model/occtshape.h defines it

    explicit TapSolid(std::unique_ptr<Shape> shape, double volume);
    TapSolid(TapSolid&&) noexcept;
    TapSolid& operator=(TapSolid&&) noexcept;
    ~TapSolid();

    const Shape& shape() const { return *shape_; }
    double volume() const { return volume_; }  // mm³

private:
    std::unique_ptr<Shape> shape_;
    double volume_ = 0;
};

// The helix angle w of the flutes (`fields::fluteHelixAngle`), in degrees: 0 for straight
// flutes, also when the field is empty or holds its default words; any other text that is
// no number, or an angle outside 0..60, is refused.
double fluteHelixDegrees(const geometry::TapSizes& sizes);

// Builds and checks the solid. Raises ModelRefused with the reason when it cannot be
// made, ModelCancelled when cancelled.
TapSolid buildTapSolid(const geometry::TapGeometry& tap, const BuildControl& control = {});

// The sheet and the last "Расчет" to the solid: the geometry's refusal becomes
// ModelRefused, its reason after "Нет модели: ".
TapSolid buildTapSolid(const sheet::DesignSheet& sheet, const calc::CalculationState& state, char separator,
                       const BuildControl& control = {});

}  // namespace veldrin::model
