#include "tools/assetgen/Generator.h"
#include "tools/assetgen/portraits/Landmarks.h"
#include "tools/assetgen/portraits/Portrait.h"

int main(int argc, char** argv) {
    using namespace vizlume::portrait;
    return vizlume::runGenerator(argc, argv, [](const vizlume::AssetFolders& folders) {
        const Person people[] = {woman(), man()};
        vizlume::parallelFor(int(std::size(people)), [&](int i) {
            folders.write("portraits/" + people[i].name + ".png", renderPortrait(people[i]));
            folders.write("portraits/" + people[i].name + ".xml", landmarkRecord(people[i]));
        });
    });
}
