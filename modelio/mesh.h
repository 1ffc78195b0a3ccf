// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solid's surface as triangles, as the 3D view draws it.

#include <array>
#include <cstdint>
#include <vector>

namespace veldrin::modelio {

// Three floats of position and three of the outward normal per vertex, three vertex
// numbers per triangle; low and high bound every position.
struct Mesh {
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<std::uint32_t> triangles;
    std::array<float, 3> low{};
    std::array<float, 3> high{};
};

}  // namespace veldrin::modelio
