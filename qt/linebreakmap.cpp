#include "qt/linebreakmap.h"

#include <algorithm>
#include <cstdlib>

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

bool LineBreakMap::isClean(const QString& text, int pos) {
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

int LineBreakMap::toWidget(const QString& text, int widgetLength, int modelPos) {
    const int n = static_cast<int>(text.size());
    int p = std::clamp(modelPos, 0, n);
    if (!isClean(text, p)) {
        --p; // between CR and LF: before the break
    }
    Anchor best{0, 0};
    int bestDistance = p;
    const auto consider = [&](const Anchor& a) {
        if (a.model >= 0 && std::abs(a.model - p) < bestDistance) {
            best = a;
            bestDistance = std::abs(a.model - p);
        }
    };
    consider(Anchor{n, widgetLength});
    for (const Anchor& a : m_anchors) {
        consider(a);
    }
    const int w = best.model <= p ? best.widget + displayLength(text, best.model, p)
                                  : best.widget - displayLength(text, p, best.model);
    remember(p, w);
    return w;
}

int LineBreakMap::toModel(const QString& text, int widgetLength, int widgetPos) {
    const int n = static_cast<int>(text.size());
    const int w = std::clamp(widgetPos, 0, widgetLength);
    Anchor best{0, 0};
    int bestDistance = w;
    const auto consider = [&](const Anchor& a) {
        if (a.model >= 0 && std::abs(a.widget - w) < bestDistance) {
            best = a;
            bestDistance = std::abs(a.widget - w);
        }
    };
    consider(Anchor{n, widgetLength});
    for (const Anchor& a : m_anchors) {
        consider(a);
    }
    const char16_t* data = reinterpret_cast<const char16_t*>(text.utf16());
    int i = best.model;
    if (best.widget <= w) {
        for (int d = w - best.widget; d > 0 && i < n; --d) {
            i += (data[i] == kCr && i + 1 < n && data[i + 1] == kLf) ? 2 : 1;
        }
    } else {
        for (int d = best.widget - w; d > 0 && i > 0; --d) {
            i -= (i >= 2 && data[i - 1] == kLf && data[i - 2] == kCr) ? 2 : 1;
        }
    }
    remember(i, w);
    return i;
}

LineBreakMap::Edit LineBreakMap::prepareEdit(const QString& newText, int oldWidgetLength,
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
    {
        Anchor best{0, 0};
        int bestDistance = e.modelStart;
        for (const Anchor& a : m_anchors) {
            if (a.model >= 0 && a.model <= position &&
                std::abs(a.model - e.modelStart) < bestDistance) {
                best = a;
                bestDistance = std::abs(a.model - e.modelStart);
            }
        }
        e.widgetStart = best.model <= e.modelStart
                            ? best.widget + displayLength(newText, best.model, e.modelStart)
                            : best.widget - displayLength(newText, e.modelStart, best.model);
    }

    if (removed == 0) {
        // Nothing of the old text is lost: the old range is the head part plus the tail part.
        const QString old = newText.mid(e.modelStart, position - e.modelStart) +
                            newText.mid(position + inserted, e.newModelEnd - position - inserted);
        e.widgetEnd = e.widgetStart + displayLength(old, 0, static_cast<int>(old.size()));
    } else {
        // The end lies in the unchanged tail: scan from the end or an anchor in the tail (in
        // old positions; the old tail is the new text moved by `shift`).
        Anchor best{oldLength, oldWidgetLength};
        int bestDistance = oldLength - e.oldModelEnd;
        for (const Anchor& a : m_anchors) {
            if (a.model >= position + removed && std::abs(a.model - e.oldModelEnd) < bestDistance) {
                best = a;
                bestDistance = std::abs(a.model - e.oldModelEnd);
            }
        }
        e.widgetEnd =
            best.model >= e.oldModelEnd
                ? best.widget - displayLength(newText, e.oldModelEnd + shift, best.model + shift)
                : best.widget + displayLength(newText, best.model + shift, e.oldModelEnd + shift);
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

} // namespace trelvane
