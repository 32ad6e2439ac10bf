/*
 * Reads and writes single INI keys through ProfileFile, where a read also fills in a missing key
 * from its default.
 */
#include "common/inivalue.h"

#include "platform/profilefile.h"

namespace trelvane {

QString ReadIniValue(const AnsiCodec& codec, const QString& section, const QString& key,
                     const QString& defaultValue, const QString& file) {
    const QString value = ProfileFile::readString(codec, file, section, key);
    if (!value.isEmpty()) {
        return value;
    }
    if (!defaultValue.isEmpty()) {
        // The write's result is not passed on: the caller gets the default even when writing
        // fails.
        WriteIniValue(codec, section, key, defaultValue, file);
    }
    return defaultValue;
}

bool WriteIniValue(const AnsiCodec& codec, const QString& section, const QString& key,
                   const QString& value, const QString& file) {
    return ProfileFile::writeString(codec, file, section, key, value);
}

} // namespace trelvane
