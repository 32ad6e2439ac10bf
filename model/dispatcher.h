#pragma once

#include <functional>

namespace trelvane {

// Runs one user event (a key, a click, a timer tick) the way the program's event loop does:
// a runtime error that no handler trapped, an allocation failure or any other exception ends
// the event silently (logged with qWarning), so no user action can bring the program down.
// Forms closed during the event are destroyed once it has finished. Returns false when an
// untrapped error ended the event.
bool dispatchUserEvent(const std::function<void()>& event);

// Destruction of a closed form is put off until the outermost user event has finished, since
// the closing code usually runs inside one of the form's own handlers.
void deferDeletion(std::function<void()> deleter);
void flushDeferredDeletions();

} // namespace trelvane
