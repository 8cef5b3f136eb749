/*
 * Runs the service inside the test process with a landmark model that cannot finish loading at
 * first and then turns out to be empty, and checks that item lists are answered in both states
 * while a detection fails with status 500.
 */
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QScopeGuard>
#include <QTemporaryDir>

#include "platform/Files.h"
#include "service/BoundedServer.h"
#include "service/Service.h"

namespace vizlume {
namespace {

TEST(Loading, ListsNeitherWaitForTheLandmarkModelNorSufferFromABrokenOne) {
    // The model is a named pipe, so its loading cannot end before this test has opened and closed the other end.
    const QTemporaryDir directory;
    const std::string model = directory.filePath("model").toStdString();
    ASSERT_EQ(mkfifo(model.c_str(), S_IRUSR | S_IWUSR), 0);

    const Service service({.key = "secret", .landmarkModel = model});
    BoundedServer server;
    service.addRoutesTo(server);
    httplib::Client client("127.0.0.1", server.bind("127.0.0.1", 0).value());
    client.set_read_timeout(std::chrono::minutes(1));
    const std::jthread serving([&server] { server.listen_after_bind(); });
    // Declared after `serving` so that it is destroyed first: the thread's destructor joins, and
    // would wait forever for a server that nobody has stopped.
    const QScopeGuard stop([&server] { server.stop(); });

    const auto statusOf = [](const httplib::Result& result) { return result ? result->status : 0; };
    const auto list = [&] { return statusOf(client.Get("/ap4vizlume/getItems.html?items=glasses")); };
    EXPECT_EQ(list(), 200);

    // Opening a pipe for writing blocks until a reader has opened it, so this line waits for the
    // loader. Closing it unwritten gives the loader an empty model.
    std::ofstream(model).close();
    const std::string photograph = *readFile(VIZLUME_PHOTOGRAPH);
    EXPECT_EQ(statusOf(client.Post("/ap4vizlume/faceDetect2.php?ap_key=secret", photograph, "image/jpeg")), 500);
    EXPECT_EQ(list(), 200);
}

}  // namespace
}  // namespace vizlume
