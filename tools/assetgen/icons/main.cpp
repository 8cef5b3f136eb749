/*
 * Reads each SVG sheet in the icons source folder into one IconSheets and writes the icons cut
 * from them.
 */
#include <filesystem>

#include "tools/assetgen/Generator.h"
#include "tools/assetgen/icons/IconSheets.h"

int main(int argc, char** argv) {
    return vizlume::runGenerator(argc, argv, [](const vizlume::AssetFolders& folders) {
        vizlume::IconSheets sheets;
        for (const auto& entry : std::filesystem::directory_iterator(folders.sources / "icons")) {
            if (entry.path().extension() != ".svg") continue;
            const std::string name = "icons/" + entry.path().filename().string();
            sheets.add(name, folders.read(name));
        }
        // Cutting waits until all sheets are in, because an icon may use parts from another sheet.
        for (const auto& [name, svg] : sheets.cut()) folders.write("icons/" + name, svg);
    });
}
