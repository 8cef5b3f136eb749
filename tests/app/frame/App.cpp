/*
 * Builds, restarts and steers the app for the frame tests. What a test puts into `setup` takes
 * effect at the next launch, which makes a new host and driver on the same home directory.
 * Commands then go through the driver, requests end in serve unless a service is configured, and
 * alerts, texts and files are read back from the host and the home.
 */
#include "tests/app/frame/App.h"

#include "geometry/GetBaseModel.h"
#include "menus/PMenuBottomContena.h"
#include "platform/Files.h"
#include "platform/ImageCodecs.h"
#include "platform/TextField.h"
#include "platform/desktop/Options.h"
#include "tools/drive/ShownLayers.h"

namespace vizlume {

App::App() : face(*GetBaseModel::getXML("model02")) {
    constexpr int kReduction = 5;
    const Bitmap& photo = *GetBaseModel::getIMG("model02");
    portrait = encodePng(photo.resized(photo.width() / kReduction, photo.height() / kReduction));
    // The landmarks shrink with the photo: a point at 500 moves to 100 and marks the same spot.
    for (Point& point : face.points) point = point / kReduction;
    setup.home = _owner.home();
}

// Has to come before launch, which looks at settings.serviceRoot to choose between script and
// service.
void App::useRealService() {
    _service = startServiceIfNeeded(setup.settings);
    ASSERT_TRUE(_service->started()) << _service->failure();
}

void App::launch(const std::function<void(HeadlessHost&)>& prepare) {
    // The driver works on the old host, so it goes first.
    _driver.reset();
    _host = std::make_unique<HeadlessHost>(setup);
    _alertsTaken = 0;
    if (setup.settings.serviceRoot.empty())
        _host->http().server = [this](const HttpRequest& request) { return serve(request); };
    if (prepare) prepare(*_host);
    // The app starts here, so the server and whatever `prepare` sets must already be in place.
    _driver = std::make_unique<Driver>(*_host);
}

HttpAnswer App::serve(const HttpRequest& request) const {
    const auto asksFor = [&](const std::string& script) { return request.url.find(script) != std::string::npos; };
    // Looked up at request time, so a test may change `answers` or `face` without a new launch. A
    // key matches as a part of the URL.
    for (const auto& [script, answer] : answers) {
        if (asksFor(script)) return answer;
    }
    return asksFor("faceDetect2.php") ? face.toXml() : "<result/>";
}

void App::run(std::string_view commands) {
    // Thrown, because nothing that follows a failed step means anything.
    if (const Result<> outcome = _driver->run(commands); !outcome) throw std::runtime_error(outcome.error());
}

std::vector<std::string> App::takeAlerts() {
    std::vector<std::string> messages;
    for (const auto& shown = host().alerts().shown; _alertsTaken < shown.size(); ++_alertsTaken) {
        messages.push_back(shown[_alertsTaken].message);
    }
    return messages;
}

std::vector<std::string> App::shownTexts() {
    std::vector<std::string> texts;
    for (const TextField* field : shownLayers<TextField>(host().screen())) texts.push_back(field->text());
    return texts;
}

std::vector<std::string> App::filesIn(const std::string& directoryBelowHome) {
    return *listFiles(setup.home + "/" + directoryBelowHome);
}

std::map<std::string, std::string> App::contentsOf(const std::string& directoryBelowHome) {
    std::map<std::string, std::string> contents;
    for (const std::string& name : filesIn(directoryBelowHome)) {
        contents[name] = *readFile(setup.home + "/" + directoryBelowHome + "/" + name);
    }
    return contents;
}

void App::pickPhoto(const std::string& file) {
    if (screens().spMenuBottomContena->shownPanel() == PanelName::PMenuBottom)
        run("settle; tap strIconMenuModel; settle");
    host().picker().next = file;
    run("tap strIconMenuModelPhoto; settle");
}

}  // namespace vizlume
