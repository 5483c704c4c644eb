#pragma once

// The HTTP server on 127.0.0.1 through which the visual editing controls show their
// pages, so that the engine's own network stack judges every file a page loads: each
// page has an origin of its own, opaque (a sandbox without same-origin), and every
// file it loads is a cross-origin, no-cors response whose content its scripts never
// read (script errors muted, style sheet rules and picture pixels refused, no sizes
// in the resource timings).

#include <optional>

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>
#include <QUrl>

namespace Tagomat {

class PageServer : public QObject
{
public:
    // The largest file served: a page's pictures, style sheets and scripts fit; a disk
    // image a page names is answered with an error.
    static constexpr qint64 MaxResponseSize = qint64(64) * 1024 * 1024;

    // What a page's address gives access to: the page (a working copy of any name,
    // served as HTML in its charset) and the regular files of its folder tree.
    struct Site
    {
        QString page; // canonical path
        QString root; // canonical folder, ending with '/'
        QByteArray charset;
    };

    explicit PageServer(QObject* parent = nullptr);
    ~PageServer() override;

    // Starts listening on a port of 127.0.0.1 chosen by the system, in a thread of
    // its own; false when no port could be had.
    bool start();

    // The address of a page: a random token (its own for every page path, kept when
    // the page is loaded again) followed by the page's file name.
    QUrl addPage(const QString& path, const QByteArray& charset);
    // The token of an address this server serves; empty for any other address.
    QString tokenOf(const QUrl& url) const;
    std::optional<Site> site(const QString& token) const;

private:
    class Worker;

    QThread m_thread;
    Worker* m_worker = nullptr;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QHash<QString, Site> m_sites;     // by token
    QHash<QString, QString> m_tokens; // by the page's path
};

} // namespace Tagomat
