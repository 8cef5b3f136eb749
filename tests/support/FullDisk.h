#pragma once

#include <csignal>

#include <sys/resource.h>

namespace vizlume {

/// While it lives no file grows beyond `room` bytes. Unlike permissions, this stops root too.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{room, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before;
};

}  // namespace vizlume
