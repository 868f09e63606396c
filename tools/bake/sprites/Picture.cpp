/*
 * Reads, writes and reworks images as rows of Texel, using stb_image for the file formats. Shrunk
 * and BleedColours both average colours through TexelMean, with weights that keep the meaningless
 * colour of clear texels out of the result.
 */
#include "bake/sprites/Picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace gorath::bake {
namespace {

class TexelMean {
public:
    void Add(Texel texel, int weight) {
        r += texel.r * weight;
        g += texel.g * weight;
        b += texel.b * weight;
        total += weight;
    }
    Texel WithAlpha(int alpha) const {
        const auto mean = [&](int sum) {
            // With no weight at all the sums are zero too, and dividing by 1 gives black instead
            // of a division by zero.
            return static_cast<std::uint8_t>(sum / std::max(total, 1));
        };
        return {mean(r), mean(g), mean(b), static_cast<std::uint8_t>(alpha)};
    }
    int weight() const { return total; }

private:
    int r = 0, g = 0, b = 0, total = 0;
};

}  // namespace

Picture::Picture(int width, int height) : width(width), height(height), texels(width * height) {}

Picture Picture::Decode(const std::string& bytes) {
    int width = 0, height = 0;
    // The final 4 asks for four channels whatever the file holds, so that the bytes match Texel
    // and can be copied whole.
    stbi_uc* data =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, nullptr, 4);
    if (!data) throw std::runtime_error("not a readable image");
    Picture picture(width, height);
    std::memcpy(picture.texels.data(), data, picture.texels.size() * sizeof(Texel));
    stbi_image_free(data);
    return picture;
}

std::string Picture::EncodePng() const {
    std::string png;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &png, width, height, 4, texels.data(), 0);
    return png;
}

Picture Picture::Shrunk(int newWidth, int newHeight) const {
    Picture small(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        const int top = y * height / newHeight;
        // Five rows shrunk to two are shared as 0-1 and 2-4, none twice. When enlarging, the span
        // could be empty, and the maximum keeps one row in it.
        const int bottom = std::max(top + 1, (y + 1) * height / newHeight);
        for (int x = 0; x < newWidth; ++x) {
            const int left = x * width / newWidth;
            const int right = std::max(left + 1, (x + 1) * width / newWidth);
            TexelMean mean;
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    mean.Add(At(column, row), At(column, row).a);
                }
            }
            // The weight is the sum of the alphas, so two opaque and two clear texels give an
            // alpha of 127 in the full colour of the opaque ones.
            small.At(x, y) = mean.WithAlpha(mean.weight() / ((right - left) * (bottom - top)));
        }
    }
    return small;
}

void Picture::BleedColours() {
    // As far as the smallest mip level reaches.
    constexpr int reach = 4;
    std::vector<char> hasColour(texels.size());
    std::ranges::transform(texels, hasColour.begin(), [](Texel texel) { return texel.a > 0; });
    for (int pass = 0; pass < reach; ++pass) {
        // A snapshot, so colour spreads by one texel a pass whatever the scanning order. Texels
        // filled during the pass weigh nothing until the next.
        const std::vector<char> hadColour = hasColour;
        for (int index = 0; index < std::ssize(texels); ++index) {
            if (hadColour[index]) continue;
            const int x = index % width, y = index / width;
            TexelMean mean;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1);
                     ++column) {
                    mean.Add(At(column, row), hadColour[row * width + column]);
                }
            }
            texels[index] = mean.WithAlpha(0);
            hasColour[index] = mean.weight() > 0;
        }
    }
}

}  // namespace gorath::bake
