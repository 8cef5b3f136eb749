#pragma once

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Result.h"

namespace vizlume {

/// Labelled pictures of one size, laid out on as many pages as they need.
class ContactSheet {
public:
    void add(std::string label, Bitmap picture) { _tiles.push_back({std::move(label), std::move(picture)}); }

    /// Writes "<stem>-1.png", "<stem>-2.png" and so on, and gives their paths.
    Result<std::vector<std::string>> write(const std::string& stem) const;

private:
    struct Tile {
        std::string label;
        Bitmap picture;
    };

    static Bitmap drawPage(std::span<const Tile> tiles, int columns);

    std::vector<Tile> _tiles;
};

}  // namespace vizlume
