/*
 * Measures UTF-16 text in characters by scanning from its start; a surrogate without its partner
 * counts as one character.
 */
#include "model/characters.h"

namespace trelvane {

qsizetype surrogatePairCount(QStringView text) {
    qsizetype pairs = 0;
    const char16_t* t = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (QChar::isHighSurrogate(t[i]) && QChar::isLowSurrogate(t[i + 1])) {
            ++pairs;
            ++i;
        }
    }
    return pairs;
}

// A pair followed by "a" gives 3 units for 2 characters; a count of zero or less gives 0.
qsizetype unitsOfCharacters(QStringView text, qsizetype characters) {
    const char16_t* t = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (qsizetype taken = 0; taken < characters && i < n; ++taken) {
        i += i + 1 < n && QChar::isHighSurrogate(t[i]) && QChar::isLowSurrogate(t[i + 1]) ? 2 : 1;
    }
    return i;
}

} // namespace trelvane
