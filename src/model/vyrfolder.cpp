/*
 * Both constructors only forward to the container base, since a folder adds no fields itself.
 */
#include "vyrfolder.h"

VYRFolder::VYRFolder(VYRItemContainer *parent, const QString &name)
    : VYRItemContainer(name, parent)
{
}

VYRFolder::VYRFolder(VYRItemContainer *parent, const QString &name, FromRecord tag)
    : VYRItemContainer(name, parent, tag)
{
}

VYRFolder::~VYRFolder() = default;
