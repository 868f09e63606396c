#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace gorath {
class Texture;
}

namespace gorath::drive {

/// Pictures of one size, laid out in rows from the top left.
class ContactSheet {
public:
    explicit ContactSheet(int columns) : columns(columns) {}

    void Add(std::shared_ptr<Texture> picture) { pictures.push_back(std::move(picture)); }

    std::size_t size() const { return pictures.size(); }

    /// Writes a PNG file. There must be a picture.
    void Save(const std::filesystem::path& file) const;

private:
    int columns;
    std::vector<std::shared_ptr<Texture>> pictures;
};

}  // namespace gorath::drive
