#include "common/fileservices.h"
#include "model/runtimeerror.h"
#include "workspace/form1.h"

namespace trelvane {

QString Form1::LeggiFile(const QString& File) {
    try {
        return FileServices::readWholeFile(m_platform.codec(), File);
    } catch (const RuntimeError& e) {
        if (e.number() == ErrorNumber::FileNotFound) {
            ShowFileNotFoundError(File);
        }
        return QString();
    }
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
