/*
 * Times the stage at work: a plain frame, one with many effects, a change of make-up and the
 * set-up of a photo. Each function builds its own `RunningApp`, brings it to the state it needs
 * and gives `median` the step to time, with the rest as untimed preparation.
 */
#include "app/common/Global.h"
#include "app/common/HubList.h"
#include "app/common/Lang.h"
#include "bench/Figures.h"
#include "bench/RunningApp.h"
#include "platform/Strings.h"

namespace vizlume::bench {

double framePlain() {
    RunningApp app;
    return median(201, [&] { app.showFrame(); });
}

double frameFull() {
    constexpr int kFrames = 201;
    RunningApp app;
    for (const char* item : {"beard_1_full", "variety_5_slave_masquerade", "glasses_1_classic"}) {
        app.stage().loadAccessories(concat("items/acce_", item, ".png"));
        app.run("settle");
    }
    app.run("tap strIconMenuSimulation; settle; tap strIconMenuSimulationAging; settle");
    app.run("slide gageBarNameSimulationAging 100; tap back; settle; tap strIconMenuSimulationSurgeryEyes; settle");
    const std::string laugh = buttonEvent("Expressions", Lang.strIconMenuExpressionsLaugh);
    int frame = 0;
    const auto keepLaughing = [&] {
        // Sends the event before frame 0 and then once every `normalFlameRate` frames.
        if (frame++ % Global.normalFlameRate == 0) app.driver().ed().dispatchEvt(laugh);
    };
    return median(
        kFrames, [&] { app.showFrame(); }, keepLaughing);
}

double makeupSample() {
    RunningApp app;
    app.run("tap strIconMenuMakeup; settle; tap strIconMenuMakeupSampleMakeup; settle");
    // No other sample paints as many layers.
    const auto applyRock = [&] {
        app.run("tap strMakeupSamplesRock");
        app.showFrame();
    };
    // Each run starts from a bare face at rest, so the sample is applied anew.
    return median(31, applyRock, [&] { app.run("tap strMakeupSamplesNone; settle"); });
}

double modelSetup() {
    RunningApp app;
    // The delays on the way pass in virtual time; the few frames worked meanwhile are not drawn on the screen.
    return median(15, [&] {
        // This only asks for the set-up, so the settling has to be timed with it.
        app.loadPhoto();
        app.run("settle");
    });
}

}  // namespace vizlume::bench
