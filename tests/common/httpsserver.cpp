/*
 * Serves prepared HTTPS answers to a test from a worker object in a second thread, and makes the
 * short-lived certificates this needs. The certificates are made first, then the authority is
 * trusted, then start() gives the worker its thread and waits until it has tried to listen. For a
 * request the worker records the target, looks up the route by its path and writes the answer,
 * whole or in timed chunks. Both threads use the routes and the recorded targets, so one mutex
 * guards them.
 */
#include "httpsserver.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QProcess>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <sys/socket.h>

namespace {

// Merged channels put openssl's error output into readAll(), so the reason holds what the tool
// printed. A tool that does not start, runs over 60 seconds, crashes or exits non-zero counts as
// failed; error may be null.
bool runOpenssl(const QStringList &arguments, const QString &folder, QString *error)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("openssl %1: %2")
                         .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// An unlisted status still gets a phrase: 503 gives the line "HTTP/1.1 503 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

// Lives in the server's thread together with its sockets, which are its children, so their signals
// and the chunk timers run in that thread's event loop. The owner must outlive it; the owner's
// destructor sees to that by waiting for the thread.
class HttpsServerWorker : public QTcpServer
{
public:
    HttpsServerWorker(HttpsServer *owner, const QSslCertificate &certificate, const QSslKey &key)
        : m_owner(owner), m_certificate(certificate), m_key(key) {}

protected:
    void incomingConnection(qintptr handle) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(handle)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        // A request can arrive in several pieces, which collect here until the blank line that
        // ends the headers. Both lambdas share the buffer, and the disconnected handler frees it.
        auto *buffer = new QByteArray;
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0 || buffer->isEmpty())
                return;
            // "GET /a?b=1 HTTP/1.1" splits into three parts, the second being the target "/a?b=1";
            // a line without a space gives an empty target.
            const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
            buffer->clear();
            const QString target = requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1)) : QString();
            answer(socket, target);
        });
        connect(socket, &QSslSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        connect(socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), socket,
                [socket](const QList<QSslError> &) { socket->abort(); });
        // Comes last, so that the certificate, the key and the handlers are in place before the
        // handshake begins.
        socket->startServerEncryption();
    }

private:
    void answer(QSslSocket *socket, const QString &target)
    {
        // Recorded before the route is chosen, so requests that stall, are reset or end in a 404
        // also show up in requests().
        m_owner->record(target);
        HttpsServer::Route route;
        // The query plays no part in the lookup: "/a?b=1" finds the route set for "/a".
        const QString path = QUrl(target).path();
        // A miss leaves the route at its defaults, so the 404 goes out in one piece with
        // "Content-Length: 9".
        if (!m_owner->routeFor(path, &route)) {
            route.status = 404;
            route.body = "not found";
        }
        // The socket stays open and silent until the client gives up or the worker is deleted.
        if (route.stall)
            return;
        if (route.reset) {
            // No lingering: the close sends a reset, not an orderly end.
            const struct linger now{1, 0};
            ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
            socket->abort();
            return;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reasonPhrase(route.status) + "\r\n";
        for (const auto &header : route.headers)
            head += header.first + ": " + header.second + "\r\n";
        // Without a length the client can tell the end of the body just by the connection closing.
        if (route.sendLength)
            head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        if (route.chunkSize <= 0) {
            socket->write(route.body);
            finish(socket);
            return;
        }
        sendChunk(socket, route, 0);
    }

    // Sends one chunk and schedules the next. A body of 10 bytes with chunkSize 4 goes out as 4, 4
    // and 2 bytes at offsets 0, 4 and 8; offset 12 then finishes, so the delay also passes once
    // after the last chunk.
    void sendChunk(QSslSocket *socket, const HttpsServer::Route &route, int offset)
    {
        if (offset >= route.body.size()) {
            finish(socket);
            return;
        }
        socket->write(route.body.mid(offset, route.chunkSize));
        // The client may leave during the delay and the socket be deleted; the guard is null then
        // and the chain ends. The route is captured by value because the caller's copy may be gone
        // when the timer fires.
        QPointer<QSslSocket> guard(socket);
        QTimer::singleShot(route.chunkDelayMs, this, [this, guard, route, offset] {
            if (guard && guard->state() == QAbstractSocket::ConnectedState)
                sendChunk(guard, route, offset + route.chunkSize);
        });
    }

    static void finish(QSslSocket *socket)
    {
        socket->flush();
        // Closes once the pending bytes are written, so a large body is not cut short.
        socket->disconnectFromHost();
    }

    HttpsServer *m_owner;
    QSslCertificate m_certificate;
    QSslKey m_key;
};

// The && chain stops at the first failing step, so error describes that one. The order matters:
// ca.pem and ca.key must exist before they sign the two requests. File names are relative because
// openssl runs inside folder.
bool HttpsServer::makeCertificates(const QString &folder, QString *error)
{
    const QString ext = QDir(folder).filePath(QStringLiteral("ext.cnf"));
    if (!writeText(ext, "subjectAltName=DNS:localhost,IP:127.0.0.1\n")
        || !writeText(QDir(folder).filePath(QStringLiteral("wrong.cnf")), "subjectAltName=DNS:wrong.test\n")) {
        if (error)
            *error = QStringLiteral("cannot write the certificate settings");
        return false;
    }
    // -nodes leaves the keys unencrypted, as start() reads its key without a passphrase.
    const QStringList key{QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-nodes")};
    return runOpenssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + key
                          + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                        QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                                        QStringLiteral("-subj"), QStringLiteral("/CN=Test Authority")},
                      folder, error)
        && runOpenssl(QStringList{QStringLiteral("req")} + key
                          + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                                        QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost")},
                      folder, error)
        && runOpenssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                       QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                       QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"),
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-sha256"), QStringLiteral("-extfile"),
                       QStringLiteral("ext.cnf")},
                      folder, error)
        && runOpenssl(QStringList{QStringLiteral("req")} + key
                          + QStringList{QStringLiteral("-keyout"), QStringLiteral("wrong.key"), QStringLiteral("-out"),
                                        QStringLiteral("wrong.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=wrong.test")},
                      folder, error)
        && runOpenssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("wrong.csr"),
                       QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                       QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("wrong.pem"),
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-sha256"), QStringLiteral("-extfile"),
                       QStringLiteral("wrong.cnf")},
                      folder, error)
        && runOpenssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + key
                          + QStringList{QStringLiteral("-keyout"), QStringLiteral("self.key"), QStringLiteral("-out"),
                                        QStringLiteral("self.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                                        QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                                        QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")},
                      folder, error);
}

bool HttpsServer::trustAuthority(const QString &caPem)
{
    const QList<QSslCertificate> authority = QSslCertificate::fromPath(caPem);
    if (authority.isEmpty())
        return false;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Replaces the list instead of adding to it, so the system's own authorities are no longer in
    // the default configuration.
    configuration.setCaCertificates(authority);
    QSslConfiguration::setDefaultConfiguration(configuration);
    return true;
}

HttpsServer::HttpsServer(const QString &certificatePem, const QString &keyPem)
    : m_certificate(certificatePem), m_key(keyPem)
{
}

HttpsServer::~HttpsServer()
{
    // Null when start() was not called or failed before making the thread; there is no worker to
    // delete then.
    if (m_thread) {
        // Deferred deletes of the thread are carried out as it finishes.
        m_worker->deleteLater();
        m_thread->quit();
        m_thread->wait();
    }
}

bool HttpsServer::start()
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(m_certificate);
    QFile keyFile(m_key);
    if (certificates.isEmpty() || !keyFile.open(QIODevice::ReadOnly))
        return false;
    const QSslKey key(keyFile.readAll(), QSsl::Rsa);
    if (key.isNull())
        return false;
    // Reached with a usable certificate and key, so the failures above leave no thread behind.
    m_thread.reset(new QThread);
    m_worker = new HttpsServerWorker(this, certificates.first(), key);
    m_worker->moveToThread(m_thread.get());
    m_thread->start();
    bool listening = false;
    // Listening must happen in the worker's thread, which has to be running already or this call
    // would wait forever. The caller is blocked meanwhile, so the lambda can write listening and
    // m_port by reference.
    QMetaObject::invokeMethod(
        m_worker,
        [&] {
            // Port 0 lets the system pick a free port, which is read back at once.
            listening = m_worker->listen(QHostAddress::LocalHost, 0);
            m_port = m_worker->serverPort();
        },
        Qt::BlockingQueuedConnection);
    return listening;
}

QString HttpsServer::base() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_port);
}

// pathAndQuery needs its leading slash, as it is appended straight after the port number.
QUrl HttpsServer::url(const QString &pathAndQuery) const
{
    return QUrl(base() + pathAndQuery);
}

// Can be called while the server runs: a later request sees the new route, while an answer under
// way keeps its own copy.
void HttpsServer::setRoute(const QString &path, const Route &route)
{
    QMutexLocker locker(&m_mutex);
    m_routes.insert(path, route);
}

bool HttpsServer::routeFor(const QString &path, Route *route) const
{
    QMutexLocker locker(&m_mutex);
    auto it = m_routes.constFind(path);
    if (it == m_routes.constEnd())
        return false;
    *route = it.value();
    return true;
}

void HttpsServer::record(const QString &target)
{
    QMutexLocker locker(&m_mutex);
    m_requests.append(target);
}

QStringList HttpsServer::requests() const
{
    QMutexLocker locker(&m_mutex);
    return m_requests;
}

void HttpsServer::clearRequests()
{
    QMutexLocker locker(&m_mutex);
    m_requests.clear();
}
