// A web engine plug-in of another version of the program: it has the factory, which
// makes no engine for this interface version.

#include "platform/visual_engine.h"

extern "C" Q_DECL_EXPORT Tagomat::VisualEngine*
tagomat_create_visual_engine(int, QWidget*, const Tagomat::VisualEngineCallbacks&, bool,
                             const Tagomat::VisualEngineOptions&)
{
    return nullptr;
}
