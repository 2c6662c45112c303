/*
 * Keeps one process-wide factory and runs it under a mutex to make workers, so a factory must not
 * call create or setFactory itself.
 */
#include "vaultdriveworker.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_factoryMutex;
VaultDriveWorker::Factory &factory()
{
    static VaultDriveWorker::Factory f;
    return f;
}
}

void VaultDriveWorker::setFactory(Factory f)
{
    QMutexLocker locker(&g_factoryMutex);
    factory() = std::move(f);
}

VaultDriveWorker *VaultDriveWorker::create()
{
    QMutexLocker locker(&g_factoryMutex);
    return factory() ? factory()() : nullptr;
}
