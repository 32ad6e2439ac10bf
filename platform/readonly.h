#pragma once

#include <QFileInfo>
#include <QString>

namespace trelvane {

// A file with no write permission for anyone is read-only, as the read-only attribute makes it
// on Windows: refused even where the user's rights would let the write through (root), and not
// refused for lack of the user's own rights alone (another user's ordinary 0644 file). The
// owner, group and other bits are read, not the effective user's rights.
bool isReadOnlyInfo(const QFileInfo& info);

// The same rule for a folder: one with no write permission for anyone is write-protected.
bool isWriteProtectedFolder(const QString& folder);

} // namespace trelvane
