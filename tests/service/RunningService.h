/*
 * Starts the service program for as long as the object lives and gives it a client whose `get` and
 * `post` return the body, or a text naming the error when no answer came.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/desktop/ServiceProcess.h"

namespace vizlume {

/// The real program, and a client of it.
struct RunningService {
    // Declared before `client`, whose initialiser needs the address of the started process.
    ServiceProcess process;
    httplib::Client client{process.rootUrl()};

    RunningService() {
        EXPECT_TRUE(process.started()) << process.failure();
        client.set_read_timeout(std::chrono::minutes(1));
    }

    std::string detectionPath() const { return "/ap4vizlume/faceDetect2.php?ap_key=" + process.key(); }

    std::string get(const std::string& path) { return bodyOf(client.Get(path)); }
    std::string post(const std::string& path, const std::string& body,
                     const std::string& type = "application/octet-stream") {
        return bodyOf(client.Post(path, body, type));
    }

private:
    static std::string bodyOf(const httplib::Result& result) {
        if (!result) return "no answer: " + to_string(result.error());
        // Another status fails the test but does not end it, and the caller still gets the body.
        EXPECT_EQ(result->status, 200);
        return result->body;
    }
};

}  // namespace vizlume
