#pragma once

#include <QChar>
#include <QtGlobal>

namespace trelvane {

// The length of the run two texts start with, `n` characters at most. Compared a stretch at
// a time, so texts that agree for long cost little more than reading them once.
qsizetype commonHead(const QChar* a, const QChar* b, qsizetype n);

// The length of the run two texts end with, `n` characters at most; `a` and `b` point just
// past their last character.
qsizetype commonTail(const QChar* a, const QChar* b, qsizetype n);

} // namespace trelvane
