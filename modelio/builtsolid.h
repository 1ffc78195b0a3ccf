// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A built solid as the model program sends it to the window: its volume and its
// triangles, in a binary form of fixed-size numbers in the machine's own byte order (both
// programs run on the one machine):
//
//   8 bytes    "VLDMESH1"
//   uint64     vertex count V
//   uint64     vertex number count N (three per triangle)
//   double     volume, mm³
//   float[3]   low corner, float[3] high corner
//   float[3V]  positions, float[3V] normals, uint32[N] vertex numbers
//
// The reader trusts nothing: a wrong length, a vertex number past the vertices or a
// number that is not finite refuses the whole.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "modelio/mesh.h"

namespace veldrin::modelio {

struct BuiltSolid {
    double volume = 0;
    Mesh mesh;
};

// More than this is no tap's mesh, and is not read into memory.
inline constexpr std::size_t kMaxBuiltSolidBytes = std::size_t{1} << 30;

// What the reader refuses; the message is for the user.
class BadBuiltSolid : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string encodeBuiltSolid(const BuiltSolid& solid);
BuiltSolid decodeBuiltSolid(std::string_view bytes);

}  // namespace veldrin::modelio
