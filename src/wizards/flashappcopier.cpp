/*
 * Gives the copier interface an out-of-line destructor, so its vtable has one home.
 */
#include "flashappcopier.h"

FlashAppCopier::~FlashAppCopier() = default;
