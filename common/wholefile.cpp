/*
 * Reads and writes whole files for the main window and shows boxes for some failures. Two of the
 * reads share a helper that catches RuntimeError, while LeggiFileRecente lets it through so that
 * its caller can act on the error number.
 */
#include "common/fileservices.h"
#include "common/sharedservices.h"
#include "model/runtimeerror.h"

namespace trelvane {

namespace {
template <typename Read>
QString readReporting(SharedServices& services, const QString& File, Read read) {
    try {
        return read();
    } catch (const RuntimeError& e) {
        if (e.number() == ErrorNumber::FileNotFound) {
            services.ShowFileNotFoundError(File);
        }
        // The empty text stands for every failed read here, so the result alone does not tell it
        // from an empty file.
        return QString();
    }
}
} // namespace

QString SharedServices::LeggiFile(const QString& File) {
    return readReporting(*this, File,
                         [&] { return FileServices::readWholeFile(m_services.codec(), File); });
}

QString SharedServices::LeggiFileProgramma(const QString& File) {
    return readReporting(*this, File,
                         [&] { return FileServices::readProgramFile(m_services.codec(), File); });
}

QString SharedServices::LeggiFileRecente(const QString& File) {
    return FileServices::readWholeFile(m_services.codec(), File);
}

void SharedServices::ScriviFile(QString& File, const QString& Cosasalvo) {
    File.remove(QChar(u'\0'));
    if (FileServices::writeFromStart(m_services.codec(), File, Cosasalvo) ==
        FileServices::WriteResult::AccessError) {
        ShowWriteError();
    }
}

} // namespace trelvane
