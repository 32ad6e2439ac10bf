#include "model/dispatcher.h"

#include "model/runtimeerror.h"

#include <QtGlobal>
#include <exception>
#include <new>
#include <vector>

namespace trelvane {

namespace {
int g_depth = 0;
std::vector<std::function<void()>> g_pending;
} // namespace

bool dispatchUserEvent(const std::function<void()>& event) {
    bool ok = true;
    ++g_depth;
    try {
        event();
    } catch (const RuntimeError& e) {
        qWarning("trelvane: untrapped runtime error %d ended an event", e.number());
        ok = false;
    } catch (const std::bad_alloc&) {
        // Out of memory (a file too large to hold): the event's work is abandoned and whatever
        // it had allocated is freed on the way out; the program goes on.
        qWarning("trelvane: out of memory ended an event");
        ok = false;
    } catch (const std::exception& e) {
        qWarning("trelvane: exception \"%s\" ended an event", e.what());
        ok = false;
    } catch (...) {
        qWarning("trelvane: an unknown exception ended an event");
        ok = false;
    }
    --g_depth;
    if (g_depth == 0) {
        flushDeferredDeletions();
    }
    return ok;
}

void deferDeletion(std::function<void()> deleter) {
    if (g_depth == 0) {
        deleter();
        return;
    }
    g_pending.push_back(std::move(deleter));
}

void flushDeferredDeletions() {
    while (!g_pending.empty()) {
        auto pending = std::move(g_pending);
        g_pending.clear();
        for (auto& d : pending) {
            d();
        }
    }
}

} // namespace trelvane
