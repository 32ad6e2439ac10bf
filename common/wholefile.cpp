#include "common/fileservices.h"
#include "model/runtimeerror.h"
#include "workspace/form1.h"

namespace trelvane {

namespace {
template <typename Read> QString readReporting(Form1& form, const QString& File, Read read) {
    try {
        return read();
    } catch (const RuntimeError& e) {
        if (e.number() == ErrorNumber::FileNotFound) {
            form.ShowFileNotFoundError(File);
        }
        return QString();
    }
}
} // namespace

QString Form1::LeggiFile(const QString& File) {
    return readReporting(*this, File,
                         [&] { return FileServices::readWholeFile(m_platform.codec(), File); });
}

QString Form1::LeggiFileProgramma(const QString& File) {
    return readReporting(*this, File,
                         [&] { return FileServices::readProgramFile(m_platform.codec(), File); });
}

QString Form1::LeggiFileRecente(const QString& File) {
    return FileServices::readWholeFile(m_platform.codec(), File);
}

void Form1::ScriviFile(QString& File, const QString& Cosasalvo) {
    File.remove(QChar(u'\0'));
    if (FileServices::writeFromStart(m_platform.codec(), File, Cosasalvo) ==
        FileServices::WriteResult::AccessError) {
        ShowWriteError();
    }
}

} // namespace trelvane
