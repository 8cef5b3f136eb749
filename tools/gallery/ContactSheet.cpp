/*
 * Lays out the pictures in a grid and writes one PNG for each page. The first picture sets the
 * cell size, so all must be the same size. A page that cannot be written ends the run, and the
 * pages before it stay on disk.
 */
#include "tools/gallery/ContactSheet.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/ImageCodecs.h"

namespace vizlume {
namespace {

// In pixels. A page fits a large monitor unscaled.
constexpr int kPageWidth = 2000;
constexpr int kPageHeight = 1500;
constexpr int kGap = 6;
constexpr int kLabelHeight = 30;

constexpr Rgb kPaper = 0x202020;
constexpr TextStyle kLabelStyle{.size = 20, .color = 0xFFFFFF};

int cellWidth(const Bitmap& picture) {
    return picture.width() + kGap;
}

int cellHeight(const Bitmap& picture) {
    return picture.height() + kLabelHeight;
}

}  // namespace

Result<std::vector<std::string>> ContactSheet::write(const std::string& stem) const {
    std::vector<std::string> paths;
    for (std::span<const Tile> rest = _tiles; !rest.empty();) {
        // Pictures of 300 by 400 make cells of 306 by 430, so 6 columns and 3 rows, or 18 to a
        // page. A picture larger than the page still gets one cell; with 0 the loop would never
        // end.
        const int columns = std::max(1, kPageWidth / cellWidth(rest.front().picture));
        const int rows = std::max(1, kPageHeight / cellHeight(rest.front().picture));
        const auto page = rest.first(std::min<size_t>(rest.size(), columns * rows));
        rest = rest.subspan(page.size());

        paths.push_back(stem + "-" + std::to_string(paths.size() + 1) + ".png");
        const Result<> written = writeFile(paths.back(), encodePng(drawPage(page, columns)));
        if (!written) return written.failure();
    }
    return paths;
}

Bitmap ContactSheet::drawPage(std::span<const Tile> tiles, int columns) {
    const int count = static_cast<int>(tiles.size());
    const int width = cellWidth(tiles.front().picture);
    const int height = cellHeight(tiles.front().picture);
    // The last page shrinks to its tiles: 4 tiles in 6 columns are 4 cells wide, and 7 tiles need
    // (7 + 5) / 6 = 2 rows.
    Bitmap page(std::min(count, columns) * width, (count + columns - 1) / columns * height, makePixel(kPaper));
    Canvas canvas(page);
    for (int i = 0; i < count; ++i) {
        canvas.state.transform = Matrix::translation(i % columns * width + kGap / 2, i / columns * height);
        canvas.drawArtwork(*shapeText(tiles[i].label, kLabelStyle));
        canvas.drawBitmap(tiles[i].picture, Matrix::translation(0, kLabelHeight));
    }
    return page;
}

}  // namespace vizlume
