/*
 * Builds a head model from the mean face and writes its mesh text and index map.
 */
#include "tools/assetgen/head/HeadModel.h"

int main(int argc, char** argv) {
    using namespace vizlume;
    return runGenerator(argc, argv, [](const AssetFolders& folders) {
        const HeadModel head{MeanFace(folders)};
        folders.write("head.obj", head.objText());
        folders.write("poserIndexMap.txt", head.indexMapText());
    });
}
