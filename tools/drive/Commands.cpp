/*
 * Turns one command into a call on the driver: the word before the first space picks a handler
 * from a table, and the trimmed rest is its argument. Handlers that parse numbers do so before
 * anything reaches the app, and bad input comes back as a Failure. Touch commands go on to the
 * gestures, while the others work the host or read the stage.
 */
#include "tools/drive/Commands.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/ImageCodecs.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "stage/PSim.h"
#include "tools/drive/Gestures.h"

namespace vizlume {
namespace {

// Several spaces in a row leave empty words in the split, so they are erased: "10  20" still
// counts as two words. The words are views into the text and must not outlive it.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words = split(text, ' ');
    std::erase(words, "");
    return words;
}

Result<> wait(Driver& driver, std::string_view argument) {
    const auto milliseconds = parseInt(argument);
    if (!milliseconds || *milliseconds < 0) return Failure{"needs a number of milliseconds"};
    driver.wait(*milliseconds);
    return {};
}

Result<> settle(Driver& driver, std::string_view) {
    return driver.settle();
}

Result<> tap(Driver& driver, std::string_view argument) {
    const auto words = wordsOf(argument);
    // One word is a label id or "back", and two are a point. With any other count x stays empty,
    // so neither words[0] nor words[1] is read.
    if (words.size() == 1) return argument == "back" ? tapBack(driver) : tapButton(driver, argument);
    const auto x = words.size() == 2 ? parseReal(words[0]) : std::nullopt;
    const auto y = x ? parseReal(words[1]) : std::nullopt;
    if (!x || !y) return Failure{"needs a text id, \"back\" or a point"};
    driver.host().tap({*x, *y});
    return {};
}

Result<> tile(Driver& driver, std::string_view argument) {
    const auto index = parseInt(argument);
    if (!index) return Failure{"needs the number of a tile"};
    return tapTile(driver, *index);
}

Result<> slide(Driver& driver, std::string_view argument) {
    const auto words = wordsOf(argument);
    const auto value = words.size() == 2 ? parseInt(words[1]) : std::nullopt;
    if (!value) return Failure{"needs a gage name and a value"};
    return slideBar(driver, words.front(), *value);
}

Result<> pick(Driver& driver, std::string_view path) {
    const Result<std::string> file = readFile(std::string(path));
    if (!file) return file.failure();
    // The picker and the camera both get the file, so a script need not know which of them the app
    // will ask.
    driver.host().picker().next = driver.host().camera().next = file;
    return {};
}

Result<> shot(Driver& driver, std::string_view path) {
    return writeFile(std::string(path), encodePng(driver.host().screenshot()));
}

Result<> mesh(Driver& driver, std::string_view path) {
    const PSim& stage = *driver.app().screens().spSim;
    if (!stage.model()) return Failure{"there is no face yet"};
    std::string text;
    for (const int vertex : kAllVertices) {
        // Each vertex gives one line of six numbers: x, y and z at rest, then the same in the
        // current pose. Positions lie flat in threes, so vertex 2 starts at index 6.
        for (const FacePose* pose : {&stage.model()->rest, &stage.pose()}) {
            for (int axis = 0; axis < 3; ++axis) text += formatReal(pose->positions[3 * vertex + axis]) + ' ';
        }
        text.back() = '\n';
    }
    return writeFile(std::string(path), text);
}

struct Command {
    std::string_view name;
    Result<> (*run)(Driver&, std::string_view argument);
};

constexpr Command kCommands[] = {
    {"wait", wait},  //
    {"settle", settle}, {"tap", tap}, {"tile", tile}, {"slide", slide}, {"pick", pick}, {"shot", shot}, {"mesh", mesh},
};

}  // namespace

Result<> runCommand(Driver& driver, std::string_view command) {
    // Without a space, find gives npos and substr takes the whole command: "settle" is then the
    // name, and its argument is empty.
    const std::string_view name = command.substr(0, command.find(' '));
    const Command* found = std::ranges::find(kCommands, name, &Command::name);
    if (found == std::end(kCommands)) return Failure{"no such command"};
    return found->run(driver, trimmed(command.substr(name.size())));
}

}  // namespace vizlume
