#include "workspace/numberrules.h"

#include "model/runtimeerror.h"

#include <QLocale>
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
    if (!(whole >= double(std::numeric_limits<qint32>::min()) &&
          whole <= double(std::numeric_limits<qint32>::max()))) {
        throw RuntimeError(ErrorNumber::Overflow);
    }
    return static_cast<qint32>(whole);
}

} // namespace trelvane
