/*
 * Sends a request through Qt and turns the finished reply into either the body or a short failure
 * text. The time-out and the size limit both act by aborting the reply, which makes it finish like
 * the others, so a single handler delivers the answer and disposes of the reply. Nothing is
 * delivered unless an event loop runs.
 */
#include "platform/qt/NetworkHttp.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "platform/qt/Conversions.h"

namespace vizlume {
namespace {

// In bytes: 33,554,432, or 32 MiB.
constexpr qint64 kMaxAnswerSize = 32 << 20;

/// Qt's own error texts may quote the address, and with it the application key.
HttpAnswer answerOf(QNetworkReply& reply) {
    // Without an HTTP response the attribute is empty and gives 0, so the error code below
    // decides. Redirects are not followed, so a 302 ends here as a failure.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300) return Failure{"HTTP status " + std::to_string(status)};
    switch (reply.error()) {
        case QNetworkReply::NoError: return reply.readAll().toStdString();
        // Both the time-out and the size limit call `abort`, which reports this error.
        case QNetworkReply::OperationCanceledError: return Failure{"the answer is too slow or too large"};
        case QNetworkReply::SslHandshakeFailedError: return Failure{"the host has no trusted certificate"};
        default: return Failure{QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error())};
    }
}

}  // namespace

NetworkHttp::NetworkHttp(int timeout) : _timeout(timeout), _network(std::make_unique<QNetworkAccessManager>()) {
    _network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

NetworkHttp::~NetworkHttp() = default;

Subscription NetworkHttp::send(const HttpRequest& request, std::function<void(const HttpAnswer&)> done) {
    const Callback<const HttpAnswer&> answer(std::move(done));
    if (!isSafeUrl(request.url)) {
        // Even this refusal waits for the event loop, so the caller has its subscription before
        // the callback can run. With `_network` as context, the timer lapses if the network object
        // is destroyed first.
        QTimer::singleShot(0, _network.get(), [answer] { answer.finish(Failure{"no HTTPS address"}); });
        return answer.subscription();
    }

    QNetworkRequest header(QUrl(toQt(request.url)));
    QNetworkReply* reply = nullptr;
    // The content type picks the method: without one the request is a GET and its body is ignored.
    if (request.contentType.empty()) {
        reply = _network->get(header);
    } else {
        header.setHeader(QNetworkRequest::ContentTypeHeader, toQt(request.contentType));
        reply = _network->post(header, QByteArray::fromStdString(request.body));
    }
    // With the reply as context, the timer does nothing once the reply has been deleted.
    QTimer::singleShot(_timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        // Nothing is read before the end, so the bytes available are all that has arrived so far.
        if (reply->bytesAvailable() > kMaxAnswerSize) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, answer] {
        // The reply is still emitting its signal here, so its deletion is left to the event loop;
        // `answerOf` can still read it.
        reply->deleteLater();
        answer.finish(answerOf(*reply));
    });
    return answer.subscription();
}

}  // namespace vizlume
