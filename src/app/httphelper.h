#pragma once

#include <QList>
#include <QPair>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QUrl>

class QNetworkReply;

// One HTTPS GET at a time for a caller that waits for it by polling
// isRunning() while it processes events. Certificate errors are logged and
// never ignored, so a server that does not verify fails the request.
class HttpHelper : public QObject
{
    Q_OBJECT
public:
    explicit HttpHelper(QObject *parent = nullptr);
    ~HttpHelper() override;

    void get(const QUrl &url);
    bool isRunning() const;

    QString body() const { return m_body; }
    int error() const { return m_error; }
    QString errorText() const { return m_errorText; }
    // The HTTP status of the last answer; 0 when none came.
    int httpStatus() const { return m_status; }

    // The largest answer taken; a larger one (announced or sent) is given up
    // as soon as that shows and fails with UnknownContentError.
    void setMaxBodySize(qint64 bytes) { m_maxBody = bytes; }
    qint64 maxBodySize() const { return m_maxBody; }
    static constexpr qint64 DefaultMaxBodySize = 256 * 1024;

    // Milliseconds after which a running request is given up; 0 = none.
    void setTimeout(quint64 milliseconds) { timeout = milliseconds; }

    // Starts the request and waits for its end, processing events and
    // sleeping 100 ms between polls; tick runs once per poll.
    template <typename Tick>
    void getAndWait(const QUrl &url, Tick tick)
    {
        get(url);
        while (isRunning()) {
            tick();
            waitStep();
        }
    }

    // The server address, the path and the query items in their order, each
    // key and value percent-encoded: a value holding "&", "=", "#" or "+"
    // stays one value.
    static QUrl buildUrl(const QString &server, const QString &path,
                         const QList<QPair<QString, QString>> &items);

    // The bound both callers put on a request.
    static constexpr quint64 DefaultTimeout = 30000;

private slots:
    void requestFinished(QNetworkReply *finished);
    void onSslErrors(QNetworkReply *sslReply, const QList<QSslError> &errors);
    void on_TimeOut();

private:
    Q_DISABLE_COPY(HttpHelper)
    static void waitStep();
    void takeBytes();
    void giveUpTooLarge();

    QNetworkAccessManager manager;
    QNetworkReply *reply = nullptr;
    QString m_body;
    int m_error = 0;
    QString m_errorText;
    quint64 timeout = 0;
    int m_status = 0;
    qint64 m_maxBody = DefaultMaxBodySize;
    QByteArray m_received;
    bool m_tooLarge = false;
};
