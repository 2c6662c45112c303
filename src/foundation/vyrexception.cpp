/*
 * Turns an error code into its fixed English text, or takes a free text under GeneralError, logs
 * it when the exception is built and keeps it as UTF-8 for what().
 */
#include "vyrexception.h"

#include <QDebug>

namespace {
// Indexed by ErrorCode::Code, so 12 gives "Wrong key."; the order must match the enum, and an
// entry missing at the end would be a null pointer.
const char *const kMessages[ErrorCode::Count] = {
    "No error.",
    "General error.",
    "Disk is full.",
    "The filename contains characters that are not allowed on all platforms and cannot be copied.",
    "File already exists.",
    "It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.",
    // Code 6 is never raised; it gets the general text so that nothing reads outside the table.
    "General error.",
    "Unable to copy the file.",
    "The item was not found.",
    "Destination directory does not exist.",
    "Invalid pointer.",
    "Vault is write protected.",
    "Wrong key.",
    "Item is locked by another thread.",
    "Cannot write data to disk.",
    "Cannot read data from disk.",
    "Action cancelled.",
    "Vault not found.",
    "Encryption error.",
    "Access denied.",
    "File not found.",
};
}

QString VYRException::messageForCode(int code)
{
    if (code < 0 || code >= ErrorCode::Count)
        return QString::fromUtf8(kMessages[ErrorCode::GeneralError]);
    return QString::fromUtf8(kMessages[code]);
}

// m_utf8 is built from m_message, so m_message must stay declared before it.
VYRException::VYRException(int code)
    : m_message(messageForCode(code)), m_code(code), m_utf8(m_message.toUtf8())
{
    qDebug().noquote() << "Throwing exception:" << m_message;
}

VYRException::VYRException(const QString &message)
    : m_message(message), m_code(ErrorCode::GeneralError), m_utf8(message.toUtf8())
{
    qDebug().noquote() << "Throwing exception:" << m_message;
}

VYRException::~VYRException() = default;

// The pointer is valid until the object is destroyed or assigned to.
const char *VYRException::what() const noexcept
{
    return m_utf8.constData();
}

int VYRException::code() const
{
    return m_code;
}
