#pragma once

#include <functional>
#include <optional>

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include "services/icons/WebDownloads.h"

namespace quillet {

// Fetches a site's favicon once, keeps it as "<domain>.png" in the favicon
// cache and hands back the file's path. Failures are silent: when no source
// gives a usable image the completion is never called.
class FaviconDownloader final {
public:
    // The hosts of the two favicon services, tried before the site itself.
    struct Hosts {
        QString primary;    // serves "/s2/favicons?domain=<domain>&sz=64"
        QString secondary;  // serves "/ip3/<domain>.ico"
    };

    // Settings keys of the two hosts and their values when unset.
    static constexpr const char* primaryHostKey = "pie.faviconServiceHost";
    static constexpr const char* secondaryHostKey = "pie.faviconFallbackServiceHost";
    static constexpr const char* defaultPrimaryHost = "www.google.com";
    static constexpr const char* defaultSecondaryHost = "icons.duckduckgo.com";

    // `downloads` is asked for the downloader's downloads when the first
    // fetch needs the network, and never again; what it hands out must outlive
    // the downloader, and without it (null) no fetch downloads anything. The
    // cache folder is created when missing; failing to create it is not an
    // error.
    FaviconDownloader(std::function<WebDownloads*()> downloads, QString cacheDir, Hosts hosts);
    ~FaviconDownloader();
    FaviconDownloader(const FaviconDownloader&) = delete;
    FaviconDownloader& operator=(const FaviconDownloader&) = delete;

    // The process-wide downloader on the user's cache folder and settings.
    static FaviconDownloader& shared();

    // "Quillet/favicons" in the user's cache folder.
    static QString defaultCacheDir();

    // The hosts from the application settings, defaults where unset.
    static Hosts hostsFromSettings();

    // The cache file name of a domain: every "/" becomes "_", then ".png".
    static QString cacheFileName(const QString& domain);

    QString cacheDir() const { return cacheDir_; }

    // The ASCII form of a domain that is a plain host name (letters, digits,
    // "-" and dots, international names converted), nothing otherwise.
    static std::optional<QString> hostName(const QString& domain);

    // Calls `completion` with the cached PNG's path: at once, before
    // returning, when the file already exists; otherwise once the first
    // source that answers with an image wider than 1 pixel has been saved.
    // A running download for the same domain is dropped for the new one.
    // An empty domain, one that is no host name, or a failed save does nothing.
    void fetch(const QString& domain, std::function<void(const QString& path)> completion);

    // The three source addresses of a host name, in the order they are tried.
    QList<QUrl> sources(const QString& host) const;

private:
    WebDownloads* downloads();
    void tryLoad(const QString& domain, const QList<QUrl>& sources, int index, const QString& savePath,
                 std::function<void(const QString&)> completion);
    void handleAnswer(const WebDownloads::Answer& answer, const QString& domain, const QList<QUrl>& sources,
                      int index, const QString& savePath, std::function<void(const QString&)> completion);

    std::function<WebDownloads*()> makeDownloads_;
    WebDownloads* downloads_ = nullptr;
    QString cacheDir_;
    Hosts hosts_;
    QHash<QString, WebDownloads::Request> activeTasks_;
};

}  // namespace quillet
