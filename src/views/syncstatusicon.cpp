/*
 * Makes an action's icon and tooltip show how many files wait to be synchronized, with the plain
 * icon for none.
 */
#include "utils.h"

#include "iconprovider.h"

#include <QAction>
#include <QCoreApplication>

void Utils::syncStatusIcon(QAction *action, int pendingCount)
{
    if (!action)
        return;
    const QString base = QStringLiteral(":/res/refresh_32.png");
    if (pendingCount == 0) {
        action->setIcon(QIcon(base));
        action->setToolTip(QCoreApplication::translate("Utils", "Start synchronizing files now."));
        return;
    }
    // The badge is drawn on the base picture, not on the action's current icon, so repeated calls
    // don't stack badges.
    action->setIcon(IconProvider::drawSmallCountBadge(base, static_cast<uint>(pendingCount)));
    action->setToolTip(QCoreApplication::translate("Utils", "There are %1 file(s) to be synchronized.")
                           .arg(pendingCount));
}
