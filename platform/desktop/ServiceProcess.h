#pragma once

#include <filesystem>
#include <memory>
#include <string>

class QProcess;

namespace vizlume {

/// The local service as a child process, on a free loopback port and with a fresh key. It ends with this object,
/// and also when the thread that made the object dies, so that a killed app leaves nothing behind.
class ServiceProcess {
public:
    /// Returns once the service listens, or has failed to.
    explicit ServiceProcess(const std::filesystem::path& program = programBesideThisOne());
    ~ServiceProcess();

    static std::filesystem::path programBesideThisOne();

    bool started() const { return _failure.empty(); }
    /// One line that says why the service did not start.
    const std::string& failure() const { return _failure; }

    /// Such as "http://127.0.0.1:40123", without a closing slash; empty after a failure.
    const std::string& rootUrl() const { return _rootUrl; }
    const std::string& key() const { return _key; }

private:
    std::unique_ptr<QProcess> _process;
    std::string _key;
    std::string _rootUrl;
    std::string _failure;
};

}  // namespace vizlume
