#include "qt/linebreakmap.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace trelvane {

namespace {
constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';
} // namespace

QString LineBreakMap::display(QStringView text) {
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c == kCr) {
            if (i + 1 < n && text[i + 1].unicode() == kLf) {
                ++i;
            }
            out.append(QChar(kLf));
        } else {
            out.append(QChar(c));
        }
    }
    return out;
}

int LineBreakMap::displayLength(QStringView text, int from, int to) {
    int pairs = 0;
    const char16_t* data = reinterpret_cast<const char16_t*>(text.utf16());
    for (int i = from; i + 1 < to; ++i) {
        if (data[i] == kCr && data[i + 1] == kLf) {
            ++pairs;
            ++i;
        }
    }
    return (to - from) - pairs;
}

int LineBreakMap::displayLengthIn(const TextContent& text, int from, int to) {
    return displayLength(text.view(from, to - from), 0, to - from);
}

bool LineBreakMap::isClean(const TextContent& text, int pos) {
    return pos <= 0 || pos >= text.size() || !(text.at(pos - 1) == kCr && text.at(pos) == kLf);
}

void LineBreakMap::reset() {
    m_anchors = {};
    m_next = 0;
}

void LineBreakMap::remember(int model, int widget) {
    for (const Anchor& a : m_anchors) {
        if (a.model == model) {
            return;
        }
    }
    m_anchors[static_cast<size_t>(m_next)] = Anchor{model, widget};
    m_next = (m_next + 1) % static_cast<int>(m_anchors.size());
}

template <typename Usable>
LineBreakMap::Anchor LineBreakMap::nearestAnchor(int Anchor::*key, int target,
                                                 std::initializer_list<Anchor> ends,
                                                 Usable usable) const {
    Anchor best{};
    int bestDistance = std::numeric_limits<int>::max();
    const auto consider = [&](const Anchor& a) {
        if (std::abs(a.*key - target) < bestDistance) {
            best = a;
            bestDistance = std::abs(a.*key - target);
        }
    };
    for (const Anchor& a : ends) {
        consider(a);
    }
    for (const Anchor& a : m_anchors) {
        if (a.model >= 0 && usable(a)) {
            consider(a);
        }
    }
    return best;
}

int LineBreakMap::widgetAt(const TextContent& text, const Anchor& from, int model) {
    return from.model <= model ? from.widget + displayLengthIn(text, from.model, model)
                               : from.widget - displayLengthIn(text, model, from.model);
}

int LineBreakMap::toWidget(const TextContent& text, int widgetLength, int modelPos) {
    const int n = static_cast<int>(text.size());
    int p = std::clamp(modelPos, 0, n);
    if (!isClean(text, p)) {
        --p; // between CR and LF: before the break
    }
    const Anchor best =
        nearestAnchor(&Anchor::model, p, {Anchor{0, 0}, Anchor{n, widgetLength}}, anyAnchor);
    const int w = widgetAt(text, best, p);
    remember(p, w);
    return w;
}

int LineBreakMap::toModel(const TextContent& text, int widgetLength, int widgetPos) {
    const int n = static_cast<int>(text.size());
    const int w = std::clamp(widgetPos, 0, widgetLength);
    const Anchor best =
        nearestAnchor(&Anchor::widget, w, {Anchor{0, 0}, Anchor{n, widgetLength}}, anyAnchor);
    int i = best.model;
    if (best.widget <= w) {
        for (int d = w - best.widget; d > 0 && i < n; --d) {
            i += (text.at(i) == kCr && i + 1 < n && text.at(i + 1) == kLf) ? 2 : 1;
        }
    } else {
        for (int d = best.widget - w; d > 0 && i > 0; --d) {
            i -= (i >= 2 && text.at(i - 1) == kLf && text.at(i - 2) == kCr) ? 2 : 1;
        }
    }
    remember(i, w);
    return i;
}

LineBreakMap::Edit LineBreakMap::prepareEdit(const TextContent& newText, int oldWidgetLength,
                                             int position, int removed, int inserted) {
    const int n = static_cast<int>(newText.size());
    const int oldLength = n - inserted + removed;
    const int shift = inserted - removed;
    Edit e;
    // Widen to ends that are clean in the old and the new text alike: a CR just before the
    // change or an LF just after it may pair differently now.
    e.modelStart = position;
    if (position > 0 && newText.at(position - 1) == kCr) {
        --e.modelStart;
    }
    e.newModelEnd = position + inserted;
    e.oldModelEnd = position + removed;
    if (e.newModelEnd < n && newText.at(e.newModelEnd) == kLf) {
        ++e.newModelEnd;
        ++e.oldModelEnd;
    }

    // The start lies in the unchanged head: scan from the start or an anchor in the head.
    const Anchor head = nearestAnchor(&Anchor::model, e.modelStart, {Anchor{0, 0}},
                                      [&](const Anchor& a) { return a.model <= position; });
    e.widgetStart = widgetAt(newText, head, e.modelStart);

    if (removed == 0) {
        // Nothing of the old text is lost: the old range is the head part plus the tail part.
        const QString old = newText.mid(e.modelStart, position - e.modelStart) +
                            newText.mid(position + inserted, e.newModelEnd - position - inserted);
        e.widgetEnd = e.widgetStart + displayLength(old, 0, static_cast<int>(old.size()));
    } else {
        // The end lies in the unchanged tail: scan from the end or an anchor in the tail (in
        // old positions; the old tail is the new text moved by `shift`).
        const Anchor tail =
            nearestAnchor(&Anchor::model, e.oldModelEnd, {Anchor{oldLength, oldWidgetLength}},
                          [&](const Anchor& a) { return a.model >= position + removed; });
        e.widgetEnd =
            widgetAt(newText, Anchor{tail.model + shift, tail.widget}, e.oldModelEnd + shift);
    }
    return e;
}

void LineBreakMap::commitEdit(const Edit& e, int insertedWidgetLength) {
    const int modelShift = e.newModelEnd - e.oldModelEnd;
    const int widgetShift = insertedWidgetLength - (e.widgetEnd - e.widgetStart);
    for (Anchor& a : m_anchors) {
        if (a.model < 0 || a.model <= e.modelStart) {
            continue;
        }
        if (a.model >= e.oldModelEnd) {
            a.model += modelShift;
            a.widget += widgetShift;
        } else {
            a = Anchor{};
        }
    }
    remember(e.newModelEnd, e.widgetStart + insertedWidgetLength);
}

// ---------------------------------------------------------------- RowBreaks

namespace {
bool isBreak(char16_t c) {
    return c == kCr || c == kLf;
}
} // namespace

void RowBreaks::cut(QStringView text, int from, int to, int plainFrom, QString& out,
                    std::vector<std::pair<int, int>>& breaks) const {
    const char16_t* t = reinterpret_cast<const char16_t*>(text.utf16());
    int plain = plainFrom;
    int pieceStart = from;
    for (int i = from; i <= to; ++i) {
        if (i < to && !isBreak(t[i])) {
            continue;
        }
        // A line piece [pieceStart, i): rows of m_row when it is too long for one.
        if (i - pieceStart > m_longLine) {
            for (int at = pieceStart; at < i; at += m_row) {
                if (at > pieceStart) {
                    out.append(QChar(kLf));
                    breaks.emplace_back(at, plain);
                }
                const int end = std::min(i, at + m_row);
                out.append(QStringView(text).mid(at, end - at));
                plain += end - at;
            }
        } else {
            out.append(QStringView(text).mid(pieceStart, i - pieceStart));
            plain += i - pieceStart;
        }
        if (i == to) {
            break;
        }
        // The line break: CR LF, CR or LF, one paragraph break.
        out.append(QChar(kLf));
        ++plain;
        if (t[i] == kCr && i + 1 < to && t[i + 1] == kLf) {
            ++i;
        }
        pieceStart = i + 1;
    }
}

QString RowBreaks::displayWhole(QStringView text) {
    m_breaks.clear();
    QString out;
    out.reserve(text.size());
    std::vector<std::pair<int, int>> breaks;
    cut(text, 0, static_cast<int>(text.size()), 0, out, breaks);
    for (const auto& [model, plain] : breaks) {
        m_breaks.push_back(Break{model, plain});
    }
    return out;
}

int RowBreaks::toWidget(int model, int plain) const {
    const auto after = std::upper_bound(m_breaks.begin(), m_breaks.end(), model,
                                        [](int m, const Break& b) { return m < b.model; });
    return plain + static_cast<int>(after - m_breaks.begin());
}

int RowBreaks::toPlain(int widget) const {
    // Soft break k stands in the document at plain + k: the ones before `widget` are taken off.
    int lo = 0;
    int hi = count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (m_breaks[static_cast<size_t>(mid)].plain + mid < widget) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return widget - lo;
}

RowBreaks::Span RowBreaks::prepare(const TextContent& newText, const LineBreakMap::Edit& e) const {
    const int n = static_cast<int>(newText.size());
    const int shift = e.newModelEnd - e.oldModelEnd;
    const auto t = [&newText](int i) { return newText.at(i).unicode(); };
    Span span;
    span.insertedPlain = LineBreakMap::displayLengthIn(newText, e.modelStart, e.newModelEnd);
    span.plainShift = span.insertedPlain - (e.widgetEnd - e.widgetStart);
    // The breaks before the edit's start stay; one at its very start goes with the span, since
    // the character after it changes. The same for one at the edit's end.
    const auto firstAtOrAfter = std::lower_bound(m_breaks.begin(), m_breaks.end(), e.modelStart,
                                                 [](const Break& b, int m) { return b.model < m; });
    span.keptBefore = static_cast<int>(firstAtOrAfter - m_breaks.begin());
    const auto after = std::upper_bound(m_breaks.begin(), m_breaks.end(), e.oldModelEnd,
                                        [](int m, const Break& b) { return m < b.model; });
    span.firstAfter = static_cast<int>(after - m_breaks.begin());

    // The row start: the last kept break or the line's start, whichever is nearer.
    const int lastKept =
        span.keptBefore > 0 ? m_breaks[static_cast<size_t>(span.keptBefore - 1)].model : 0;
    int start = e.modelStart;
    while (start > lastKept && !isBreak(t(start - 1))) {
        --start;
    }
    // The row end: the first break after the edit or the line's end.
    const int nextBreak = span.firstAfter < count()
                              ? m_breaks[static_cast<size_t>(span.firstAfter)].model + shift
                              : n;
    int end = e.newModelEnd;
    while (end < nextBreak && !isBreak(t(end))) {
        ++end;
    }
    // A line cut into rows that is now short enough for one row is shown whole again. Its ends
    // are looked for no further than the limit.
    const auto shortLineAround = [&](int pos, int& lineStart, int& lineEnd) {
        lineStart = pos;
        lineEnd = pos;
        while (lineStart > 0 && !isBreak(t(lineStart - 1)) && pos - lineStart <= m_longLine) {
            --lineStart;
        }
        while (lineEnd < n && !isBreak(t(lineEnd)) && lineEnd - lineStart <= m_longLine) {
            ++lineEnd;
        }
        return lineEnd - lineStart <= m_longLine;
    };
    int lineStart = 0;
    int lineEnd = 0;
    int wideStart = start;
    int wideEnd = end;
    if (start > 0 && !isBreak(t(start - 1)) && shortLineAround(start, lineStart, lineEnd)) {
        wideStart = lineStart;
        wideEnd = std::max(wideEnd, lineEnd);
    }
    if (end < n && !isBreak(t(end)) && shortLineAround(end, lineStart, lineEnd)) {
        wideStart = std::min(wideStart, lineStart);
        wideEnd = std::max(wideEnd, lineEnd);
    }
    if (wideStart != start || wideEnd != end) {
        // The breaks at the wider ends stay: there the rows still end and start.
        span.keptBefore = static_cast<int>(
            std::upper_bound(m_breaks.begin(), m_breaks.begin() + span.keptBefore, wideStart,
                             [](int m, const Break& b) { return m < b.model; }) -
            m_breaks.begin());
        span.firstAfter = static_cast<int>(
            std::lower_bound(m_breaks.begin() + span.firstAfter, m_breaks.end(), wideEnd - shift,
                             [](const Break& b, int m) { return b.model < m; }) -
            m_breaks.begin());
        start = wideStart;
        end = wideEnd;
    }
    span.modelStart = start;
    span.newModelEnd = end;
    span.oldModelEnd = end - shift;
    const int plainStart =
        e.widgetStart - LineBreakMap::displayLengthIn(newText, start, e.modelStart);
    const int plainEndOld =
        e.widgetEnd + LineBreakMap::displayLengthIn(newText, e.newModelEnd, end);
    span.widgetStart = plainStart + span.keptBefore;
    span.widgetEnd = plainEndOld + span.firstAfter;
    const bool joined = span.keptBefore != span.firstAfter;
    if (!joined && end - start <= m_longLine) {
        // No row can be cut or joined: the document takes the edit alone, as without rows.
        span.shown =
            LineBreakMap::display(newText.view(e.modelStart, e.newModelEnd - e.modelStart));
    } else {
        span.shown.reserve(end - start + (end - start) / m_row + 1);
        cut(newText.view(0, end), start, end, plainStart, span.shown, span.breaks);
        if (joined || !span.breaks.empty()) {
            return span;
        }
        // Nothing was cut after all: the edit alone, out of what was shown for the rows.
        span.shown = span.shown.mid(e.widgetStart - plainStart, span.insertedPlain);
    }
    span.modelStart = e.modelStart;
    span.oldModelEnd = e.oldModelEnd;
    span.newModelEnd = e.newModelEnd;
    span.widgetStart = e.widgetStart + span.keptBefore;
    span.widgetEnd = e.widgetEnd + span.keptBefore;
    return span;
}

void RowBreaks::commit(Span& span) {
    const int modelShift = span.newModelEnd - span.oldModelEnd;
    for (size_t i = static_cast<size_t>(span.firstAfter); i < m_breaks.size(); ++i) {
        m_breaks[i].model += modelShift;
        m_breaks[i].plain += span.plainShift;
    }
    std::vector<Break> fresh;
    fresh.reserve(span.breaks.size());
    for (const auto& [model, plain] : span.breaks) {
        fresh.push_back(Break{model, plain});
    }
    const auto first = m_breaks.begin() + span.keptBefore;
    const auto last = m_breaks.begin() + span.firstAfter;
    const auto at = m_breaks.erase(first, last);
    m_breaks.insert(at, fresh.begin(), fresh.end());
}

} // namespace trelvane
