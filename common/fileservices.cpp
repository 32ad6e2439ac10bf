#include "common/fileservices.h"

#include "model/runtimeerror.h"
#include "platform/readonly.h"
#include "platform/regularfile.h"
#include "platform/safesave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace trelvane::FileServices {

QString pathBeforeNul(const QString& path) {
    const auto nul = path.indexOf(QChar(u'\0'));
    return nul < 0 ? path : path.left(nul);
}

QString folderOfPath(const QString& path) {
    const QString name = pathBeforeNul(path);
    return name.left(name.lastIndexOf(QDir::separator()) + 1);
}

namespace {
QByteArray readWholeBytes(const QString& path) {
    const QString name = pathBeforeNul(path);
    const QFileInfo info(name);
    if (name.isEmpty() || !info.exists()) {
        // A missing folder on the way is "path not found"; a missing file in an existing folder
        // is "file not found".
        if (!name.isEmpty() && !info.absoluteDir().exists()) {
            throw RuntimeError(ErrorNumber::PathNotFound);
        }
        throw RuntimeError(ErrorNumber::FileNotFound);
    }
    QFile f;
    if (const RegularOpen opened = openRegularFile(f, name); opened != RegularOpen::Opened) {
        throw RuntimeError(opened == RegularOpen::Missing ? ErrorNumber::FileNotFound
                                                          : ErrorNumber::FileAccess);
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFile::NoError) {
        throw RuntimeError(ErrorNumber::FileAccess);
    }
    return bytes;
}
} // namespace

QString readWholeFile(const AnsiCodec& codec, const QString& path) {
    return codec.decode(readWholeBytes(path));
}

QString readProgramFile(const AnsiCodec& codec, const QString& path) {
    const QByteArray bytes = readWholeBytes(path);
    return AnsiCodec::forProgramFile(codec, bytes).decode(bytes);
}

namespace {
WriteResult classify(const QString& name) {
    // An existing target that cannot be opened (read-only, a folder), or a new file in a folder
    // that cannot be written, is the access error; a missing folder is another failure.
    const QFileInfo info(name);
    if (info.exists()) {
        return WriteResult::AccessError;
    }
    return QFileInfo(info.absolutePath()).isDir() ? WriteResult::AccessError
                                                  : WriteResult::OtherError;
}
} // namespace

WriteResult writeFromStart(const AnsiCodec& codec, const QString& path, const QString& text) {
    const QString name = pathBeforeNul(path);
    if (name.isEmpty()) {
        return WriteResult::OtherError;
    }
    if (isReadOnlyInfo(QFileInfo(name))) {
        return WriteResult::AccessError;
    }
    QFile f(name);
    if (!f.open(QIODevice::ReadWrite)) {
        return classify(name);
    }
    // The bytes must have reached the file, not only the file's buffer: a full disk shows at the
    // flush.
    const QByteArray bytes = codec.encode(text);
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        return WriteResult::OtherError;
    }
    f.close();
    return f.error() == QFile::NoError ? WriteResult::Ok : WriteResult::OtherError;
}

WriteResult replaceWhole(const AnsiCodec& codec, const QString& path, const QString& text) {
    return replaceWholeBytes(path, codec.encode(text));
}

WriteResult replaceWholeBytes(const QString& path, const QByteArray& bytes) {
    const QString name = pathBeforeNul(path);
    if (name.isEmpty()) {
        return WriteResult::OtherError;
    }
    const QFileInfo info(name);
    if (info.isDir() || isReadOnlyInfo(info) || (info.exists() && !info.isWritable())) {
        return WriteResult::AccessError;
    }
    // The checked whole-file save: the old file stays whole on any failure and keeps its owner,
    // group, mode and links (platform/safesave.h).
    switch (SafeSave::replaceFile(name, bytes)) {
    case SafeSave::Result::Ok:
        return WriteResult::Ok;
    case SafeSave::Result::CannotCreate:
        return classify(name);
    case SafeSave::Result::WriteFailed:
        break;
    }
    return WriteResult::OtherError;
}

} // namespace trelvane::FileServices
