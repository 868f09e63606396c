#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gorath::bake {

/// sRGB with straight alpha.
struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// An image in memory, top row first.
struct Picture {
    Picture() = default;
    Picture(int width, int height);

    /// Throws on anything that is not a readable image.
    static Picture Decode(const std::string& bytes);
    std::string EncodePng() const;

    Texel& At(int x, int y) { return texels[y * width + x]; }
    const Texel& At(int x, int y) const { return texels[y * width + x]; }

    /// Each new texel is the mean of those that it covers, weighted by their alpha.
    Picture Shrunk(int newWidth, int newHeight) const;

    /// Gives clear texels the colour of their neighbours, so that filtering makes no dark fringe.
    void BleedColours();

    int width = 0;
    int height = 0;
    std::vector<Texel> texels;
};

}  // namespace gorath::bake
