#pragma once

#include <string>

#include <QVersionNumber>

#include "service/FaceDetector.h"
#include "service/ItemCatalogue.h"
#include "service/PoseFit.h"

namespace httplib {
class Server;
}

namespace vizlume {

struct ServiceSettings {
    std::string key;
    std::filesystem::path landmarkModel;
    QVersionNumber minimumVersion;  ///< Null when every version may run.
};

/// Face detection, the accessories and the update check. Nothing changes after construction, and nothing of a
/// request outlives its answer.
class Service {
public:
    explicit Service(ServiceSettings settings);

    /// The server must stop before this object dies.
    void addRoutesTo(httplib::Server& server) const;

private:
    std::string detect(const std::string& key, const std::string& png) const;
    bool mustUpdate(const std::string& appVersion) const;

    ServiceSettings _settings;
    FaceDetector _detector;
    PoseFit _poseFit;
    ItemCatalogue _catalogue;
};

}  // namespace vizlume
