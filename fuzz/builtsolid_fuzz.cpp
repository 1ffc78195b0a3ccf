// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as what the model program sends the window: reading either refuses them with
// the one error, or gives a mesh whose every vertex number names a vertex, and which
// written again gives the same bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "modelio/builtsolid.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace veldrin::modelio;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    BuiltSolid solid;
    try {
        solid = decodeBuiltSolid(bytes);
    } catch (const BadBuiltSolid&) {
        return 0;
    }
    const std::size_t vertices = solid.mesh.positions.size() / 3;
    if (solid.mesh.normals.size() != solid.mesh.positions.size()) fail("normals and positions differ in number");
    for (const std::uint32_t n : solid.mesh.triangles)
        if (n >= vertices) fail("a vertex number past the vertices");
    if (encodeBuiltSolid(solid) != bytes) fail("written again, the bytes differ");
    return 0;
}
