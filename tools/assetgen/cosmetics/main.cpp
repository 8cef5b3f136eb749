#include "tools/assetgen/Generator.h"
#include "tools/assetgen/cosmetics/Brows.h"
#include "tools/assetgen/cosmetics/Icons.h"
using namespace vizlume;
int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](const AssetFolders& f) {
        Lids lids{Curve({{-321, 24}, {-296, 3}, {-266, -10}, {-233, -14}, {-201, -10}, {-168, 7}, {-140, 33}}),
                  Curve({{-321, 24}, {-297, 37}, {-268, 45}, {-236, 48}, {-204, 45}, {-171, 38}, {-140, 33}})};
        for (auto& s : browShapes())
            f.write(std::string("cosmetics/icon_eyebrow_") + s.name + ".png", browIcon(lids, paintBrow(s)));
        f.write("cosmetics/icon_eyebrow_00.png", browIcon(lids, paintOwnBrow()));
        for (auto& s : lashStyles())
            f.write(std::string("cosmetics/icon_eyeLashes") + s.name + ".png",
                    lashIcon(lids, paintLashes(lids, Lid::kUpper, s), paintLashes(lids, Lid::kLower, s)));
    });
}
