/*
 * Writes faceMask.txt with one "u,v" line for each mean face point, in the points' order; each is
 * scaled by the mask's face width and offset from its nose bridge, where (0, 0) lands.
 */
#include "geometry/FaceMask.h"
#include "tools/assetgen/meanface/MeanFace.h"

int main(int argc, char** argv) {
    using namespace vizlume;
    return runGenerator(argc, argv, [](const AssetFolders& folders) {
        const MeanFace face(folders);
        std::string table;
        for (const Point point : face.points()) {
            const Point uv = Point{kFaceMaskNoseBridgeU, kFaceMaskNoseBridgeV} + point * kFaceMaskFaceWidth;
            table += decimalText(uv.x, 6) + ',' + decimalText(uv.y, 6) + '\n';
        }
        table.pop_back();  // A last line end would read as one more number.
        folders.write("faceMask.txt", table);
    });
}
