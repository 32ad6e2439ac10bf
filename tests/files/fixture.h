/*
 * Gives tests their input files and small helpers for paths, bytes and text. The byte helpers open
 * files without text translation, so the CRLF line ends in the test data reach the disk and come
 * back unchanged. Neither reports an error: a failed read yields an empty array and a failed write
 * leaves no trace, so a problem shows up only in a later expectation. Texts pass through UTF-8
 * decoding, which lets tests write non-ASCII letters as byte escapes.
 */
#pragma once

#include "testplatform.h"
#include "workspace/form1.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace trelvane::test {

// A language file whose texts tell the keys apart in titles and messages.
inline void writeTestLanguageFile(TestPlatform& platform) {
    // The block ends with a line break while still in the [Italiano] section, so a caller can
    // append further keys to that section. The first two texts leave their parenthesis open
    // because the window titles close it after adding a file name.
    platform.writeLanguageFile(QByteArrayLiteral("[Italiano]\r\n"
                                                 "WIN_TEXT1_LAB=Testo originale (testo 1\r\n"
                                                 "WIN_TEXT2_LAB=Testo tradotto (testo 2\r\n"
                                                 "WIN_STATBAR_FILEOK_P1=Aperto:\r\n"
                                                 "WIN_STATBAR_FILEOK_P2=:ok\r\n"
                                                 "WIN_STATBAR_TBLOK_P1=Tabella:\r\n"
                                                 "WIN_STATBAR_TBLOK_P2=:caricata\r\n"
                                                 "WIN_STATBAR_DEFMSG=Pronto\r\n"
                                                 "WIN_TEXT1_RESCHR_TEXT=infiniti\r\n"
                                                 "WIN_TEXT2_RESCHR_TEXT=infiniti\r\n"
                                                 "DIAL_OPEN_WINTIT=Apri\r\n"
                                                 "DIAL_OPEN_FILTER0=Testo\r\n"
                                                 "DIAL_OPEN_FILTER1=Tutti\r\n"
                                                 "DIAL_SAVE_WINTIT=Salva\r\n"
                                                 "DIAL_SAVE_FILTER0=Testo\r\n"
                                                 "DIAL_OPEN_TBL_WINTIT=Apri tabella\r\n"
                                                 "DIAL_OPEN_TBL_FILTER0=Tabelle\r\n"
                                                 "ERR_DTEBAR_RES1=No DTE\r\n"
                                                 "ERR_DTEBAR_RES2=qui\r\n"
                                                 "ERR75MSG-ONSAVE=Non scrivibile\r\n"
                                                 "ERR_SSTATE_FORMAT=Formato errato\r\n"
                                                 "ERR53MSG-1=Manca:\r\n"
                                                 "ERR53MSG-2=!\r\n"));
}

inline QString dataPath(const char* name) {
    // TRELVANE_TEST_DATA must expand to a string literal, since QStringLiteral accepts nothing
    // else.
    return QStringLiteral(TRELVANE_TEST_DATA) + QDir::separator() + QString::fromUtf8(name);
}

inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    // An empty result means either an empty file or one that could not be opened; callers cannot
    // tell the two apart.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Truncate drops the old content, so a shorter text leaves no tail of a longer one.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(bytes);
    }
}

// The language file that comes with the program.
inline QByteArray shippedLanguageFile() {
    return readBytes(QString::fromUtf8(TRELVANE_SOURCE_DIR) +
                     QStringLiteral("/resources/lang_file.ini"));
}

inline QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace trelvane::test
