#pragma once

#include <QString>
#include <QtGlobal>

namespace trelvane {

// Whether `text` reads as a number under the user's locale (its decimal and group separators,
// blanks around the number allowed). "" does not; neither do infinities. The value goes to
// `value` when given.
bool readsAsNumber(const QString& text, double* value = nullptr);

// The largest whole number not above `value` as a 32-bit integer; RuntimeError 6 (overflow)
// when it does not fit.
qint32 integerPart32(double value);

// The largest whole number not above `value`, held within plus or minus 10^15 (far beyond any
// text length), for sums that must not overflow.
qint64 integerPartWithin(double value);

} // namespace trelvane
