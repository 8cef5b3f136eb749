/*
 * Checks fetching against a local server that gives one prepared answer, and the rule for which
 * addresses may be fetched at all. A fetch yields either the body or an error text, and the tests
 * look at both.
 */
#include <gmock/gmock.h>

#include "platform/headless/ScriptedServices.h"
#include "tests/support/CannedServer.h"

namespace vizlume {
namespace {

using testing::HasSubstr;

const QByteArray kGoodAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi";

TEST(Http, OnlyAWholeSuccessfulAnswerCounts) {
    EXPECT_EQ(*ScriptedHttp::fetch({CannedServer(kGoodAnswer).url()}), "hi");

    // A failing status, a redirect, a body of 2 bytes where 9 are announced, and an empty answer:
    // none may pass for a result.
    for (const char* answer : {"HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\nhi",
                               "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\nContent-Length: 0\r\n\r\n",
                               "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhi", ""}) {
        const CannedServer server(answer);
        const HttpAnswer result = ScriptedHttp::fetch({server.url() + "?ap_key=secret"}, 500);
        ASSERT_FALSE(result) << answer;
        // The query carries a key, so an error must not quote it.
        EXPECT_THAT(result.error(), Not(HasSubstr("secret")));
    }
}

TEST(Http, AnUntrustedCertificateIsRefused) {
    const CannedServer server(kGoodAnswer, CannedServer::Security::SelfSigned);
    const HttpAnswer refused = ScriptedHttp::fetch({server.url()});
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error(), HasSubstr("certificate"));
}

TEST(Http, PlainRequestsStayOnThisMachine) {
    for (const char* url : {"https://example.org/", "http://localhost:80/", "http://127.0.0.1/", "http://[::1]:9/"}) {
        EXPECT_TRUE(isSafeUrl(url)) << url;
    }
    // What stands before the @ is user information, so the second address leads to example.org,
    // not to this machine.
    for (const char* url : {"http://example.org/", "http://127.0.0.1@example.org/", "file:///etc/passwd", "/x", ""}) {
        EXPECT_FALSE(isSafeUrl(url)) << url;
    }
    EXPECT_FALSE(ScriptedHttp::fetch({"file:///etc/passwd"}));
    EXPECT_EQ(encodeFields({{"os", "a b&c=é"}, {"v", "1.0"}}), "os=a%20b%26c%3D%C3%A9&v=1.0");
}

}  // namespace
}  // namespace vizlume
