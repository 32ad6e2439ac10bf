#include "workspace/form1.h"

namespace trelvane {

// The recent-file lists are not built yet: start-up and the open items call these at their
// places.
void Form1::caricarecent() {}
void Form1::AddRecentFileText1(const QString& path) {
    (void)path;
}
void Form1::AddRecentFileText2(const QString& path) {
    (void)path;
}
void Form1::AddRecentFileBoth(const QString& path) {
    (void)path;
}

} // namespace trelvane
