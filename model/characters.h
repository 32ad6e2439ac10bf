#pragma once

#include <QStringView>

namespace trelvane {

// A character as the game and a text box's MaxLength count it. QString holds a character
// outside the Basic Multilingual Plane as two UTF-16 code units (a surrogate pair); it is still
// one character, one table entry, one byte of the game's text. Positions (SelStart, SelLength)
// stay UTF-16 code units.
qsizetype surrogatePairCount(QStringView text);

inline qsizetype characterCount(QStringView text) {
    return text.size() - surrogatePairCount(text);
}

} // namespace trelvane
