/*
 * Holds a picture as the bytes of its file, as decoded texels, or as both. Opening a file reads
 * only its header; the first access through `texels` decodes it, and `ReleaseTexels` may drop the
 * result while the file is still held. Writing texels discards the file, which leaves the texels
 * as the only copy. Writes and `SetSampling` advance the revision, by which a user can tell that
 * something changed. Const reads can fill the mutable buffers, so sharing a texture between
 * threads needs a lock.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "base/math/Vector2.h"
#include "engine/render/Vertex.h"
#include "engine/scene/ContentFiles.h"

namespace gorath {

namespace {

constexpr int largestSide = 8192;
// Halving 8192 thirteen times gives 1, so this many copies reach a single texel at any permitted
// size.
constexpr int allMipLevels = 13;

using DecodedRows = std::unique_ptr<stbi_uc, decltype(&stbi_image_free)>;

/// Picture files keep their top row first.
Bytes Flipped(const std::uint8_t* rows, std::size_t rowSize, int rowCount) {
    // Turning the rows over is its own inverse, so decoding and `EncodePng` both use this.
    Bytes result;
    result.reserve(rowSize * rowCount);
    for (int row = rowCount - 1; row >= 0; --row) {
        result.insert(result.end(), rows + row * rowSize, rows + (row + 1) * rowSize);
    }
    return result;
}

bool IsValidSize(int width, int height) {
    return std::min(width, height) >= 1 && std::max(width, height) <= largestSide;
}

// Looks at the leading bytes only, which keeps out the other formats that stb_image would accept.
bool IsPngOrJpeg(ByteView file) {
    return AsText(file).starts_with("\x89PNG") || AsText(file).starts_with("\xFF\xD8\xFF");
}

}  // namespace

// Allocates no texels; `texels` supplies them, zeroed, at the first access.
Texture::Texture(int width, int height, TextureFormat format)
    : columns(width), rows(height), texelFormat(format) {
    if (!IsValidSize(width, height)) {
        throw std::invalid_argument("A texture's sides lie between 1 and 8192");
    }
}

// Damage beyond the header does not show here. It appears at the first access, as a logged error
// and a transparent picture.
std::shared_ptr<Texture> Texture::LoadAsset(const std::string& path) {
    const std::optional<std::string> file = ContentFiles::Read(path + ".png");
    const auto texture = file ? Open(AsBytes(*file)) : nullptr;
    if (texture) texture->currentSampling.repeats = true;
    return texture;
}

// Decodes at once, so that a damaged picture gives null here instead of failing later.
std::shared_ptr<Texture> Texture::Decode(ByteView file) {
    const auto texture = Open(file);
    return texture && texture->Unpack() ? texture : nullptr;
}

std::shared_ptr<Texture> Texture::Open(ByteView file) {
    int width = 0;
    int height = 0;
    // The order matters: the length must fit an int before the cast, and the sides are known only
    // after the header has been read.
    if (!IsPngOrJpeg(file) || file.size() > INT_MAX ||
        !stbi_info_from_memory(file.data(), int(file.size()), &width, &height, nullptr) ||
        !IsValidSize(width, height)) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(width, height);
    texture->packed.assign(file.begin(), file.end());
    texture->currentSampling.mipLevels = allMipLevels;
    return texture;
}

bool Texture::Unpack() const {
    // Taking the file out first means that a failure leaves `packed` empty, so later accesses do
    // not try again. Success puts it back.
    Bytes file = std::exchange(packed, {});
    int width = 0;
    int height = 0;
    // The 4 asks for RGBA whatever channels the file has, which matches the format that `Open`
    // gives the texture.
    const DecodedRows decoded(
        stbi_load_from_memory(file.data(), int(file.size()), &width, &height, nullptr, 4),
        stbi_image_free);
    if (!decoded || width != columns || height != rows) return false;
    unpacked = Flipped(decoded.get(), std::size_t(width) * 4, height);
    packed = std::move(file);
    return true;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto texture = [] {
        auto white = std::make_shared<Texture>(1, 1);
        white->SetPixel(0, 0, Color::white);
        return white;
    }();
    return texture;
}

const std::shared_ptr<Texture>& Texture::SoftDot() {
    static const auto texture = [] {
        constexpr int size = 64;
        auto dot = std::make_shared<Texture>(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Texel 0 maps to -1 and texel 63 to 1, so the outermost texels are fully
                // transparent. At a squared distance of 0.25 from the centre, alpha is 0.75
                // squared, about 0.56.
                const Vector2 offset = Vector2{float(x), float(y)} * 2 / (size - 1) - Vector2::one;
                const float inside = std::max(1 - offset.sqrMagnitude(), 0.0f);
                dot->SetPixel(x, y, Color::white.WithAlpha(inside * inside));
            }
        }
        return dot;
    }();
    return texture;
}

void Texture::SetSampling(TextureSampling sampling) {
    currentSampling = sampling;
    changes.Advance();
}

Bytes& Texture::texels() const {
    if (unpacked.empty() && !packed.empty() && !Unpack())
        Log::Error("Cannot decode the picture " + path);
    // Changes nothing once the texels are there. A new texture, or one whose file would not
    // decode, gets zeros.
    unpacked.resize(std::size_t(columns) * rows * texelSize());
    return unpacked;
}

ByteView Texture::pixels() const {
    return texels();
}

std::size_t Texture::OffsetOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= columns || y >= rows) throw std::out_of_range("No such texel");
    // In an Rgba texture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    return (std::size_t(y) * columns + x) * texelSize();
}

Color Texture::GetPixel(int x, int y) const {
    const std::uint8_t* texel = &texels()[OffsetOf(x, y)];
    if (texelFormat == TextureFormat::Alpha) return Color::FromBytes(255, 255, 255, texel[0]);
    return Color::FromBytes(texel[0], texel[1], texel[2], texel[3]);
}

void Texture::SetPixel(int x, int y, Color color) {
    const auto [r, g, b, a] = Color32::From(color);
    const std::uint8_t texel[] = {r, g, b, a};
    // `last` takes all four bytes for Rgba, but just the alpha byte for Alpha, where the colour is
    // dropped.
    SetPixels(x, y, 1, 1, ByteView(texel).last(texelSize()));
}

void Texture::SetPixels(int x, int y, int width, int height, ByteView block) {
    // Comparing with `columns - x` avoids the overflow that `x + width` could have; negative
    // values are ruled out before that.
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > columns - x || height > rows - y ||
        block.size() != std::size_t(width) * height * texelSize()) {
        throw std::out_of_range("The texels do not fit the texture");
    }
    // A block without width may start right at the edge, where `OffsetOf` would throw. It also
    // leaves the file and the revision as they are.
    if (block.empty()) return;
    const std::size_t rowSize = std::size_t(width) * texelSize();
    for (int row = 0; row < height; ++row) {
        std::ranges::copy(block.subspan(row * rowSize, rowSize), &texels()[OffsetOf(x, y + row)]);
    }
    // This must follow the loop, whose first access may still decode the file; dropping it earlier
    // would lose the texels outside the block.
    packed = Bytes();
    changes.Advance();
}

void Texture::ReleaseTexels() const {
    // With `packed` empty the texels are the only copy, so they stay.
    if (!packed.empty()) unpacked = Bytes();
}

Bytes Texture::EncodePng() const {
    // stb_image_write may deliver the file in several pieces, so each goes at the end.
    const auto append = [](void* file, void* data, int size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        static_cast<Bytes*>(file)->insert(static_cast<Bytes*>(file)->end(), bytes, bytes + size);
    };
    const Bytes topFirst = Flipped(texels().data(), std::size_t(columns) * texelSize(), rows);
    Bytes file;
    // The texel size doubles as the channel count, so an Alpha texture becomes a greyscale PNG.
    // The final 0 stands for tightly packed rows.
    stbi_write_png_to_func(append, &file, columns, rows, texelSize(), topFirst.data(), 0);
    return file;
}

}  // namespace gorath
