// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelio/builtsolid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace veldrin::modelio {
namespace {

constexpr std::string_view kMagic = "VLDMESH1";
constexpr std::size_t kHeaderBytes = kMagic.size() + 2 * sizeof(std::uint64_t) + sizeof(double) + 6 * sizeof(float);
constexpr std::size_t kBytesPerVertex = 6 * sizeof(float);

// An empty vector's data() may be null, which memcpy and append must never see.
template <typename T>
void append(std::string& out, const T* values, std::size_t count) {
    if (count > 0) out.append(reinterpret_cast<const char*>(values), count * sizeof(T));
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    template <typename T>
    void read(T* values, std::size_t count) {
        if (count == 0) return;
        std::memcpy(values, bytes_.data() + at_, count * sizeof(T));
        at_ += count * sizeof(T);
    }

private:
    std::string_view bytes_;
    std::size_t at_ = kMagic.size();
};

[[noreturn]] void refuse(const std::string& why) {
    throw BadBuiltSolid("Программа построения модели прислала негодные данные: " + why);
}

template <typename Floats>
bool allFinite(const Floats& values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

}  // namespace

std::string encodeBuiltSolid(const BuiltSolid& solid) {
    const Mesh& mesh = solid.mesh;
    const std::uint64_t counts[2] = {mesh.positions.size() / 3, mesh.triangles.size()};
    std::string out(kMagic);
    out.reserve(kHeaderBytes + counts[0] * kBytesPerVertex + counts[1] * sizeof(std::uint32_t));
    append(out, counts, 2);
    append(out, &solid.volume, 1);
    append(out, mesh.low.data(), 3);
    append(out, mesh.high.data(), 3);
    append(out, mesh.positions.data(), mesh.positions.size());
    append(out, mesh.normals.data(), mesh.normals.size());
    append(out, mesh.triangles.data(), mesh.triangles.size());
    return out;
}

BuiltSolid decodeBuiltSolid(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes || bytes.substr(0, kMagic.size()) != kMagic) refuse("нет заголовка");
    Reader reader(bytes);
    std::uint64_t counts[2] = {};
    reader.read(counts, 2);
    const std::uint64_t vertices = counts[0];
    const std::uint64_t numbers = counts[1];
    // Each count is bounded first, so that the length below cannot overflow.
    if (vertices > kMaxBuiltSolidBytes / kBytesPerVertex || numbers > kMaxBuiltSolidBytes / sizeof(std::uint32_t))
        refuse("слишком много треугольников");
    if (bytes.size() != kHeaderBytes + vertices * kBytesPerVertex + numbers * sizeof(std::uint32_t))
        refuse("длина не сходится с заголовком");
    if (numbers % 3 != 0) refuse("треугольник без вершины");

    BuiltSolid solid;
    Mesh& mesh = solid.mesh;
    reader.read(&solid.volume, 1);
    reader.read(mesh.low.data(), 3);
    reader.read(mesh.high.data(), 3);
    mesh.positions.resize(vertices * 3);
    mesh.normals.resize(vertices * 3);
    mesh.triangles.resize(numbers);
    reader.read(mesh.positions.data(), mesh.positions.size());
    reader.read(mesh.normals.data(), mesh.normals.size());
    reader.read(mesh.triangles.data(), mesh.triangles.size());

    if (!std::isfinite(solid.volume) || solid.volume <= 0) refuse("объем не положителен");
    if (!allFinite(mesh.low) || !allFinite(mesh.high) || !allFinite(mesh.positions) || !allFinite(mesh.normals))
        refuse("координата не число");
    if (std::any_of(mesh.triangles.begin(), mesh.triangles.end(), [&](std::uint32_t n) { return n >= vertices; }))
        refuse("номер вершины вне сетки");
    return solid;
}

}  // namespace veldrin::modelio
