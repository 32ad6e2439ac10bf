// The recent-file lists of the File menu (module GestRecenti): start-up load, add, move to the
// top, removal of a missing file's entry, clearing.
#include "common/inivalue.h"
#include "workspace/form1.h"

namespace trelvane {

namespace {
const QString kRecent = QStringLiteral("Recent");
const QString kNoneKey = QStringLiteral("MEN_FILE_RECENT_NONE");
constexpr int kEntries = 5;

// The same path for the lists: letter case does not count.
bool samePath(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}
} // namespace

Form1::RecentListItems Form1::recentListItems(RecentList list) {
    switch (list) {
    case RecentList::RecentText1:
        return {{&filerecenti11, &filerecenti12, &filerecenti13, &filerecenti14, &filerecenti15},
                &filerecenti16,
                &filerecenti17,
                "text1-"};
    case RecentList::RecentText2:
        return {{&filerecenti21, &filerecenti22, &filerecenti23, &filerecenti24, &filerecenti25},
                &filerecenti26,
                &filerecenti27,
                "text2-"};
    case RecentList::RecentBoth:
        break;
    }
    return {{&filerecenti31, &filerecenti32, &filerecenti33, &filerecenti34, &filerecenti35},
            &filerecenti36,
            &filerecenti37,
            "text12-"};
}

QString Form1::RecentNoneText() {
    return InterfaceText(kNoneKey);
}

// Key N of the list takes entry N's caption, for N from `from` to `to`, in ascending order.
void Form1::saveRecentKeys(RecentList list, int from, int to) {
    const RecentListItems items = recentListItems(list);
    for (int n = from; n <= to; ++n) {
        saveSetting(kRecent, QLatin1String(items.keyPrefix) + QString::number(n),
                    items.entries[n - 1]->caption());
    }
}

// The separator and the clear item show, and "Azzera Tutti" is enabled, while a list has
// entries.
void Form1::showRecentListFilled(const RecentListItems& items) {
    items.separator->setVisible(true);
    items.clearItem->setVisible(true);
    items.clearItem->setEnabled(true);
    filerecenti5.setEnabled(true);
}

// Key 1 of a list holds the none text of the language in force when its last entry was
// dropped; any language's none text, or the design caption, stands for an empty list, since
// an add only ever stores a full path.
bool Form1::isRecentNoneText(const QString& caption) {
    // "0" stands in for a none text that the language file lacked.
    if (caption == RecentNoneText() || caption == QStringLiteral("nessuno") ||
        caption == QStringLiteral("0")) {
        return true;
    }
    for (const char* section : {"Italiano", "English", "Français", "Español"}) {
        const QString none = ReadIniValue(m_platform.codec(), QString::fromUtf8(section), kNoneKey,
                                          QString(), langFilePath());
        if (!none.isEmpty() && caption == none) {
            return true;
        }
    }
    return false;
}

void Form1::caricarecent() {
    for (RecentList list :
         {RecentList::RecentText1, RecentList::RecentText2, RecentList::RecentBoth}) {
        const RecentListItems items = recentListItems(list);
        // The saved paths in order; an empty place or a none text in key 1 is skipped, so
        // the list shows no empty or unusable entry.
        QStringList paths;
        bool skipped = false;
        bool gap = false;
        for (int n = 1; n <= kEntries; ++n) {
            const QString value =
                getSetting(kRecent, QLatin1String(items.keyPrefix) + QString::number(n));
            if (value.isEmpty() || (n == 1 && isRecentNoneText(value))) {
                skipped = true;
            } else {
                gap = gap || skipped;
                paths.append(value);
            }
        }
        if (paths.isEmpty()) {
            continue;
        }
        for (int n = 1; n <= paths.size(); ++n) {
            MenuItem& entry = *items.entries[n - 1];
            entry.setCaption(paths[n - 1]);
            entry.setVisible(true);
            entry.setEnabled(true);
        }
        showRecentListFilled(items);
        // Places were skipped: the keys take the list as it now shows, so later saves of
        // single keys keep them in step.
        if (gap) {
            saveRecentKeys(list, 1, kEntries);
        }
    }
}

void Form1::AddRecentFile(RecentList list, const QString& path) {
    const RecentListItems items = recentListItems(list);
    MenuItem* const* const e = items.entries;
    const bool empty = !e[0]->enabled();
    if (!empty) {
        for (int m = 1; m <= kEntries; ++m) {
            const QString caption = e[m - 1]->caption();
            if (caption.isEmpty() || !samePath(caption, path)) {
                continue;
            }
            // The entry names the file just opened, in its spelling: on this system names
            // that differ in case only may be two files.
            if (caption != path) {
                e[m - 1]->setCaption(path);
                if (m == 1) {
                    saveRecentKeys(list, 1, 1);
                }
            }
            if (m > 1) {
                MoveRecentEntryToTop(list, m);
                showRecentListFilled(items);
            }
            return;
        }
    }
    if (empty) {
        e[0]->setCaption(path);
        e[0]->setEnabled(true);
        saveRecentKeys(list, 1, 1);
    } else {
        int k = 2;
        while (k <= kEntries && !e[k - 1]->caption().isEmpty()) {
            ++k;
        }
        const int last = k <= kEntries ? k : kEntries; // a full list drops its fifth path
        for (int n = last; n >= 2; --n) {
            e[n - 1]->setCaption(e[n - 2]->caption());
        }
        e[0]->setCaption(path);
        e[last - 1]->setVisible(true);
        e[last - 1]->setEnabled(true);
        saveRecentKeys(list, 1, last);
    }
    showRecentListFilled(items);
}

void Form1::AddRecentFileText1(const QString& path) {
    AddRecentFile(RecentList::RecentText1, path);
}
void Form1::AddRecentFileText2(const QString& path) {
    AddRecentFile(RecentList::RecentText2, path);
}
void Form1::AddRecentFileBoth(const QString& path) {
    AddRecentFile(RecentList::RecentBoth, path);
}

void Form1::MoveRecentEntryToTop(RecentList list, int N) {
    if (N < 2 || N > kEntries) {
        return;
    }
    const RecentListItems items = recentListItems(list);
    MenuItem* const* const e = items.entries;
    const QString first = e[0]->caption();
    e[0]->setCaption(e[N - 1]->caption());
    for (int n = N; n >= 3; --n) {
        e[n - 1]->setCaption(e[n - 2]->caption());
    }
    e[1]->setCaption(first);
    saveRecentKeys(list, 1, N);
}

void Form1::RemoveRecentEntry(RecentList list, int p) {
    if (p < 1 || p > kEntries) {
        return;
    }
    const RecentListItems items = recentListItems(list);
    MenuItem* const* const e = items.entries;
    ShowFileNotFoundError(e[p - 1]->caption());
    for (int n = p; n < kEntries; ++n) {
        e[n - 1]->setCaption(e[n]->caption());
    }
    e[kEntries - 1]->setCaption(QString());
    e[kEntries - 1]->setEnabled(false);
    e[kEntries - 1]->setVisible(false);
    for (int k = kEntries - 1; k >= p && k >= 2; --k) {
        if (e[k - 1]->caption().isEmpty()) {
            e[k - 1]->setEnabled(false);
            e[k - 1]->setVisible(false);
        }
    }
    if (p == 1 && e[0]->caption().isEmpty()) {
        e[0]->setEnabled(false);
        e[0]->setCaption(RecentNoneText());
        items.separator->setVisible(false);
        items.clearItem->setVisible(false);
        items.clearItem->setEnabled(false);
    }
    saveRecentKeys(list, p, kEntries);
}

// The list becomes empty and its five keys are saved as the empty text.
void Form1::ClearRecentList(RecentList list) {
    const RecentListItems items = recentListItems(list);
    MenuItem* const* const e = items.entries;
    e[0]->setCaption(RecentNoneText());
    for (int n = 2; n <= kEntries; ++n) {
        e[n - 1]->setCaption(QString());
    }
    e[0]->setEnabled(false);
    for (int n = 2; n <= kEntries; ++n) {
        e[n - 1]->setVisible(false);
        e[n - 1]->setEnabled(false);
    }
    items.separator->setVisible(false);
    items.clearItem->setVisible(false);
    items.clearItem->setEnabled(false);
    saveSetting(kRecent, QLatin1String(items.keyPrefix) + QStringLiteral("1"), QString());
    saveRecentKeys(list, 2, kEntries);
}

void Form1::ClearAllRecentLists() {
    for (RecentList list :
         {RecentList::RecentText1, RecentList::RecentText2, RecentList::RecentBoth}) {
        ClearRecentList(list);
    }
    filerecenti5.setEnabled(false);
}

} // namespace trelvane
