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

    QNetworkRequest request(url);
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    reply = manager.get(request);

    if (timeout > 0) {
        // A timer per request: a late time-out of an earlier request must not
        // give up this one.
        QNetworkReply *started = reply;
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
    m_error = finished->error();
    if (m_error != QNetworkReply::NoError) {
        m_errorText = finished->errorString();
    } else {
        QByteArray bytes = finished->readAll();
        const int nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        m_body = QString::fromUtf8(bytes);
    }
    finished->deleteLater();
    reply = nullptr;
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
