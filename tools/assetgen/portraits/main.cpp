// Renders the two built-in faces and writes their landmark records.

#include "tools/assetgen/Generator.h"
#include "tools/assetgen/portraits/Landmarks.h"
#include "tools/assetgen/portraits/Portrait.h"

int main(int argc, char** argv) {
    using namespace vizlume;
    return runGenerator(argc, argv, [](const AssetFolders& folders) {
        for (const Person& person : {woman(), man()}) {
            // The name is the stem of both files, so the two people need different names, or their
            // pictures and records would be written to the same paths.
            folders.write("portraits/" + person.name + ".png", renderPortrait(person));
            folders.write("portraits/" + person.name + ".xml", landmarkRecord(person));
        }
    });
}
