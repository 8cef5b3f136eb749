/*
 * One table describes the command line options and the environment variables, and both the parser
 * and the help text walk through it. Each row's take function stores a value and says whether it
 * is acceptable. Arguments are handled first, in their order, then the variables in table order;
 * the first refusal ends the parse with a complaint. Programs call optionsOrExit, and then
 * startServiceIfNeeded fills in the service's address and key if none was named.
 */
#include "platform/desktop/Options.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <QFile>
#include <QRegularExpression>

#include "platform/Files.h"
#include "platform/ImageCodecs.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace vizlume {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

// A row of the table. A take function may store a value and still refuse it, because parseOptions
// then returns a failure and drops the half-filled Options.
struct Option {
    std::string_view name;  ///< "--option" or "VARIABLE"
    std::string_view valueName;
    std::string_view help;  ///< also says what is wrong with a value that `take` refuses
    bool (*take)(Options&, const std::string& value);
    bool driverOnly = false;

    bool isVariable() const { return !name.starts_with("--"); }
};

// The pattern must cover the whole value, not just a part of it.
bool matches(const std::string& value, const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value.c_str()).hasMatch();
}

// Accepts 720x1280, but not 1280x720, which is wider than high, nor 200x900, which is higher than
// four times its width. A side that is no number becomes 0 and so falls below the minimum. The
// height needs no minimum of its own, being at least the width.
bool takeSize(Options& options, const std::string& value) {
    const auto sides = split(value, 'x');
    if (sides.size() != 2) return false;
    const int width = parseInt(sides[0]).value_or(0);
    const int height = parseInt(sides[1]).value_or(0);
    options.size = {width, height};
    return width >= kSmallestSide && width <= height && height <= std::min(kLargestSide, 4 * width);
}

/// Also in the form that the system's locales have, "zh_CN".
bool takeLanguage(Options& options, const std::string& value) {
    // "zh_CN" is stored as "zh-CN". A locale with an encoding, such as "de_DE.UTF-8", is refused
    // for its dot.
    options.language = value;
    std::ranges::replace(options.language, '_', '-');
    return matches(options.language, "[A-Za-z]+(-\\w+)*");
}

bool takeService(Options& options, const std::string& value) {
    // The root ends in a slash, so that paths can be appended to it. A query or fragment is
    // refused below because an appended path would become part of it.
    options.settings.serviceRoot = value.ends_with('/') ? value : value + '/';
    return isSafeUrl(value) && value.find_first_of("?#") == value.npos;
}

bool takeBannerImage(Options& options, const std::string& value) {
    const Result<std::string> file = readFile(value);
    // A file that cannot be read passes its failure on, so the one check below covers reading and
    // decoding.
    const Result<Bitmap> image = file ? decodeImage(*file) : file.failure();
    if (image) options.bannerImage = *image;
    return bool(image);
}

bool takeAnalyticsFile(Options& options, const std::string& value) {
    options.analyticsFile = value;
    // Opening for appending tests that the file is writable: it creates a missing file and leaves
    // the contents of an existing one alone.
    return QFile(QString::fromStdString(value)).open(QIODevice::Append);
}

// The member pointer picks the setting, so one function serves several rows. Both of the setting's
// per-platform values get the same id.
template <Settings::PerPlatform Settings::*id>
bool takeId(Options& options, const std::string& value) {
    options.settings.*id = {value, value};
    return matches(value, "[\\w./~-]+");
}

// The help lists the rows in this order. The names must stay string literals, as getenv below
// reads them up to their terminating zero.
const Option kOptions[] = {
    {"--size", "WxH", "the screen's size in pixels: upright, 200 to 8192 a side", takeSize},
    {"--lang", "TAG", "a language tag such as de or zh-Hans, in place of the system's", takeLanguage},
    {"--home", "DIR", "a directory for storage/, cache/ and pictures/, in place of the user's",
     [](Options& options, const std::string& value) { return !(options.home = value).empty() && !fileExists(value); }},
    {"--service", "URL", "an HTTPS address (HTTP only on this machine), in place of the local service", takeService},
    {"--seed", "N", "a whole number that seeds the random source",
     [](Options& options, const std::string& value) {
         options.seed = parseInt(value).value_or(0);
         return parseInt(value).has_value();
     },
     true},
    {"VIZLUME_AP_KEY", "KEY", "the application key for --service, without blanks",
     [](Options& options, const std::string& value) { return matches(options.settings.apKey = value, "[!-~]+"); }},
    {"VIZLUME_STORE_ID", "ID", "the app's id in the store", takeId<&Settings::storeId>},
    {"VIZLUME_BANNER_ID", "ID", "the banner's unit id", takeId<&Settings::bannerUnitId>},
    {"VIZLUME_BANNER_IMAGE", "FILE", "a PNG or JPEG file to show as the banner", takeBannerImage},
    {"VIZLUME_ANALYTICS_ID", "ID", "the analytics property id", takeId<&Settings::analyticsPropertyId>},
    {"VIZLUME_ANALYTICS_FILE", "FILE", "a writable file that gets one JSON line per report", takeAnalyticsFile},
};

bool belongsTo(const Option& option, Program program) {
    return !option.driverOnly || program == Program::Driver;
}

std::string helpText(Program program) {
    std::string options;
    std::string variables;
    for (const Option& option : kOptions) {
        if (!belongsTo(option, program)) continue;
        std::string usage = concat("  ", option.name, option.isVariable() ? "=" : " ", option.valueName);
        // Pads the usage so that the help texts line up: "  --size WxH" grows from 12 characters
        // to 18. A usage longer than its column would be cut off, so a longer name needs a wider
        // column.
        usage.resize(option.isVariable() ? 32 : 18, ' ');
        (option.isVariable() ? variables : options) += concat(usage, option.help, "\n");
    }
    return concat(
        program == Program::App ? "usage: vizlume [OPTION...]" : "usage: vizlume-drive [OPTION...] < COMMANDS", "\n\n",
        options, "  --help, --version\n\nSettings, from the environment:\n", variables);
}

/// Never quotes the value, which may be a secret.
Failure complaintAbout(const Option& option) {
    return {concat(option.name, " needs ", option.help)};
}

}  // namespace

Result<Options> parseOptions(Program program, std::span<const std::string> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // Help and version answer at once with fresh Options, whatever follows them; a mistake
        // further left is reported first.
        if (arguments[i] == "--help") return Options{.reply = helpText(program)};
        if (arguments[i] == "--version") return Options{.reply = "Vizlume " VIZLUME_VERSION "\n"};
        const Option* option = std::ranges::find(kOptions, arguments[i], &Option::name);
        // A variable's name is no option, so it is unknown on the command line.
        if (option == std::end(kOptions) || option->isVariable() || !belongsTo(*option, program)) {
            return Failure{"unknown option " + arguments[i] + " (try --help)"};
        }
        // Steps on to the value, which is the next argument even if it starts with dashes. The end
        // of the list is checked before the value is read. When an option is repeated, the later
        // value wins.
        if (++i == arguments.size() || !option->take(options, arguments[i])) return complaintAbout(*option);
    }
    for (const Option& option : kOptions) {
        const char* value = option.isVariable() ? std::getenv(option.name.data()) : nullptr;
        // A variable that is set but empty counts as unset.
        if (value && *value && !option.take(options, value)) return complaintAbout(option);
    }
    return options;
}

Options optionsOrExit(Program program, int argc, char** argv) {
    const Result<Options> options = parseOptions(program, std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        logLine(options.error());
        std::exit(2);
    }
    // Only help and version fill the reply, so an empty one means that the program should go on.
    if (!options->reply.empty()) {
        std::cout << options->reply;
        std::exit(0);
    }
    return *options;
}

// The caller must hold on to the result for as long as it needs the service, since destroying it
// kills the process. The generated key replaces any from VIZLUME_AP_KEY, which therefore counts
// only together with --service.
std::unique_ptr<ServiceProcess> startServiceIfNeeded(Settings& settings) {
    if (!settings.serviceRoot.empty()) return nullptr;
    auto service = std::make_unique<ServiceProcess>();
    if (!service->started()) logLine(service->failure());
    // After a failed start the address is empty and the root becomes just "/".
    settings.serviceRoot = service->rootUrl() + "/";
    settings.apKey = service->key();
    return service;
}

}  // namespace vizlume
