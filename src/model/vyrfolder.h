/*
 * Supplies a folder's kind and permission answers; children and index handling come from the base
 * class.
 */
#pragma once

#include "vyritemcontainer.h"

// A folder inside a vault.
class VYRFolder : public VYRItemContainer
{
    Q_OBJECT
public:
    VYRFolder(VYRItemContainer *parent, const QString &name);
    // Index reading passes a placeholder name here, and the record's own name then replaces it.
    VYRFolder(VYRItemContainer *parent, const QString &name, FromRecord tag);
    ~VYRFolder() override;

    int className() const override { return VYRFolderClass; }
    bool isFileSystem() const override { return false; }
    bool canAddFolder() override { return true; }
    bool canAddFiles() override { return true; }
};
