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

// The length in code units of the first `characters` characters of `text` (all of it when it
// holds fewer): a cut there never splits a surrogate pair.
qsizetype unitsOfCharacters(QStringView text, qsizetype characters);

} // namespace trelvane
