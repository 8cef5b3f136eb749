#include "tools/assetgen/Generator.h"
#include "tools/assetgen/portraits/Landmarks.h"
#include "tools/assetgen/portraits/Portrait.h"

int main(int argc, char** argv) {
    using namespace vizlume::portrait;
    return vizlume::runGenerator(argc, argv, [](const vizlume::AssetFolders& folders) {
        for (const Person& person : {woman(), man()}) {
            folders.write("portraits/" + person.name + ".png", renderPortrait(person));
            folders.write("portraits/" + person.name + ".xml", landmarkRecord(person));
        }
    });
}
