/*
 * Builds meshes from lists or baked files and checks them before use. `Parse` takes the records
 * off the file in their stored order and passes them to the constructor, which checks indices and
 * submeshes, and then to `SetSkin` if there are bones. New positions go through `Measure`, which
 * keeps the bounds in step.
 */
#include "engine/render/Mesh.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/scene/ContentFiles.h"

namespace gorath {

namespace {

static_assert(std::endian::native == std::endian::little, "baked files are read as they lie");

struct FileHeader {
    char magic[4];
    std::uint32_t version;
    std::uint32_t vertices;
    std::uint32_t indices;
    std::uint32_t submeshes;
    std::uint32_t bones;
};

// Copied byte for byte from the file, so the order of the fields is part of the format. The
// assertion below catches a change of size but not two swapped fields of equal size.
struct FileVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color;
    Surface surface;
    BoneWeights skin;
};
static_assert(sizeof(FileVertex) == 48);

void Require(bool condition, const char* complaint) {
    if (!condition) throw std::invalid_argument(complaint);
}

/// Takes `count` records off the front of `file`.
template <class T>
std::vector<T> Take(ByteView& file, std::size_t count) {
    // Dividing avoids the overflow that `count * sizeof(T)` could have with a huge count. With 100
    // bytes left, at most two 48-byte records pass.
    Require(count <= file.size() / sizeof(T), "The mesh file is cut short");
    std::vector<T> records(count);
    if (count > 0) std::memcpy(records.data(), file.data(), count * sizeof(T));
    file = file.subspan(count * sizeof(T));
    return records;
}

std::shared_ptr<Mesh> MakeQuad() {
    std::vector<Vertex> corners;
    for (const Vector2 uv : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
        corners.push_back({{uv.x - 0.5f, uv.y - 0.5f}, Vector3::back, uv});
    }
    return std::make_shared<Mesh>(std::move(corners), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
           std::span<const std::uint32_t> submeshSizes)
    : vertexList(std::move(vertices)), indexList(std::move(indices)) {
    const std::size_t vertexCount = vertexList.size();
    for (const std::uint32_t index : indexList) Require(index < vertexCount, "No such vertex");

    // Without sizes, all indices form one submesh.
    const std::uint32_t all[] = {std::uint32_t(indexList.size())};
    std::size_t used = 0;
    for (const std::uint32_t size : submeshSizes.empty() ? all : submeshSizes) {
        // `used` never exceeds the number of indices, so the subtraction cannot wrap. Sizes 6 and
        // 3 give the runs {0, 6} and {6, 3}.
        Require(size % 3 == 0 && size <= indexList.size() - used, "A submesh has the wrong size");
        submeshes.push_back({used, size});
        used += size;
    }
    Measure();
}

std::shared_ptr<Mesh> Mesh::LoadAsset(const std::string& path) {
    if (path == "quad") return MakeQuad();
    const auto file = ContentFiles::Read(path + ".mesh");
    return file ? Parse(AsBytes(*file)) : nullptr;
}

std::shared_ptr<Mesh> Mesh::Parse(ByteView file) {
    const FileHeader header = Take<FileHeader>(file, 1).front();
    Require(std::memcmp(header.magic, "GMSH", 4) == 0 && header.version == 1, "Not a mesh file");

    std::vector<Vertex> vertices;
    std::vector<BoneWeights> weights;
    for (const FileVertex& v : Take<FileVertex>(file, header.vertices)) {
        vertices.push_back({v.position, v.normal, v.uv, v.uv, v.color, v.surface});
        // Gathered only with bones, one per vertex as `SetSkin` demands.
        if (header.bones > 0) weights.push_back(v.skin);
    }
    auto indices = Take<std::uint32_t>(file, header.indices);
    const auto submeshSizes = Take<std::uint32_t>(file, header.submeshes);
    auto mesh = std::make_shared<Mesh>(std::move(vertices), std::move(indices), submeshSizes);
    if (header.bones > 0) mesh->SetSkin(std::move(weights), Take<Matrix4>(file, header.bones));
    return mesh;
}

// The fixed count keeps the indices and skin weights valid, as neither is checked again here.
void Mesh::SetVertices(std::vector<Vertex> vertices) {
    Require(vertices.size() == vertexList.size(), "The number of vertices is fixed");
    vertexList = std::move(vertices);
    Measure();
    changes.Advance();
}

void Mesh::SetSkin(std::vector<BoneWeights> weights, std::vector<Matrix4> bindPoses) {
    Require(weights.size() == vertexList.size(), "Every vertex of a skin needs weights");
    const std::size_t boneCount = bindPoses.size();
    for (const BoneWeights& vertex : weights) {
        for (int i = 0; i < 4; ++i) {
            // A slot of weight 0 may hold any bone number. All checks come before the first
            // assignment, so a rejected skin leaves the old one whole.
            Require(vertex.weights[i] == 0 || vertex.bones[i] < boneCount, "No such bone");
        }
    }
    weightList = std::move(weights);
    poseList = std::move(bindPoses);
    knownGrain.reset();
}

void Mesh::Measure() {
    // Starting from the first vertex keeps the origin out of the box: x values of 3 and 5 give 3
    // to 5, not 0 to 5. An empty mesh gets a box of no size at the origin.
    Vector3 min = vertexList.empty() ? Vector3{} : vertexList.front().position;
    Vector3 max = min;
    for (const Vertex& vertex : vertexList) {
        min = Vector3::Min(min, vertex.position);
        max = Vector3::Max(max, vertex.position);
    }
    box = Bounds::MinMax(min, max);
    knownGrain.reset();
}

}  // namespace gorath
