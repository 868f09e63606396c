#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/render/Revision.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/VisibleTriangles.h"

namespace gorath {
struct DrawCommand;
class Mesh;
class Texture;
}  // namespace gorath

namespace gorath::gl {

/// The GPU's copies of assets: made on first use, renewed on change, dropped with the asset. They
/// are a cache, since the assets keep what they were made from: after a change of scene, the copies
/// that its first frame did not draw are dropped too, and are made again when next drawn. With a
/// software renderer they take the process's own memory.
class GpuAssets {
public:
    const Geometry& GeometryOf(const Mesh& mesh);
    void Bind(const Texture& texture, GLint unit);
    /// Brings the copies of what a frame draws up to date before its first draw. A software
    /// renderer has to finish all the drawing under way before it may change what that drawing
    /// reads.
    void Prepare(const DrawCommand& command);
    /// For drawing into a texture.
    const Framebuffer& FramebufferOf(const Texture& target);
    /// The triangles of a command's own mesh that the camera sees, for a software renderer.
    VisibleTriangles::Part VisiblePartOf(const DrawCommand& command, const Matrix4& viewProjection,
                                         Vector4 toEye);
    /// Null when it does not compile, which is logged once.
    Program* ProgramOf(const Shader& shader, Features features);

    /// Ends a frame: frees the copies of assets that are gone, and with `isNewScene` also those
    /// that this frame did not draw. Returns how many went.
    int Sweep(bool isNewScene = false);
    /// Since the last call.
    int TakeUploads() { return std::exchange(uploads, 0); }

private:
    struct GpuTexture {
        TextureObject name;
        std::optional<Framebuffer> framebuffer;
    };

    template <class T>
    struct Copy {
        /// Says whether `value` needs an upload, and takes it as done.
        bool CatchUp(const Revision& revision) {
            if (number == revision.number()) return false;
            source = revision.lifetime();
            number = revision.number();
            return true;
        }

        T value;
        std::weak_ptr<const void> source;
        std::uint32_t number = 0;
        std::uint64_t lastDrawn = 0;
    };

    std::unordered_map<const void*, Copy<Geometry>> meshes;
    std::unordered_map<const void*, Copy<GpuTexture>> textures;
    std::map<std::pair<std::string, Features>, std::unique_ptr<Program>> programs;
    /// Counts the frames, for `Copy::lastDrawn`.
    std::uint64_t frame = 1;
    int uploads = 0;
    // Last, as it draws the vertices of `meshes`.
    VisibleTriangles visibleTriangles;
};

}  // namespace gorath::gl
