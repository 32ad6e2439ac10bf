#pragma once

namespace trelvane {

// Reads the Caps Lock (0x14) or Num Lock (0x90) indicator of the X keyboard. False when the
// program does not run on X11 (or the indicator is unknown): the caller then keeps the state
// from the key events it has seen.
bool readLockIndicator(int virtualKey, bool& on);

} // namespace trelvane
