/*
 * Reads numbers typed by the user and turns them into whole numbers, rounding down, so -2.5 gives
 * -3. Out of range, one conversion throws and the other clamps.
 */
#include "workspace/numberrules.h"

#include "model/runtimeerror.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace trelvane {

bool readsAsNumber(const QString& text, double* value) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return false;
    }
    bool ok = false;
    const double v = QLocale().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(v)) {
        return false;
    }
    if (value) {
        *value = v;
    }
    return true;
}

qint32 integerPart32(double value) {
    const double whole = std::floor(value);
    // Negating the range test makes NaN, which fails both comparisons, throw as well.
    if (!(whole >= double(std::numeric_limits<qint32>::min()) &&
          whole <= double(std::numeric_limits<qint32>::max()))) {
        throw RuntimeError(ErrorNumber::Overflow);
    }
    return static_cast<qint32>(whole);
}

qint64 integerPartWithin(double value) {
    // Clamping first keeps the cast within 64 bits.
    return static_cast<qint64>(std::floor(std::clamp(value, -1e15, 1e15)));
}

} // namespace trelvane
