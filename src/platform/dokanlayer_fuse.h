#pragma once

// The libfuse API version every file of the layer is written against.
#define FUSE_USE_VERSION 312
#include <fuse.h>
#include <fuse_lowlevel.h>
