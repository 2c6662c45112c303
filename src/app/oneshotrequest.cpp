/*
 * Sends one HTTP or HTTPS GET over its own socket and keeps only the outcome: a status, an error
 * code and a text. The path runs from get through send, once the connection is ready, to
 * takeBytes, which reads just the head of the answer. Success, failure and timeout all end in
 * finish, which clears m_socket; that pointer marks a running request, and the slots return early
 * when it is null. The outcome stays in the fields until the next get resets them.
 */
#include "oneshotrequest.h"

#include "vyrlogger.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <climits>

namespace {

// The error code the network access manager gives an answer of this status.
int codeOfStatus(int status)
{
    // Called only for 400 and above. Codes without a case fall to the default: 429 gives
    // UnknownContentError, 502 gives UnknownServerError. 500 has its own case, so the test there
    // can be a plain "greater than 500".
    switch (status) {
    case 400:
    case 418:
        return QNetworkReply::ProtocolInvalidOperationError;
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 407:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        return status > 500 ? QNetworkReply::UnknownServerError : QNetworkReply::UnknownContentError;
    }
}

// The same for a failure of the connection.
int codeOfSocketError(QAbstractSocket::SocketError error)
{
    // Maps socket errors to the reply codes codeOfStatus also uses, so a caller compares one set
    // of values whichever way the request failed.
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError:
        return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError:
        return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError:
        return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError:
        return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::ProxyConnectionRefusedError:
        return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyConnectionClosedError:
        return QNetworkReply::ProxyConnectionClosedError;
    case QAbstractSocket::ProxyNotFoundError:
        return QNetworkReply::ProxyNotFoundError;
    case QAbstractSocket::ProxyConnectionTimeoutError:
        return QNetworkReply::ProxyTimeoutError;
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

} // namespace

OneShotRequest::OneShotRequest(QObject *parent) : QObject(parent)
{
}

OneShotRequest::~OneShotRequest()
{
    // The socket, a child, goes with this object.
    if (m_socket) {
        // Disconnect first: abort can emit disconnected, which would otherwise call fail on an
        // object being destroyed.
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

void OneShotRequest::get(const QUrl &url)
{
    // A new request replaces a running one, which ends without an error being recorded for it.
    if (m_socket)
        finish();
    m_url = url;
    m_head.clear();
    m_sent = false;
    m_error = 0;
    m_errorText.clear();
    m_status = 0;
    // Marks this request so that a timer left over from an earlier one can be told apart.
    const quint64 serial = ++m_serial;

    const QString scheme = url.scheme().toLower();
    const bool secure = scheme == QLatin1String("https");
    // Any other scheme ends here with the error set and no socket, so the request is already over
    // when get returns.
    if (!secure && scheme != QLatin1String("http")) {
        m_error = QNetworkReply::ProtocolUnknownError;
        m_errorText = QCoreApplication::translate("QNetworkReply", "Protocol \"%1\" is unknown").arg(scheme);
        return;
    }
    // A port in the address wins; otherwise 443 or 80 is used.
    const quint16 port = quint16(url.port(secure ? 443 : 80));
    QTcpSocket *socket = nullptr;
    QSslSocket *secureSocket = nullptr;
    if (secure) {
        secureSocket = new QSslSocket(this);
        secureSocket->setSslConfiguration(QSslConfiguration::defaultConfiguration());
        // Logged and never ignored: the handshake then fails.
        connect(secureSocket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), this,
                [](const QList<QSslError> &errors) {
                    for (const QSslError &e : errors)
                        LOG_E << e.errorString();
                });
        // Waits for encrypted, not connected, so nothing is written before the handshake is done.
        connect(secureSocket, &QSslSocket::encrypted, this, &OneShotRequest::send);
        socket = secureSocket;
    } else {
        socket = new QTcpSocket(this);
        connect(socket, &QTcpSocket::connected, this, &OneShotRequest::send);
    }
    m_socket = socket;
    connect(socket, &QTcpSocket::readyRead, this, &OneShotRequest::takeBytes);
    connect(socket, &QAbstractSocket::errorOccurred, this, &OneShotRequest::socketFailed);
    // Covers a connection that closes before a full head arrived. If errorOccurred came first,
    // finish has already cut this link and the first error stands.
    connect(socket, &QAbstractSocket::disconnected, this, [this] {
        fail(QNetworkReply::RemoteHostClosedError, QCoreApplication::translate("QNetworkReply", "Connection closed"));
    });
    if (m_timeout > 0) {
        // The limit runs from get to the end of the head, and arriving bytes do not extend it.
        // Values above INT_MAX are cut to it, as the timer takes an int. If request 1 ends early
        // and request 2 starts, the timer of request 1 finds serial 1 against 2 and does nothing.
        QTimer::singleShot(int(qMin<quint64>(m_timeout, quint64(INT_MAX))), this, [this, serial] {
            if (m_socket && serial == m_serial)
                fail(QNetworkReply::TimeoutError,
                     QCoreApplication::translate("HttpHelper", "The connection to the remote server is timed out"));
        });
    }
    if (secureSocket)
        secureSocket->connectToHostEncrypted(url.host(), port);
    else
        socket->connectToHost(url.host(), port);
}

void OneShotRequest::send()
{
    // Keeps the request from being written twice on one connection.
    if (!m_socket || m_sent)
        return;
    m_sent = true;
    QByteArray target = m_url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (m_url.hasQuery())
        target += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = m_url.host(QUrl::FullyEncoded).toLatin1();
    // QUrl returns an IPv6 host without brackets, but the Host header needs them: "::1" becomes
    // "[::1]".
    if (host.contains(':'))
        host = '[' + host + ']';
    const int defaultPort = m_url.scheme().toLower() == QLatin1String("https") ? 443 : 80;
    // True only when the address names a port other than the default, so the port() call below
    // cannot return -1.
    if (m_url.port(defaultPort) != defaultPort)
        host += ':' + QByteArray::number(m_url.port());
    // What the network access manager would send, but one connection for
    // one request.
    m_socket->write("GET " + target + " HTTP/1.1\r\nHost: " + host
                    + "\r\nUser-Agent: Mozilla/5.0\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n");
}

void OneShotRequest::takeBytes()
{
    if (!m_socket)
        return;
    for (;;) {
        // Reads no more than the head limit plus the four bytes of the blank line. If the head is
        // still within the limit afterwards, the socket's buffer has been emptied, so it is right
        // to wait for the next readyRead.
        m_head += m_socket->read(qMax(0, MaxHeadSize + 4 - m_head.size()));
        const int end = m_head.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_head.size() > MaxHeadSize)
                fail(QNetworkReply::ProtocolFailure, tr("The head of the server's answer is too large"));
            return;
        }
        // The end mark itself holds a line break, so this search always finds one, even for a head
        // of a single line.
        const QByteArray statusLine = m_head.left(m_head.indexOf("\r\n"));
        const QList<QByteArray> parts = statusLine.split(' ');
        bool number = false;
        // If the first word does not begin with "HTTP/1." or there is no second word, number stays
        // false and the answer is refused below.
        const int status = parts.size() >= 2 && parts.first().startsWith("HTTP/1.") ? parts.at(1).toInt(&number) : 0;
        if (!number || status < 100 || status > 999) {
            fail(QNetworkReply::ProtocolFailure, tr("The server's answer is not HTTP"));
            return;
        }
        // With "HTTP/1.1 100 Continue" the blank line is found at 21, so 25 bytes go. The loop
        // then looks at once for the next head, which may already be in m_head and would bring no
        // further signal.
        if (status < 200) {
            // An interim answer: the real one follows.
            m_head.remove(0, end + 4);
            continue;
        }
        // Below 400 the error stays 0, so a redirect such as 302 counts as an answer and is not
        // followed.
        m_status = status;
        if (status >= 400) {
            // The reason may hold spaces: "HTTP/1.1 404 Not Found" splits into four parts, and the
            // last two are joined again.
            const QString reason = QString::fromLatin1(parts.mid(2).join(' ')).trimmed();
            m_error = codeOfStatus(status);
            m_errorText = QCoreApplication::translate("QNetworkReply", "Error transferring %1 - server replied: %2")
                              .arg(bareAddress(), reason);
        }
        // The server has taken the request; its body is not needed.
        finish();
        return;
    }
}

void OneShotRequest::socketFailed()
{
    if (!m_socket)
        return;
    // A reset after the head arrived changes nothing; before, it fails the
    // request, which is not sent again.
    fail(codeOfSocketError(m_socket->error()), m_socket->errorString());
}

void OneShotRequest::fail(int code, const QString &text)
{
    // The first outcome wins; a later failure of the same request changes nothing.
    if (!m_socket)
        return;
    m_error = code;
    m_errorText = text;
    // The toolkit's texts may name the whole address.
    const QString whole = m_url.toString();
    if (m_url.hasQuery())
        m_errorText.replace(whole, bareAddress());
    LOG_E << "the request to" << bareAddress() << "failed:" << code << m_errorText;
    finish();
}

void OneShotRequest::finish()
{
    // m_socket is cleared before the socket is touched, so a slot entered from here on sees no
    // running request. Disconnecting before abort keeps abort's own signals from reporting a
    // failure. Safe to call with no request running.
    QTcpSocket *socket = m_socket;
    m_socket = nullptr;
    if (!socket)
        return;
    socket->disconnect(this);
    socket->abort();
    // It may be inside one of its own signals.
    socket->deleteLater();
}

QString OneShotRequest::bareAddress() const
{
    return m_url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

void OneShotRequest::waitStep()
{
    // Lets a caller wait in a loop while socket and timer events are still delivered. The thread
    // sleeps for 100 ms in between, and the last call handles what came in meanwhile. Other slots
    // can run inside this call, so the caller must check its state again afterwards.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    QThread::msleep(100);
    QCoreApplication::processEvents();
}
