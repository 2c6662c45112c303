#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Puts a copy of the application onto a USB flash drive: the address of the
// application package the main window downloads, unpacks and verifies, and
// the copy of the unpacked files into the drive's root folder once it is
// ready. The setup wizards only ask for these steps.
class FlashAppCopier
{
public:
    using Progress = std::function<void(qint64 copied, qint64 total)>;

    virtual ~FlashAppCopier();

    virtual QUrl packageUrl() const = 0;
    // Copies the unpacked package into driveRoot (ending with "/"); false
    // when a file could not be copied, with errorString saying which. The
    // unpacked package stays, so a failed copy can be tried again.
    virtual bool copyApplication(const QString &driveRoot, const Progress &progress) = 0;
    virtual QString errorString() const = 0;
    // Called once the copy is done with (copied, or the wizard closed).
    virtual void removePackage() {}
};
