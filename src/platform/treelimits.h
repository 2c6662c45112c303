#pragma once

namespace Brendle {

// Deepest folder nesting taken in from outside: a plain folder being added,
// synchronised or backed up, a folder made through the virtual drive, a
// folder index being loaded. Real trees stay far below it; the bound keeps
// every walk of a tree away from the stack's end and from paths the system
// cannot open. Level 1 is a folder directly inside a vault (or directly
// inside the folder being walked).
constexpr int MaxFolderDepth = 256;

} // namespace Brendle
