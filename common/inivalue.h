#pragma once

#include "platform/ansicodec.h"

#include <QString>

namespace trelvane {

// One key of an INI file. When the key is missing or empty and the default is not empty, the
// default is written back to the file first and returned.
QString ReadIniValue(const AnsiCodec& codec, const QString& section, const QString& key,
                     const QString& defaultValue, const QString& file);
bool WriteIniValue(const AnsiCodec& codec, const QString& section, const QString& key,
                   const QString& value, const QString& file);

} // namespace trelvane
