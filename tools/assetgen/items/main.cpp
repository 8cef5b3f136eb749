// Gives the accessories' flat drawings depth, light and hair; see assets/items/README.md.

#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Parallel.h"
#include "tools/assetgen/items/Accessory.h"
#include "tools/assetgen/items/Layouts.h"

namespace vizlume {
namespace {

void generateItems(const AssetFolders& folders) {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folders.sources / "items")) {
        const std::string name = file.path().stem();
        // The mannequin lacks this prefix, so it gets no output of its own.
        if (name.starts_with("acce_")) names.push_back(name);
    }
    // Rendered once before the parallel loop; the tasks only read it through the const reference.
    const Patch mannequin = renderAccessory(folders.read("items/mannequin.svg"));

    parallelFor(static_cast<int>(names.size()), [&](int i) {
        const std::string& name = names[i];
        const Patch accessory = renderAccessory(folders.read("items/" + name + ".svg"));
        // The underscores on both sides count: a name that merely ends in "_fixed" gets the
        // face-mask layout.
        const bool isRigid = name.starts_with("acce_glasses_") || name.find("_fixed_") != std::string::npos;
        folders.write("items/" + name + ".png", isRigid ? rigidLayout(accessory) : faceMaskLayout(accessory));
        // A rigid accessory is shown without the mannequin, which the null pointer says.
        folders.write("items/thumbnails/" + name + ".png", thumbnail(accessory, isRigid ? nullptr : &mannequin));
    });
}

}  // namespace
}  // namespace vizlume

int main(int argc, char** argv) {
    return vizlume::runGenerator(argc, argv, vizlume::generateItems);
}
