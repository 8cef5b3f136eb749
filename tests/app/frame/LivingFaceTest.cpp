/*
 * Checks that the face moves by itself, lies at rest once the motion is stopped, and fills the
 * stage at two window sizes. The shift comes from a mesh file that the driver writes on command,
 * so a reading holds for that moment. `settle` precedes the readings.
 */
#include <algorithm>

#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "tests/app/frame/App.h"

namespace vizlume {
namespace {

class LivingFace : public App {
protected:
    /// How far any vertex lies from its place at rest, by the driver's `mesh` file.
    double largestShift() {
        const std::string path = host().home() + "/mesh.txt";
        run("mesh " + path);
        const std::string text = *readFile(path);
        const std::vector<std::string_view> lines = splitLines(trimmed(text));
        EXPECT_EQ(lines.size(), kVertexCount);
        double largest = 0;
        for (const std::string_view line : lines) {
            const std::vector<std::string_view> fields = split(line, ' ');
            EXPECT_EQ(fields.size(), 6);
            // A line `0 0 0 3 4 0` gives (0, 0) and (3, 4), hence a shift of 5; fields 2 and 5 go
            // unread.
            const auto pointAt = [&](int i) {
                return Point{parseReal(fields.at(i)).value(), parseReal(fields.at(i + 1)).value()};
            };
            largest = std::max(largest, (pointAt(3) - pointAt(0)).length());
        }
        return largest;
    }
};

TEST_F(LivingFace, MovesByItselfAndSettlingWaitsForItsNextFrameEvenWhenItIsStopped) {
    launch();
    run("settle; wait 2000");
    EXPECT_GT(largestShift(), 1);
    run("tap strIconMenuTopMotion; settle");
    EXPECT_EQ(largestShift(), 0);
    // Written straight into the field, with no slide on a bar, so the stopped face must take it up
    // by its next frame.
    driver().ed().valGageSimulationSurgeryFaceLong = 50;
    run("settle");
    EXPECT_GT(largestShift(), 1);
}

TEST_F(LivingFace, TheBuiltInOneFillsATallPhoneAndATablet) {
    for (const auto& size : {std::pair{270, 600}, {384, 512}}) {
        std::tie(setup.width, setup.height) = size;
        launch();
        run("settle");
        const Bitmap shown = stage().getImage();
        EXPECT_EQ(std::pair(shown.width(), shown.height()), std::pair(Global.stageWidth, Global.stageHeight));
    }
}

}  // namespace
}  // namespace vizlume
