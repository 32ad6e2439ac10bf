/*
 * Judges files and folders by one shared test of their permission bits.
 */
#include "platform/readonly.h"

#include <QFile>

namespace trelvane {

namespace {
// A missing path has no write bits either, so callers check the type first.
bool hasNoWriteBit(const QFileInfo& info) {
    constexpr auto anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !(info.permissions() & anyWrite);
}
} // namespace

bool isReadOnlyInfo(const QFileInfo& info) {
    return info.exists() && info.isFile() && hasNoWriteBit(info);
}

bool isWriteProtectedFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && hasNoWriteBit(info);
}

} // namespace trelvane
