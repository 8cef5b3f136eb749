#pragma once

#include <gmock/gmock.h>

#include "platform/desktop/ServiceProcess.h"
#include "stage/PSim.h"
#include "tools/drive/Driver.h"

namespace vizlume {

/// The whole app on a headless host. Its service is a script that knows no items and finds `face` in every picture,
/// until `useRealService` is called.
class App : public testing::Test {
protected:
    App();

    void useRealService();
    /// The app keeps its address, also after the next launch.
    void stopService() { _service.reset(); }
    /// Starts the app afresh on the same home directory, with `setup`; `prepare` may adjust the host first.
    void launch(const std::function<void(HeadlessHost&)>& prepare = {});
    /// The driver's commands, which must succeed.
    void run(std::string_view commands);

    HeadlessHost& host() { return *_host; }
    Driver& driver() { return *_driver; }
    const Screens& screens() { return _driver->app().screens(); }
    PSim& stage() { return *screens().spSim; }

    /// The messages of the alerts since the last call.
    std::vector<std::string> takeAlerts();
    /// The texts that are on the screen, covered or not.
    std::vector<std::string> shownTexts();
    std::vector<std::string> filesIn(const std::string& directoryBelowHome);
    /// The bytes of those files, by their names.
    std::map<std::string, std::string> contentsOf(const std::string& directoryBelowHome);

    /// Picks `file` from the photo library through the Model panel, from the base menu or that panel, and settles.
    void pickPhoto(const std::string& file);

    HeadlessHost::Setup setup;
    /// A small picture as a PNG file, and the record of its face.
    std::string portrait;
    LandmarkRecord face;
    /// What the scripted service answers, by the script's name, in place of the usual.
    std::map<std::string, HttpAnswer> answers;

private:
    HttpAnswer serve(const HttpRequest& request) const;

    HeadlessHost _owner;  ///< of the home directory
    std::unique_ptr<ServiceProcess> _service;
    std::unique_ptr<HeadlessHost> _host;
    std::unique_ptr<Driver> _driver;
    size_t _alertsTaken = 0;
};

}  // namespace vizlume
