#pragma once

#include <memory>
#include <string>

#include "base/Bytes.h"
#include "base/math/Color.h"
#include "engine/render/Revision.h"
#include "engine/scene/Asset.h"

namespace gorath {

enum class TextureFormat {
    /// Four bytes a texel, with straight alpha.
    Rgba,
    /// One byte a texel, read as white with that alpha.
    Alpha,
};

struct TextureSampling {
    bool repeats = false;
    /// How many halved copies serve when it is drawn small.
    int mipLevels = 0;
};

/// A picture. Its rows run from the bottom up, as its coordinates do.
class Texture : public Asset {
public:
    /// All transparent.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);

    /// A baked PNG, which repeats. It is decoded when its texels are first needed.
    static std::shared_ptr<Texture> LoadAsset(const std::string& path);
    /// From the bytes of a PNG or JPEG file; null when they are neither, or too large a picture.
    static std::shared_ptr<Texture> Decode(ByteView file);
    static const std::shared_ptr<Texture>& White();
    /// A white disc that fades toward its edge.
    static const std::shared_ptr<Texture>& SoftDot();

    int width() const { return columns; }
    int height() const { return rows; }
    TextureFormat format() const { return texelFormat; }
    TextureSampling sampling() const { return currentSampling; }
    void SetSampling(TextureSampling sampling);

    ByteView pixels() const;
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// These throw when the block does not lie inside or `block` is not its size.
    void SetPixels(int x, int y, int width, int height, ByteView block);
    void SetPixels(ByteView all) { SetPixels(0, 0, columns, rows, all); }

    /// Frees the texels of an unchanged picture file, which can be decoded again when needed.
    /// Ends every view that `pixels` has given.
    void ReleaseTexels() const;

    Bytes EncodePng() const;

    const Revision& revision() const { return changes; }

private:
    static std::shared_ptr<Texture> Open(ByteView file);
    bool Unpack() const;
    int texelSize() const { return texelFormat == TextureFormat::Rgba ? 4 : 1; }
    std::size_t OffsetOf(int x, int y) const;
    Bytes& texels() const;

    int columns;
    int rows;
    TextureFormat texelFormat;
    TextureSampling currentSampling;
    /// The picture file, until a texel is changed.
    mutable Bytes packed;
    mutable Bytes unpacked;
    Revision changes;
};

}  // namespace gorath
