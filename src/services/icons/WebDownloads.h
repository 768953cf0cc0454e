#pragma once

#include <functional>

#include <QByteArray>
#include <QUrl>

namespace quillet {

// Downloads the body behind a web address, one answer per request, on the
// thread that asked and from its event loop.
class WebDownloads {
public:
    struct Answer {
        bool succeeded = false;  // no network, TLS or protocol error
        int status = 0;          // the HTTP status, 0 when none came
        QByteArray body;
        bool operator==(const Answer&) const = default;
    };
    using Request = quint64;

    virtual ~WebDownloads() = default;

    // `done` is called once, never before get() returns, and never after
    // cancel() of that request.
    virtual Request get(const QUrl& url, std::function<void(Answer)> done) = 0;
    // Stops a running request; one that has already answered is ignored.
    virtual void cancel(Request request) = 0;
};

// The name of the C function through which the download module hands out a
// WebDownloads the caller owns: WebDownloads* (*)().
inline constexpr const char* webDownloadsFactorySymbol = "quillet_make_web_downloads";

}  // namespace quillet
