#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QThread;
class HttpsServerWorker;

// An HTTPS server on 127.0.0.1 for tests, running in a thread of its own so
// that a client polling in the test's thread never blocks it. Routes answer
// with a status, headers and a body, in chunks with a delay, or stall.
class HttpsServer
{
public:
    struct Route {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        bool sendLength = true;
        int chunkSize = 0;      // 0 = all at once
        int chunkDelayMs = 0;
        bool stall = false;     // accept the request, never answer
        bool reset = false;     // take the request, then reset the connection
    };

    // Certificates made with the openssl tool in folder: ca.pem (the test
    // authority), server.pem/server.key (localhost and 127.0.0.1, signed by
    // it), wrong.pem/wrong.key (another host name, signed by it) and
    // self.pem/self.key (self-signed). False with a reason when it fails.
    static bool makeCertificates(const QString &folder, QString *error);
    // Makes the test authority trusted by the process's default TLS settings.
    static bool trustAuthority(const QString &caPem);

    HttpsServer(const QString &certificatePem, const QString &keyPem);
    ~HttpsServer();

    bool start();
    quint16 port() const { return m_port; }
    QString base() const;   // "https://127.0.0.1:<port>"
    QUrl url(const QString &pathAndQuery) const;

    void setRoute(const QString &path, const Route &route);
    // The request targets (path and query) in the order they arrived.
    QStringList requests() const;
    void clearRequests();

private:
    friend class HttpsServerWorker;
    bool routeFor(const QString &path, Route *route) const;
    void record(const QString &target);

    QString m_certificate;
    QString m_key;
    quint16 m_port = 0;
    std::unique_ptr<QThread> m_thread;
    HttpsServerWorker *m_worker = nullptr;
    mutable QMutex m_mutex;
    QMap<QString, Route> m_routes;
    QStringList m_requests;
};
