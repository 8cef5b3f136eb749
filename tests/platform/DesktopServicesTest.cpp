/*
 * Exercises the desktop services with real files, a headless screen and a small script that plays
 * the mailer, all below the home folder of a HeadlessHost.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include "platform/Files.h"
#include "platform/ImageCodecs.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/headless/HeadlessHost.h"

namespace vizlume {
namespace {

TEST(FileAnalytics, AppendsOneJsonLinePerReport) {
    const HeadlessHost host;
    FileAnalytics analytics(host.home() + "/reports");
    analytics.start("p");
    analytics.event("c", "a", "", 3);
    analytics.exception("two\n\"lines\"", true);
    // The line break inside the description is written as an escape, so each report stays on a
    // line of its own. The keys come in alphabetical order.
    EXPECT_EQ(*readFile(host.home() + "/reports"),
              R"({"action":"a","category":"c","label":"","property":"p","type":"event","value":3}
{"description":"two\n\"lines\"","fatal":true,"property":"p","type":"exception"}
)");
}

TEST(PictureBanner, FillsTheBandAtTheTopUntilItIsDestroyed) {
    HeadlessHost host({.width = 720, .height = 960});  // The band is 80 pixels high.
    const Bitmap bare = host.screenshot();
    PictureBanner banner(host.screen(), Bitmap(50, 10, kWhite));
    ASSERT_TRUE(banner.show());
    // The banner of 50 by 10 grows eightfold to 400 by 80. Cropping from -160 sets it in the
    // middle of the 720 columns, with black all around.
    EXPECT_EQ(host.screenshot(), Bitmap(400, 80, kWhite).cropped({-160, 0, 720, 960}, makePixel(0x000000)));
    banner.destroy();
    EXPECT_EQ(host.screenshot(), bare);
}

TEST(FileSharing, HandsThePictureToTheMailerWhereThereIsOneAndUsesNoShell) {
    const HeadlessHost host;
    const std::string mailer = host.home() + "/xdg-email";
    const QByteArray searchPath = qgetenv("PATH");
    // With PATH narrowed to the home folder, no mailer is found until the script below is written
    // there.
    qputenv("PATH", host.home().c_str());
    FileSharing sharing(host.home() + "/shared");
    EXPECT_FALSE(sharing.isServiceAvailable("SMS"));

    // The script writes to a .part file and renames it, so the wait below cannot see half a call.
    // mv needs its full path because PATH no longer leads to it.
    EXPECT_TRUE(writeFile(mailer, "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.part\" && /bin/mv \"$0.part\" \"$0.call\"\n"));
    QFile::setPermissions(mailer.c_str(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(sharing.isServiceAvailable("SMS"));
    EXPECT_FALSE(sharing.isServiceAvailable("FACEBOOK"));
    sharing.compose("SMS", "a $(b); c", Bitmap(8, 8, kWhite));
    qputenv("PATH", searchPath);

    for (const QDeadlineTimer patience(60'000); !fileExists(mailer + ".call"); QThread::msleep(10)) {
        ASSERT_FALSE(patience.hasExpired());
    }
    const std::string attachment = host.home() + "/shared/Vizlume.jpg";
    EXPECT_EQ(*readFile(mailer + ".call"), "--utf8|--body|a $(b); c|--attach|" + attachment + "|");
    EXPECT_EQ(*decodeImage(*readFile(attachment)), Bitmap(8, 8, kWhite));
}

}  // namespace
}  // namespace vizlume
