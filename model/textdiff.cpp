/*
 * Measures how far two texts agree from either end, passing equal stretches with memcmp, then
 * single characters.
 */
#include "model/textdiff.h"

#include <cstring>

namespace trelvane {

namespace {
constexpr qsizetype kStretch = 2048;
}

qsizetype commonHead(const QChar* a, const QChar* b, qsizetype n) {
    qsizetype i = 0;
    while (i + kStretch <= n && std::memcmp(a + i, b + i, kStretch * sizeof(QChar)) == 0) {
        i += kStretch;
    }
    // Takes fewer than kStretch steps: the next stretch differs or is cut short by n.
    while (i < n && a[i] == b[i]) {
        ++i;
    }
    return i;
}

// May overlap commonHead's run: "aa" and "aaa" with n = 2 give 2 from both.
qsizetype commonTail(const QChar* a, const QChar* b, qsizetype n) {
    qsizetype i = 0;
    while (i + kStretch <= n &&
           std::memcmp(a - i - kStretch, b - i - kStretch, kStretch * sizeof(QChar)) == 0) {
        i += kStretch;
    }
    while (i < n && a[-1 - i] == b[-1 - i]) {
        ++i;
    }
    return i;
}

} // namespace trelvane
