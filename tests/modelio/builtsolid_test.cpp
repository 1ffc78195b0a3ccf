// SPDX-License-Identifier: GPL-3.0-or-later
// The built solid's binary form: what the model program writes, the window reads back
// unchanged; anything else, cut off, lengthened or with numbers that make no mesh, is
// refused as a whole with a message.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "modelio/builtsolid.h"

namespace veldrin::modelio {
namespace {

// Two triangles over four vertices: a square in the plane z = 0.
BuiltSolid square() {
    BuiltSolid solid;
    solid.volume = 12.5;
    solid.mesh.positions = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    solid.mesh.normals = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    solid.mesh.triangles = {0, 1, 2, 0, 2, 3};
    solid.mesh.low = {0, 0, 0};
    solid.mesh.high = {1, 1, 0};
    return solid;
}

// The header: magic, two counts, the volume, the corners; then the vertices' floats.
constexpr std::size_t kVolumeAt = 8 + 16;
constexpr std::size_t kFirstPositionAt = kVolumeAt + 8 + 24;

TEST(BuiltSolid, ReadsBackWhatWasWritten) {
    const BuiltSolid written = square();
    const BuiltSolid read = decodeBuiltSolid(encodeBuiltSolid(written));
    EXPECT_EQ(read.volume, written.volume);
    EXPECT_EQ(read.mesh.positions, written.mesh.positions);
    EXPECT_EQ(read.mesh.normals, written.mesh.normals);
    EXPECT_EQ(read.mesh.triangles, written.mesh.triangles);
    EXPECT_EQ(read.mesh.low, written.mesh.low);
    EXPECT_EQ(read.mesh.high, written.mesh.high);
}

// Empty vectors have no storage to copy from or to (the sanitizer build checks it).
TEST(BuiltSolid, ReadsBackAnEmptyMesh) {
    BuiltSolid empty;
    empty.volume = 1;
    const BuiltSolid read = decodeBuiltSolid(encodeBuiltSolid(empty));
    EXPECT_EQ(read.volume, 1);
    EXPECT_TRUE(read.mesh.positions.empty());
    EXPECT_TRUE(read.mesh.triangles.empty());
}

struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
    const char* reason;
};

void putDouble(std::string& bytes, std::size_t at, double value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}
void putFloat(std::string& bytes, std::size_t at, float value) { std::memcpy(bytes.data() + at, &value, sizeof value); }

TEST(BuiltSolid, RefusesWhatMakesNoMesh) {
    const Damage damages[] = {
        {"empty", [](std::string& b) { b.clear(); }, "нет заголовка"},
        {"another magic", [](std::string& b) { b[7] = '2'; }, "нет заголовка"},
        {"cut in the header", [](std::string& b) { b.resize(30); }, "нет заголовка"},
        {"cut in the triangles", [](std::string& b) { b.pop_back(); }, "длина не сходится с заголовком"},
        {"a byte too many", [](std::string& b) { b.push_back('\0'); }, "длина не сходится с заголовком"},
        {"counts past any tap", [](std::string& b) { std::memset(b.data() + 8, 0xff, 8); },
         "слишком много треугольников"},
        {"a vertex number past the vertices", [](std::string& b) { b[b.size() - 4] = 4; }, "номер вершины вне сетки"},
        {"a position not a number",
         [](std::string& b) { putFloat(b, kFirstPositionAt, std::numeric_limits<float>::quiet_NaN()); },
         "координата не число"},
        {"an infinite corner",
         [](std::string& b) { putFloat(b, kVolumeAt + 8 + 12, std::numeric_limits<float>::infinity()); },
         "координата не число"},
        {"no volume", [](std::string& b) { putDouble(b, kVolumeAt, 0); }, "объем не положителен"},
    };
    for (const Damage& damage : damages) {
        std::string bytes = encodeBuiltSolid(square());
        damage.apply(bytes);
        try {
            decodeBuiltSolid(bytes);
            ADD_FAILURE() << damage.name << ": read";
        } catch (const BadBuiltSolid& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Программа построения модели прислала негодные данные: ") + damage.reason)
                << damage.name;
        }
    }
}

TEST(BuiltSolid, RefusesATriangleWithoutItsThirdVertex) {
    BuiltSolid solid = square();
    solid.mesh.triangles.pop_back();
    EXPECT_THROW(decodeBuiltSolid(encodeBuiltSolid(solid)), BadBuiltSolid);
}

}  // namespace
}  // namespace veldrin::modelio
