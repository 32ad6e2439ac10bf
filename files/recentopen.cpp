// Opening a file from a recent list, and the lists' clear items.
#include "model/runtimeerror.h"
#include "workspace/form1.h"

namespace trelvane {

// Reopens the file of entry P of a list into the list's pane or panes. No dialog, no folder key,
// no status message, and the list only changes order.
void Form1::openRecentEntry(RecentList list, int P) {
    const QString path = recentListItems(list).entries[P - 1]->caption();
    const bool pane1 = list != RecentList::RecentText2;
    const bool pane2 = list != RecentList::RecentText1;
    // The maximum goes first: with no limit the pane takes the whole file. It stays "0" whatever
    // happens to the read.
    if (pane1) {
        max1.setText(QStringLiteral("0"));
    }
    if (pane2) {
        max2.setText(QStringLiteral("0"));
    }
    bool notFound = false;
    const auto read = [&]() -> QString {
        try {
            return LeggiFileRecente(path);
        } catch (const RuntimeError& e) {
            notFound = e.number() == ErrorNumber::FileNotFound;
            throw;
        }
    };
    try {
        // Both panes read the file each for itself, pane 1 first.
        if (pane1) {
            boxtesto1.setText(read());
        }
        if (pane2) {
            boxtesto2.setText(read());
        }
        const QString name = GetFileNameFromPath(path);
        if (pane1) {
            nomefile1 = name;
        }
        if (pane2) {
            nomefile2 = pane1 ? nomefile1 : name;
        }
        if (pane1) {
            Label1.setCaption(PaneTitle(1, nomefile1));
        }
        if (pane2) {
            Label10.setCaption(PaneTitle(2, nomefile2));
        }
        if (P > 1) {
            MoveRecentEntryToTop(list, P);
        }
    } catch (const RuntimeError&) {
        // A missing file is reported and dropped from its list; any other failure (a folder
        // gone, a path naming a folder, no permission) ends the open without a message, and
        // what was done before it stays done.
        if (notFound) {
            RemoveRecentEntry(list, P);
        }
    }
}

// The fifteen entries: list and position.
//
// | handlers                  | list          |
// |---------------------------|---------------|
// | filerecenti11 to 15_Click | RecentText1   |
// | filerecenti21 to 25_Click | RecentText2   |
// | filerecenti31 to 35_Click | RecentBoth    |
//
// The last digit of the item's name is the position.
void Form1::filerecenti11_Click() {
    openRecentEntry(RecentList::RecentText1, 1);
}
void Form1::filerecenti12_Click() {
    openRecentEntry(RecentList::RecentText1, 2);
}
void Form1::filerecenti13_Click() {
    openRecentEntry(RecentList::RecentText1, 3);
}
void Form1::filerecenti14_Click() {
    openRecentEntry(RecentList::RecentText1, 4);
}
void Form1::filerecenti15_Click() {
    openRecentEntry(RecentList::RecentText1, 5);
}
void Form1::filerecenti21_Click() {
    openRecentEntry(RecentList::RecentText2, 1);
}
void Form1::filerecenti22_Click() {
    openRecentEntry(RecentList::RecentText2, 2);
}
void Form1::filerecenti23_Click() {
    openRecentEntry(RecentList::RecentText2, 3);
}
void Form1::filerecenti24_Click() {
    openRecentEntry(RecentList::RecentText2, 4);
}
void Form1::filerecenti25_Click() {
    openRecentEntry(RecentList::RecentText2, 5);
}
void Form1::filerecenti31_Click() {
    openRecentEntry(RecentList::RecentBoth, 1);
}
void Form1::filerecenti32_Click() {
    openRecentEntry(RecentList::RecentBoth, 2);
}
void Form1::filerecenti33_Click() {
    openRecentEntry(RecentList::RecentBoth, 3);
}
void Form1::filerecenti34_Click() {
    openRecentEntry(RecentList::RecentBoth, 4);
}
void Form1::filerecenti35_Click() {
    openRecentEntry(RecentList::RecentBoth, 5);
}

// "Azzera Lista" empties its own list and leaves "Azzera Tutti" as it is.
void Form1::filerecenti17_Click() {
    ClearRecentList(RecentList::RecentText1);
}
void Form1::filerecenti27_Click() {
    ClearRecentList(RecentList::RecentText2);
}
void Form1::filerecenti37_Click() {
    ClearRecentList(RecentList::RecentBoth);
}

void Form1::filerecenti5_Click() {
    ClearAllRecentLists();
}

void Form1::connectRecentHandlers() {
    struct Wiring {
        MenuItem Form1::*item;
        void (Form1::*handler)();
    };
    static constexpr Wiring wiring[] = {
        {&Form1::filerecenti11, &Form1::filerecenti11_Click},
        {&Form1::filerecenti12, &Form1::filerecenti12_Click},
        {&Form1::filerecenti13, &Form1::filerecenti13_Click},
        {&Form1::filerecenti14, &Form1::filerecenti14_Click},
        {&Form1::filerecenti15, &Form1::filerecenti15_Click},
        {&Form1::filerecenti21, &Form1::filerecenti21_Click},
        {&Form1::filerecenti22, &Form1::filerecenti22_Click},
        {&Form1::filerecenti23, &Form1::filerecenti23_Click},
        {&Form1::filerecenti24, &Form1::filerecenti24_Click},
        {&Form1::filerecenti25, &Form1::filerecenti25_Click},
        {&Form1::filerecenti31, &Form1::filerecenti31_Click},
        {&Form1::filerecenti32, &Form1::filerecenti32_Click},
        {&Form1::filerecenti33, &Form1::filerecenti33_Click},
        {&Form1::filerecenti34, &Form1::filerecenti34_Click},
        {&Form1::filerecenti35, &Form1::filerecenti35_Click},
        {&Form1::filerecenti17, &Form1::filerecenti17_Click},
        {&Form1::filerecenti27, &Form1::filerecenti27_Click},
        {&Form1::filerecenti37, &Form1::filerecenti37_Click},
        {&Form1::filerecenti5, &Form1::filerecenti5_Click},
    };
    for (const Wiring& w : wiring) {
        (this->*w.item).onClick = [this, handler = w.handler] { (this->*handler)(); };
    }
}

} // namespace trelvane
