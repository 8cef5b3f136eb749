/*
 * Checks the logo on a finished picture by its pixels and the share row by the labels it shows.
 * The expected labels are built from the same bits that set up the headless sharing service, so
 * each mix of services is compared as a whole, order included.
 */
#include <gtest/gtest.h>

#include "app/common/DeviceFacts.h"
#include "output/Logo.h"
#include "output/PMenuBottomSavedImage.h"
#include "platform/headless/HeadlessHost.h"
#include "tools/drive/ShownLayers.h"

namespace vizlume {
namespace {

TEST(Logo, IsBlackOrWhiteByThePackedMeanUnderIt) {
    // The ground counts as one packed number, with the limit between 0x888888 and 0x888889. That
    // is why pure red takes the black logo and the brighter cyan the white one.
    const std::pair<Pixel, bool> cases[] = {{makePixel(0x888889), true},
                                            {makePixel(0x888888), false},
                                            {makePixel(0xFF0000), true},
                                            {makePixel(0x00FFFF), false},
                                            {kTransparent, true}};
    for (const auto& [ground, isBlack] : cases) {
        const Bitmap picture(400, 200, ground);
        const Bitmap plain = picture.cropped(picture.rect(), kWhite);
        const Bitmap saved = withLogo(picture);
        int strongest = 0;
        for (const Pixel pixel : saved.pixels()) {
            const int change = redOf(pixel) - redOf(plain.pixel(0, 0));
            if (std::abs(change) > std::abs(strongest)) strongest = change;
        }
        // On 0x888889 the red channel is 136, so a black logo at 0.3 changes it by -40.8; on
        // 0x888888 a white one adds 0.3 * 119 = 35.7.
        EXPECT_NEAR(strongest, 0.3 * ((isBlack ? 0 : 255) - redOf(plain.pixel(0, 0))), 2) << std::hex << ground;
        for (const PixelRect clear : {PixelRect{370, 0, 30, 200}, {0, 170, 400, 30}, {0, 0, 400, 90}}) {
            EXPECT_EQ(saved.cropped(clear), plain.cropped(clear));
        }
    }
}

TEST(ShareRow, ShowsWhatIsAvailableAndFramesTwoOrMore) {
    const std::pair<const char*, LangId> targets[] = {{"FACEBOOK", &LangTexts::strIconMenuShareFacebook},
                                                      {"TWITTER", &LangTexts::strIconMenuShareTwitter},
                                                      {"SINAWEIBO", &LangTexts::strIconMenuShareWeibo},
                                                      {"SMS", &LangTexts::strIconMenuShareEmail},
                                                      {"generic", &LangTexts::strIconMenuShareOthers}};
    for (const bool ios : {true, false}) {
        HeadlessHost host({.ios = ios});
        recordDeviceFacts(host);
        ED ed(host);
        RecordingSharing& sharing = *host.sharing();
        // Every mix of the five, and then no sharing at all.
        for (int mix = 0; mix <= 32; ++mix) {
            std::vector expected{Lang.strIconMenuShareSave};
            sharing.services.clear();
            for (int i = 0; i < 5; ++i) {
                // Bit i of mix switches target i on. 32 has none of the five low bits set, so the
                // last round expects the save label alone.
                if (!(mix >> i & 1)) continue;
                sharing.services.insert(targets[i].first);
                expected.push_back(Lang.*targets[i].second);
            }
            // Save plus two services makes three labels, and from there on the Share label joins
            // them at the end.
            if (expected.size() > 2) expected.push_back(Lang.strIconMenuShare);
            host.hasSharing = mix < 32;
            // In the round without sharing, generic stays true, so a row that looked at it alone
            // would show a label too many.
            sharing.generic = sharing.services.contains("generic") || !host.hasSharing;

            const PMenuBottomSavedImage row(ed);
            std::vector<std::string> shown;
            for (const TextField* label : shownLayers<TextField>(row)) shown.push_back(label->text());
            EXPECT_EQ(shown, expected);
        }
    }
}

}  // namespace
}  // namespace vizlume
