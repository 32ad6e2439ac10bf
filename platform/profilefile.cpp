#include "platform/profilefile.h"

#include "platform/readonly.h"
#include "platform/regularfile.h"
#include "platform/safesave.h"

#include <QFile>
#include <vector>

namespace trelvane::ProfileFile {

namespace {

struct Line {
    qsizetype begin; // first byte
    qsizetype end;   // one past the last byte before the line end
    qsizetype next;  // first byte of the next line
};

std::vector<Line> splitLines(const QByteArray& bytes) {
    std::vector<Line> lines;
    qsizetype pos = 0;
    const qsizetype size = bytes.size();
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && bytes[end] != '\n' && bytes[end] != '\r') {
            ++end;
        }
        qsizetype next = end;
        if (next < size && bytes[next] == '\r') {
            ++next;
        }
        if (next < size && bytes[next] == '\n') {
            ++next;
        }
        lines.push_back({pos, end, next});
        pos = next;
    }
    return lines;
}

// The section name of a "[name]" line, or a null string for any other line.
QString sectionName(const QString& line) {
    const QString t = line.trimmed();
    if (!t.startsWith(u'[')) {
        return QString();
    }
    const auto close = t.indexOf(u']');
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

bool splitKey(const QString& line, QString& key, QString& value) {
    const auto eq = line.indexOf(u'=');
    if (eq < 0) {
        return false;
    }
    key = line.left(eq).trimmed();
    value = line.mid(eq + 1).trimmed();
    return true;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct Located {
    bool sectionFound = false;
    qsizetype sectionEnd = -1; // byte after the last non-blank line of the section
    int keyLine = -1;
};

Located locate(const AnsiCodec& codec, const QByteArray& bytes, const std::vector<Line>& lines,
               const QString& section, const QString& key) {
    Located result;
    bool inSection = false;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const Line& l = lines[static_cast<std::size_t>(i)];
        const QString text = codec.decode(bytes.mid(l.begin, l.end - l.begin));
        const QString name = sectionName(text);
        if (!name.isNull()) {
            if (inSection) {
                break; // the key is looked up in the first matching section only
            }
            inSection = sameName(name, section);
            if (inSection) {
                result.sectionFound = true;
                result.sectionEnd = l.next;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (!text.trimmed().isEmpty()) {
            result.sectionEnd = l.next;
        }
        QString k;
        QString v;
        if (splitKey(text, k, v) && sameName(k, key)) {
            result.keyLine = i;
            return result;
        }
    }
    return result;
}

QString unquote(const QString& v) {
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) {
        return v.mid(1, v.size() - 2);
    }
    return v;
}

} // namespace

QString readString(const AnsiCodec& codec, const QString& file, const QString& section,
                   const QString& key) {
    QByteArray bytes;
    if (!readRegularFile(file, bytes)) {
        return QString();
    }
    const AnsiCodec fileCodec = AnsiCodec::forProgramFile(codec, bytes);
    const auto lines = splitLines(bytes);
    const Located at = locate(fileCodec, bytes, lines, section, key);
    if (at.keyLine < 0) {
        return QString();
    }
    const Line& l = lines[static_cast<std::size_t>(at.keyLine)];
    QString k;
    QString v;
    splitKey(fileCodec.decode(bytes.mid(l.begin, l.end - l.begin)), k, v);
    return unquote(v).left(MaxValueLength);
}

bool writeString(const AnsiCodec& codec, const QString& file, const QString& section,
                 const QString& key, const QString& value) {
    if (isReadOnlyInfo(QFileInfo(file))) {
        return false; // read-only whoever runs the program, root too
    }
    // The file is read and written back under the save's lock, so two lookups by two instances
    // at the same moment keep both keys. A folder that takes no new file (the program's own
    // folder) still lets a writable file be rewritten in place, once the room for it is reserved.
    const auto edit = [&](QByteArray bytes) {
        // The file keeps its own code page: a UTF-8 file stays UTF-8 and reads right next time.
        const AnsiCodec fileCodec = AnsiCodec::forProgramFile(codec, bytes);
        const QByteArray eol("\r\n");
        const QByteArray entry = fileCodec.encode(key) + '=' + fileCodec.encode(value);
        const auto lines = splitLines(bytes);
        const Located at = locate(fileCodec, bytes, lines, section, key);
        if (at.keyLine >= 0) {
            const Line& l = lines[static_cast<std::size_t>(at.keyLine)];
            bytes.replace(l.begin, l.end - l.begin, entry);
        } else if (at.sectionFound) {
            QByteArray insert = entry + eol;
            const qsizetype pos = at.sectionEnd;
            if (pos > 0 && bytes[pos - 1] != '\n' && bytes[pos - 1] != '\r') {
                insert.prepend(eol);
            }
            bytes.insert(pos, insert);
        } else {
            if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r')) {
                bytes += eol;
            }
            bytes += '[' + fileCodec.encode(section) + ']' + eol + entry + eol;
        }
        return std::optional<QByteArray>(std::move(bytes));
    };
    return SafeSave::updateFile(file, edit) == SafeSave::Result::Ok;
}

} // namespace trelvane::ProfileFile
