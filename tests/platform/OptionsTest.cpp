/*
 * Feeds command lines and environment variables to the option parser and checks the values it
 * yields or the error it gives instead. The environment belongs to the whole process, so each
 * variable is set just before the parse and removed after it.
 */
#include <gmock/gmock.h>

#include "platform/desktop/Options.h"

namespace vizlume {
namespace {

using Arguments = std::vector<std::string>;

TEST(Options, AreReadFromTheCommandLineAndTheEnvironment) {
    setenv("VIZLUME_AP_KEY", "abcdefg", 1);
    const auto options = parseOptions(Program::Driver, Arguments{"--size", "600x900", "--lang", "zh_Hans", "--service",
                                                                 "https://example.org", "--seed", "9"});
    // This comes before the ASSERT, which would leave the test on failure with the variable still
    // set.
    unsetenv("VIZLUME_AP_KEY");
    ASSERT_TRUE(options) << options.error();
    EXPECT_EQ(options->size->height, 900);
    // Values are normalised: the underscore becomes a hyphen, and the service root gains a closing
    // slash.
    EXPECT_EQ(options->language, "zh-Hans");
    EXPECT_EQ(options->seed, 9u);
    EXPECT_EQ(options->settings.serviceRoot, "https://example.org/");
    EXPECT_EQ(options->settings.apKey, "abcdefg");
}

TEST(Options, ABadOneIsNamed) {
    // A seed is refused here although the test above passes one, because this is the App and not
    // the Driver. The error must contain the option's name.
    for (const Arguments& arguments : std::vector<Arguments>{{"--frob"},
                                                             {"--seed", "1"},
                                                             {"--home"},
                                                             {"--size", "0x0"},
                                                             {"--size", "600"},
                                                             {"--lang", "a b"},
                                                             {"--service", "http://example.org"}}) {
        const auto options = parseOptions(Program::App, arguments);
        ASSERT_FALSE(options) << arguments[0];
        EXPECT_THAT(options.error(), testing::HasSubstr(arguments[0]));
    }
    setenv("VIZLUME_BANNER_IMAGE", "/no/such/file.png", 1);
    // A value from the environment is checked as well: a missing image file fails the parse.
    EXPECT_FALSE(parseOptions(Program::App, {}));
    unsetenv("VIZLUME_BANNER_IMAGE");
}

}  // namespace
}  // namespace vizlume
