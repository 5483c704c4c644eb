#pragma once

namespace Tagomat {

struct KeyboardState
{
    bool capsLock = false;
    bool numLock = false;
};

// The lock keys' state, read from the X server when there is one (false otherwise).
KeyboardState readKeyboardState();

} // namespace Tagomat
