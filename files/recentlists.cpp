// The recent-file lists of the File menu (module GestRecenti): start-up load, add, move to the
// top, removal of a missing file's entry, clearing.
#include "workspace/form1.h"

namespace trelvane {

namespace {
const QString kRecent = QStringLiteral("Recent");
const QString kNoneKey = QStringLiteral("MEN_FILE_RECENT_NONE");
constexpr int kEntries = 5;

// The same path for the lists, as this file system tells files apart: exactly, letter case
// counting (Case.txt and case.txt are two files).
bool samePath(const QString& a, const QString& b) {
    return a == b;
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

void Form1::caricarecent() {
    for (RecentList list :
         {RecentList::RecentText1, RecentList::RecentText2, RecentList::RecentBoth}) {
        const RecentListItems items = recentListItems(list);
        MenuItem* const* const e = items.entries;
        QString keys[kEntries];
        for (int n = kEntries; n >= 1; --n) {
            keys[n - 1] = getSetting(kRecent, QLatin1String(items.keyPrefix) + QString::number(n));
        }
        // The list goes by position: the highest non-empty key of 2 to 5 sets its length, and
        // the keys below it are taken as they are, empty ones too.
        int last = kEntries;
        while (last >= 2 && keys[last - 1].isEmpty()) {
            --last;
        }
        if (last >= 2) {
            for (int n = last; n >= 1; --n) {
                e[n - 1]->setCaption(keys[n - 1]);
            }
            for (int n = 2; n <= last; ++n) {
                e[n - 1]->setVisible(true);
                e[n - 1]->setEnabled(true);
            }
            e[0]->setEnabled(true);
            showRecentListFilled(items);
        } else {
            // The none text is looked up before key 1 is tested, also when key 1 is empty.
            const QString none = RecentNoneText();
            if (!keys[0].isEmpty() && keys[0] != none) {
                e[0]->setCaption(keys[0]);
                e[0]->setEnabled(true);
                showRecentListFilled(items);
            }
        }
    }
}

void Form1::AddRecentFile(RecentList list, const QString& path) {
    const RecentListItems items = recentListItems(list);
    MenuItem* const* const e = items.entries;
    // The first entry that names the path moves to the top.
    for (int m = 1; m <= kEntries; ++m) {
        if (!samePath(e[m - 1]->caption(), path)) {
            continue;
        }
        if (m > 1) {
            MoveRecentEntryToTop(list, m);
            showRecentListFilled(items);
        }
        return;
    }
    // A list is empty exactly when entry 1 shows the none text in force, letter case counting.
    if (e[0]->caption() == RecentNoneText()) {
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
