// Renders the two built-in faces and writes their landmark records.

#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Parallel.h"
#include "tools/assetgen/portraits/Landmarks.h"
#include "tools/assetgen/portraits/Portrait.h"

int main(int argc, char** argv) {
    using namespace vizlume;
    return runGenerator(argc, argv, [](const AssetFolders& folders) {
        const Person people[] = {woman(), man()};
        parallelFor(std::size(people), [&](int i) {
            folders.write("portraits/" + people[i].name + ".png", renderPortrait(people[i]));
            folders.write("portraits/" + people[i].name + ".xml", landmarkRecord(people[i]));
        });
    });
}
