#include "services/icons/FaviconDownloader.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace quillet {

FaviconDownloader::FaviconDownloader(QNetworkAccessManager* network, QString cacheDir, Hosts hosts,
                                     QObject* parent)
    : QObject(parent), network_(network), cacheDir_(std::move(cacheDir)), hosts_(std::move(hosts)) {
    QDir().mkpath(cacheDir_);
}

FaviconDownloader& FaviconDownloader::shared() {
    static QNetworkAccessManager* network = new QNetworkAccessManager();
    static FaviconDownloader downloader(network, defaultCacheDir(), hostsFromSettings());
    return downloader;
}

QString FaviconDownloader::defaultCacheDir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Quillet/favicons");
}

FaviconDownloader::Hosts FaviconDownloader::hostsFromSettings() {
    QSettings settings;
    return Hosts{
        settings.value(QLatin1String(primaryHostKey), QLatin1String(defaultPrimaryHost)).toString(),
        settings.value(QLatin1String(secondaryHostKey), QLatin1String(defaultSecondaryHost)).toString(),
    };
}

QString FaviconDownloader::cacheFileName(const QString& domain) {
    QString name = domain;
    name.replace(u'/', u'_');
    return name + QStringLiteral(".png");
}

QStringList FaviconDownloader::sources(const QString& domain) const {
    return {
        QStringLiteral("https://") + hosts_.primary + QStringLiteral("/s2/favicons?domain=") + domain +
            QStringLiteral("&sz=64"),
        QStringLiteral("https://") + hosts_.secondary + QStringLiteral("/ip3/") + domain + QStringLiteral(".ico"),
        QStringLiteral("https://") + domain + QStringLiteral("/favicon.ico"),
    };
}

void FaviconDownloader::fetch(const QString& domain, std::function<void(const QString& path)> completion) {
    if (domain.isEmpty()) return;
    const QString savePath = QDir(cacheDir_).filePath(cacheFileName(domain));
    if (QFileInfo::exists(savePath)) {
        completion(savePath);
        return;
    }
    if (QPointer<QNetworkReply> running = activeTasks_.take(domain)) {
        // Forgetting the reply first makes the replaced chain stop instead of
        // going on with its next source, so one cache file has one writer.
        running->abort();
    }
    tryLoad(domain, sources(domain), 0, savePath, std::move(completion));
}

void FaviconDownloader::tryLoad(const QString& domain, const QStringList& sources, int index,
                                const QString& savePath, std::function<void(const QString&)> completion) {
    if (index >= sources.size()) {
        activeTasks_.remove(domain);
        return;
    }
    const QUrl url(sources.at(index), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        activeTasks_.remove(domain);
        return;
    }
    QNetworkReply* reply = network_->get(QNetworkRequest(url));
    activeTasks_.insert(domain, reply);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, domain, sources, index, savePath, completion = std::move(completion)]() mutable {
                reply->deleteLater();
                handleAnswer(reply, domain, sources, index, savePath, std::move(completion));
            });
}

void FaviconDownloader::handleAnswer(QNetworkReply* reply, const QString& domain, const QStringList& sources,
                                     int index, const QString& savePath,
                                     std::function<void(const QString&)> completion) {
    if (activeTasks_.value(domain) != reply) return;  // replaced by a newer fetch

    const QByteArray data = reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QImage image;
    // Services answer unknown sites with a 1-pixel placeholder; that is no icon.
    const bool accepted = reply->error() == QNetworkReply::NoError && !data.isEmpty() && status == 200 &&
                          image.loadFromData(data) && !image.isNull() && image.width() > 1;
    if (!accepted) {
        tryLoad(domain, sources, index + 1, savePath, std::move(completion));
        return;
    }
    activeTasks_.remove(domain);
    // A failed write still reports the path; the icon view then shows its
    // placeholder for the missing file.
    image.save(savePath, "PNG");
    completion(savePath);
}

}  // namespace quillet
