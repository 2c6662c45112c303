#include "httphelper.h"

#include "vyrlogger.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

HttpHelper::HttpHelper(QObject *parent) : QObject(parent)
{
    connect(&manager, &QNetworkAccessManager::finished, this, &HttpHelper::requestFinished);
    connect(&manager, &QNetworkAccessManager::sslErrors, this, &HttpHelper::onSslErrors);
}

HttpHelper::~HttpHelper() = default;

void HttpHelper::get(const QUrl &url)
{
    m_errorText.clear();
    m_body.clear();
    m_error = 0;
    m_status = 0;
    m_received.clear();
    m_tooLarge = false;

    QNetworkRequest request(url);
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    // The caller judges the status itself: a redirect is an answer, not
    // something to follow.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // No transparent decompression: a small compressed answer would be
    // inflated whole in memory before the bound below could see it.
    request.setRawHeader("Accept-Encoding", "identity");
    reply = manager.get(request);
    reply->setReadBufferSize(qMax<qint64>(64 * 1024, m_maxBody + 1));
    // The answer is taken as it arrives, so that one larger than the bound
    // is given up before it fills the memory.
    QNetworkReply *started = reply;
    connect(started, &QNetworkReply::metaDataChanged, this, [this, started] {
        if (reply != started)
            return;
        bool known = false;
        const qint64 announced = started->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && announced > m_maxBody) {
            // Given up from the event loop: the reply cannot be aborted from
            // inside its own header handling.
            m_tooLarge = true;
            QMetaObject::invokeMethod(this, [this, started] {
                if (reply == started)
                    giveUpTooLarge();
            }, Qt::QueuedConnection);
        }
    });
    connect(started, &QNetworkReply::readyRead, this, [this, started] {
        if (reply == started)
            takeBytes();
    });

    if (timeout > 0) {
        // A timer per request: a late time-out of an earlier request must not
        // give up this one.
        QTimer::singleShot(int(qMin<quint64>(timeout, quint64(INT_MAX))), this, [this, started] {
            if (reply == started)
                on_TimeOut();
        });
    }
}

bool HttpHelper::isRunning() const
{
    return reply && reply->isRunning();
}

void HttpHelper::requestFinished(QNetworkReply *finished)
{
    if (!reply || finished != reply) {
        // Given up by the time-out (or not ours): only released.
        finished->deleteLater();
        return;
    }
    m_status = finished->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!m_tooLarge)
        takeBytes();
    m_error = finished->error();
    if (m_tooLarge) {
        m_error = QNetworkReply::UnknownContentError;
        m_errorText = tr("The answer of the server is larger than %1 KiB").arg(m_maxBody / 1024);
    } else if (m_error != QNetworkReply::NoError) {
        // The toolkit's text names the whole address; its query may hold
        // what the request carried (a problem report's data), which an
        // error box has no reason to show.
        m_errorText = finished->errorString();
        const QUrl url = finished->url();
        const QString bare = url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
        for (const QString &whole : {url.toString(), url.toDisplayString(), url.toString(QUrl::FullyEncoded)}) {
            if (!url.query().isEmpty() && !whole.isEmpty())
                m_errorText.replace(whole, bare);
        }
    } else {
        QByteArray bytes = m_received;
        const int nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        m_body = QString::fromUtf8(bytes);
    }
    m_received.clear();
    finished->deleteLater();
    reply = nullptr;
}

void HttpHelper::takeBytes()
{
    if (m_tooLarge || !reply)
        return;
    const qint64 room = m_maxBody - m_received.size();
    // One byte more than the room tells that the answer does not fit; no
    // more than has arrived is asked for, so no buffer of the bound's size
    // is made for a small answer.
    m_received += reply->read(qMin(qMax<qint64>(0, room) + 1, reply->bytesAvailable()));
    if (m_received.size() > m_maxBody)
        giveUpTooLarge();
}

void HttpHelper::giveUpTooLarge()
{
    LOG_E << "the answer of" << reply->url().toString(QUrl::RemoveQuery) << "is larger than" << m_maxBody << "bytes";
    m_tooLarge = true;
    m_received.clear();
    // Finishes the reply at once; requestFinished then stores the failure.
    reply->abort();
}

void HttpHelper::onSslErrors(QNetworkReply *, const QList<QSslError> &errors)
{
    for (const QSslError &e : errors)
        LOG_E << e.errorString();
}

void HttpHelper::on_TimeOut()
{
    if (!reply || !reply->isRunning())
        return;
    // The reply is let go before the abort: the abort finishes it at once,
    // and requestFinished then only releases it.
    QNetworkReply *givenUp = reply;
    reply = nullptr;
    givenUp->abort();
    m_error = QNetworkReply::TimeoutError;
    m_errorText = tr("The connection to the remote server is timed out");
    m_body.clear();
}

void HttpHelper::waitStep()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    QThread::msleep(100);
    QCoreApplication::processEvents();
}

QUrl HttpHelper::buildUrl(const QString &server, const QString &path,
                          const QList<QPair<QString, QString>> &items)
{
    QByteArray query;
    for (const auto &item : items) {
        if (!query.isEmpty())
            query += '&';
        query += QUrl::toPercentEncoding(item.first) + '=' + QUrl::toPercentEncoding(item.second);
    }
    QUrl url(server + path, QUrl::TolerantMode);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}
