#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace vizlume {

/// The three quads behind the mouth opening, each showing one whole image: "inner" (the depth of the mouth), "bottom"
/// (the lower teeth) and "upper" (the upper teeth). Their corners ride on the face; all else about them is fixed.
class CreateVerticesInnerMouth {
public:
    /// x, y of the named quad's corners, row by row, on a face in these positions; empty for any other name.
    static std::vector<double> getVertices2d(std::span<const double> orgPositions, std::string_view retCat = "");

    static const std::vector<int>& getIndicesUpperTang();
    static const std::vector<int>& getIndicesBottomTang() { return getIndicesUpperTang(); }
    static const std::vector<int>& getIndicesInnerTang();

    static const std::vector<double>& getUvtDataUpperTang();
    static const std::vector<double>& getUvtDataBottomTang() { return getUvtDataUpperTang(); }
    static const std::vector<double>& getUvtDataInnerTang();
};

}  // namespace vizlume
