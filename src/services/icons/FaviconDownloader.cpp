/*
 * Fetches a site's icon into a directory of PNG files, where an existing file answers at once.
 * Otherwise fetch() checks the host name, and tryLoad() and handleAnswer() call each other through
 * a list of source URLs until one yields a usable image or the list ends. activeTasks_ holds the
 * current request of each domain, so that a newer fetch or the destructor can cancel it. The
 * completion is called only with the path of a file that exists; on failure it is dropped without
 * a call.
 */
#include "services/icons/FaviconDownloader.h"

#include <algorithm>
#include <utility>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

#include "logging/PieLog.h"
#include "services/icons/WebDownloadsModule.h"

namespace quillet {
namespace {

// Accepts only lower-case letters, which is why hostName() lower-cases before it splits. 63 is the
// length limit of a DNS label.
bool isHostLabel(QStringView label) {
    if (label.isEmpty() || label.size() > 63 || label.startsWith(u'-') || label.endsWith(u'-')) return false;
    return std::all_of(label.begin(), label.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-';
    });
}

// Writes through a temporary file renamed into place, so a reader never sees
// half a PNG and two writers never interleave.
bool savePng(const QImage& image, const QString& path) {
    // The image is encoded in memory first, so an encoding failure does not touch the disk and the
    // number of bytes written can be compared with the full size. Without the commit, QSaveFile
    // discards its temporary file.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.commit();
}

}  // namespace

FaviconDownloader::FaviconDownloader(std::function<WebDownloads*()> downloads, QString cacheDir, Hosts hosts)
    : makeDownloads_(std::move(downloads)), cacheDir_(std::move(cacheDir)), hosts_(std::move(hosts)) {
    // QSaveFile does not create missing directories, so the cache directory is made before any
    // download can finish.
    QDir().mkpath(cacheDir_);
}

FaviconDownloader::~FaviconDownloader() {
    // A late answer would otherwise reach a downloader that is gone.
    for (const WebDownloads::Request request : std::as_const(activeTasks_)) downloads_->cancel(request);
}

FaviconDownloader& FaviconDownloader::shared() {
    // Both kept to the very end: a download still running when the program
    // quits is left alone rather than cancelled after Qt has shut down.
    static auto* downloader = new FaviconDownloader(
        [] { return WebDownloadsModule::load(WebDownloadsModule::standardPaths()).release(); }, defaultCacheDir(),
        hostsFromSettings());
    return *downloader;
}

WebDownloads* FaviconDownloader::downloads() {
    // The factory runs on first need and at most once, since the exchange empties it. If it
    // returns null, later calls return null as well without trying again.
    if (makeDownloads_) downloads_ = std::exchange(makeDownloads_, nullptr)();
    return downloads_;
}

QString FaviconDownloader::defaultCacheDir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Quillet/favicons");
}

FaviconDownloader::Hosts FaviconDownloader::hostsFromSettings() {
    // A default-constructed QSettings takes its location from the organisation and application
    // names, so these must be set before the first call of shared(), which reads the hosts once.
    QSettings settings;
    return Hosts{
        settings.value(QLatin1String(primaryHostKey), QLatin1String(defaultPrimaryHost)).toString(),
        settings.value(QLatin1String(secondaryHostKey), QLatin1String(defaultSecondaryHost)).toString(),
    };
}

QString FaviconDownloader::cacheFileName(const QString& domain) {
    QString name = domain;
    // A slash would otherwise name a subdirectory: "a/b" is stored as "a_b.png".
    name.replace(u'/', u'_');
    return name + QStringLiteral(".png");
}

std::optional<QString> FaviconDownloader::hostName(const QString& domain) {
    // Converts international names to their ASCII form, so "bücher.de" becomes "xn--bcher-kva.de".
    // toAce() returns an empty string for a name it cannot convert, which the next line rejects
    // together with names over the DNS limit of 253 characters.
    const QString host = QString::fromLatin1(QUrl::toAce(domain)).toLower();
    if (host.isEmpty() || host.size() > 253) return std::nullopt;
    // The split keeps empty parts, so a leading, trailing or doubled dot yields an empty label and
    // the name is refused.
    const auto labels = QStringView(host).split(u'.');
    if (!std::all_of(labels.begin(), labels.end(), isHostLabel)) return std::nullopt;
    return host;
}

// The order is the order of trying: the two icon services first, the site's own /favicon.ico last.
// The host must have passed hostName(), as it goes into a path and a query unchanged.
QList<QUrl> FaviconDownloader::sources(const QString& host) const {
    const auto https = [](const QString& server, const QString& path) {
        QUrl url;
        url.setScheme(QStringLiteral("https"));
        url.setHost(server);
        url.setPath(path);
        return url;
    };
    QUrl service = https(hosts_.primary, QStringLiteral("/s2/favicons"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("domain"), host);
    query.addQueryItem(QStringLiteral("sz"), QStringLiteral("64"));
    service.setQuery(query);
    return {
        service,
        https(hosts_.secondary, QStringLiteral("/ip3/") + host + QStringLiteral(".ico")),
        https(host, QStringLiteral("/favicon.ico")),
    };
}

void FaviconDownloader::fetch(const QString& domain, std::function<void(const QString& path)> completion) {
    if (domain.isEmpty()) return;
    // The file is named after the domain as given, not its normalised host, so two spellings of
    // one site are cached separately.
    const QString savePath = QDir(cacheDir_).filePath(cacheFileName(domain));
    if (QFileInfo::exists(savePath)) {
        // Runs before fetch() returns, so a caller must be ready for its completion during the
        // call itself.
        completion(savePath);
        return;
    }
    // A replaced chain stops instead of going on with its next source, so
    // one cache file has one writer.
    if (const auto running = activeTasks_.find(domain); running != activeTasks_.end()) {
        // A request in activeTasks_ can only have come from downloads_, so the pointer is set
        // here. The replaced fetch's completion is not carried over to the new one.
        downloads_->cancel(running.value());
        activeTasks_.erase(running);
    }
    const auto host = hostName(domain);
    if (!host) {
        qCWarning(PieLog::ui(), "Not fetching a favicon for \"%s\": not a host name", qUtf8Printable(domain));
        return;
    }
    tryLoad(domain, sources(*host), 0, savePath, std::move(completion));
}

void FaviconDownloader::tryLoad(const QString& domain, const QList<QUrl>& sources, int index,
                                const QString& savePath, std::function<void(const QString&)> completion) {
    // Every source has failed. The domain is forgotten, so a later fetch starts again from the
    // first source.
    if (index >= sources.size()) {
        activeTasks_.remove(domain);
        return;
    }
    const QUrl& url = sources.at(index);
    if (!url.isValid() || url.host().isEmpty()) {
        activeTasks_.remove(domain);
        return;
    }
    WebDownloads* web = downloads();
    if (!web) {
        activeTasks_.remove(domain);
        return;
    }
    // The callback keeps its own copies of the source list and path, because the arguments of this
    // call are gone when an answer comes later. It is mutable so that the completion can be moved
    // on to the next step.
    const WebDownloads::Request request =
        web->get(url, [this, domain, sources, index, savePath,
                       completion = std::move(completion)](const WebDownloads::Answer& answer) mutable {
            handleAnswer(answer, domain, sources, index, savePath, std::move(completion));
        });
    activeTasks_.insert(domain, request);
}

void FaviconDownloader::handleAnswer(const WebDownloads::Answer& answer, const QString& domain,
                                     const QList<QUrl>& sources, int index, const QString& savePath,
                                     std::function<void(const QString&)> completion) {
    QImage image;
    // Services answer unknown sites with a 1-pixel placeholder; that is no icon.
    const bool accepted = answer.succeeded && !answer.body.isEmpty() && answer.status == 200 &&
                          image.loadFromData(answer.body) && !image.isNull() && image.width() > 1;
    if (!accepted) {
        // The next tryLoad() either replaces the finished request in activeTasks_ with its own or
        // removes the domain, so the entry is not cleared here.
        tryLoad(domain, sources, index + 1, savePath, std::move(completion));
        return;
    }
    // Cleared before the completion runs, so that neither a new fetch nor the destructor cancels a
    // request that has already been answered.
    activeTasks_.remove(domain);
    // Only a file that is really there is worth an icon string pointing at it.
    if (!savePng(image, savePath)) {
        qCWarning(PieLog::ui(), "Could not save the favicon of %s to %s", qUtf8Printable(domain),
                  qUtf8Printable(savePath));
        return;
    }
    completion(savePath);
}

}  // namespace quillet
