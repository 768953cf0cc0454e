// The download module: the only code that uses Qt's networking. It is loaded
// the first time a favicon has to be fetched, so the program itself does not
// carry Qt Network and the libraries it pulls in (Kerberos, libproxy, ...)
// while it waits in the tray.
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include "services/icons/WebDownloads.h"

namespace quillet {
namespace {

class NetworkWebDownloads final : public WebDownloads {
public:
    Request get(const QUrl& url, std::function<void(Answer)> done) override {
        QNetworkReply* reply = network_.get(QNetworkRequest(url));
        const Request request = ++lastRequest_;
        running_.insert(request, reply);
        QObject::connect(reply, &QNetworkReply::finished, &network_,
                         [this, reply, request, done = std::move(done)] {
                             reply->deleteLater();
                             // Gone when cancelled: abort() finishes the reply at once.
                             if (!running_.remove(request)) return;
                             done(Answer{reply->error() == QNetworkReply::NoError,
                                         reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                         reply->readAll()});
                         });
        return request;
    }

    void cancel(Request request) override {
        if (QPointer<QNetworkReply> reply = running_.take(request)) reply->abort();
    }

private:
    QNetworkAccessManager network_;
    QHash<Request, QPointer<QNetworkReply>> running_;
    Request lastRequest_ = 0;
};

}  // namespace
}  // namespace quillet

extern "C" Q_DECL_EXPORT quillet::WebDownloads* quillet_make_web_downloads() {
    return new quillet::NetworkWebDownloads();
}
