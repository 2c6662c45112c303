#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The codes of the one exception type. Several file functions and workers
// return the same numbers as plain result codes.
namespace ErrorCode {
enum Code : int {
    NoError = 0,
    GeneralError = 1,
    DiskFull = 2,
    InvalidFileName = 3,
    FileExists = 4,
    EncryptNotPossible = 5,
    Reserved6 = 6,
    CopyFailed = 7,
    ItemNotFound = 8,
    DestinationMissing = 9,
    InvalidPointer = 10,
    WriteProtected = 11,
    WrongKey = 12,
    ItemLocked = 13,
    WriteError = 14,
    ReadError = 15,
    Cancelled = 16,
    VaultNotFound = 17,
    EncryptionError = 18,
    AccessDenied = 19,
    FileNotFound = 20,
};
constexpr int Count = 21;
}

class VYRException : public std::exception
{
public:
    explicit VYRException(int code);
    explicit VYRException(const QString &message);
    VYRException(const VYRException &other) = default;
    VYRException &operator=(const VYRException &other) = default;
    ~VYRException() override;

    const char *what() const noexcept override;
    int code() const;
    QString message() const { return m_message; }

    // The fixed text of a code; codes outside the table give "General error.".
    static QString messageForCode(int code);

private:
    QString m_message;
    int m_code;
    QByteArray m_utf8; // keeps what() valid for the object's lifetime
};
