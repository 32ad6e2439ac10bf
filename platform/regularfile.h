#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace trelvane {

enum class RegularOpen {
    Opened,
    Missing, // no file of that name (or a folder on the way is missing)
    Refused, // anything else: no permission, a folder, a device, a pipe, a socket
};

// Opens the file for reading without waiting (a named pipe would block an ordinary open until a
// writer comes) and accepts only a regular file: a folder, a device such as /dev/zero that never
// ends, a pipe or a socket is refused before a byte is read. On success `file` is open for
// reading and owns the handle.
RegularOpen openRegularFile(QFile& file, const QString& name);

// The whole content of a regular file into `bytes`; false (and `bytes` untouched) when the file
// cannot be opened that way or a read fails.
bool readRegularFile(const QString& name, QByteArray& bytes);

} // namespace trelvane
