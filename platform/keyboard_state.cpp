#include "platform/keyboard_state.h"

#include <dlfcn.h>

#include <QGuiApplication>

namespace Tagomat {

namespace {

// libX11 is loaded when first needed, so the program carries no link to X11 and
// runs the same on other platforms (where the lock panels simply stay off).
using XkbGetIndicatorStateFn = int (*)(void*, unsigned int, unsigned int*);
constexpr unsigned int XkbUseCoreKbd = 0x0100;
constexpr unsigned int CapsLockIndicator = 1u << 0;
constexpr unsigned int NumLockIndicator = 1u << 1;

XkbGetIndicatorStateFn indicatorFunction()
{
    static XkbGetIndicatorStateFn fn = [] {
        void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
        return lib ? reinterpret_cast<XkbGetIndicatorStateFn>(dlsym(lib, "XkbGetIndicatorState"))
                   : nullptr;
    }();
    return fn;
}

} // namespace

KeyboardState readKeyboardState()
{
    KeyboardState state;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return state;
    XkbGetIndicatorStateFn fn = indicatorFunction();
    unsigned int indicators = 0;
    if (fn && fn(x11->display(), XkbUseCoreKbd, &indicators) == 0) {
        state.capsLock = indicators & CapsLockIndicator;
        state.numLock = indicators & NumLockIndicator;
    }
    return state;
}

} // namespace Tagomat
