/*
 * Pastes the collected pictures, which must share one size, into a single grid texture and writes
 * that as a PNG.
 */
#include "drive/gallery/ContactSheet.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/render/Texture.h"

namespace gorath::drive {

void ContactSheet::Save(const std::filesystem::path& file) const {
    const int count = static_cast<int>(pictures.size());
    const int width = pictures.at(0)->width(), height = pictures.at(0)->height();
    // Rounds up, so 7 pictures in 3 columns get (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;

    Texture sheet(width * std::min(count, columns), height * rows);
    for (int index = 0; index < count; ++index) {
        // SetPixels counts from the bottom: of 3 rows, picture 0 goes into row 2.
        const int rowFromBottom = rows - 1 - index / columns;
        sheet.SetPixels(index % columns * width, rowFromBottom * height, width, height,
                        pictures[index]->pixels());
    }

    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << AsText(sheet.EncodePng()) << std::flush;
    if (!out) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace gorath::drive
