/*
 * Builds the item's address from the service's domain, the encoded path and a cache field, then
 * fetches and decodes it.
 */
#include "stage/AccessoryDownload.h"

#include "app/common/Global.h"
#include "platform/ImageCodecs.h"
#include "platform/Strings.h"

namespace vizlume {

Subscription downloadAccessory(Http& http, std::string_view path, std::function<void(const Result<Bitmap>&)> done) {
    constexpr int kMaxImageSide = 4096;
    HttpRequest request;
    request.url = concat(Global.myDomain, percentEncode(path, "/"), "?", encodeFields({{"cache", Global.imgCache}}));
    return http.send(request, [done = std::move(done)](const HttpAnswer& answer) {
        // A failed request passes its own failure to `done`; otherwise `done` gets decodeImage's
        // result.
        done(answer ? decodeImage(*answer, kMaxImageSide) : answer.failure());
    });
}

}  // namespace vizlume
