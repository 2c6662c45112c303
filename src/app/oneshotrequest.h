#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QTcpSocket;

// A GET that reaches the server at most once: one connection of its own,
// the request written once, and no second attempt whatever happens to the
// connection. The network access manager sends a request again when its
// connection is reset before the answer, which suits a question but not a
// report the server counts. The answer's head decides (a status of 400 or
// more fails); its body is not read. Certificate errors are never ignored.
// Errors are given as the network access manager's error codes, and no
// error text names the query of the address.
class OneShotRequest : public QObject
{
    Q_OBJECT
public:
    explicit OneShotRequest(QObject *parent = nullptr);
    ~OneShotRequest() override;

    void get(const QUrl &url);
    bool isRunning() const { return m_socket != nullptr; }

    int error() const { return m_error; }
    QString errorText() const { return m_errorText; }
    // The HTTP status of the answer; 0 when none came.
    int httpStatus() const { return m_status; }

    // Milliseconds after which a running request is given up; 0 = none.
    void setTimeout(quint64 milliseconds) { m_timeout = milliseconds; }

    // The longest head of an answer taken.
    static constexpr int MaxHeadSize = 64 * 1024;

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

private:
    Q_DISABLE_COPY(OneShotRequest)
    static void waitStep();
    void send();
    void takeBytes();
    void socketFailed();
    void fail(int code, const QString &text);
    void finish();
    QString bareAddress() const;

    QPointer<QTcpSocket> m_socket;
    QUrl m_url;
    QByteArray m_head;
    bool m_sent = false;
    int m_error = 0;
    QString m_errorText;
    int m_status = 0;
    quint64 m_timeout = 0;
    // Which request a late time-out belongs to.
    quint64 m_serial = 0;
};
