// Paints what the stage lays behind and over the skin: the inside of the mouth and the marks of age.

#include "tools/assetgen/Generator.h"
#include "tools/assetgen/skin/AgingMask.h"
#include "tools/assetgen/skin/MouthInterior.h"

int main(int argc, char** argv) {
    using namespace vizlume;
    return runGenerator(argc, argv, [](const AssetFolders& folders) {
        folders.write("skin/tang_upper.png", paintUpperTeeth());
        folders.write("skin/tang_bottom.png", paintLowerTeeth());
        folders.write("skin/tang_inner.png", paintMouthDepth());
        folders.write("skin/simulationAgingMask.png", paintAgingMask(MeanFace(folders)));
    });
}
