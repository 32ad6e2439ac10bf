// The shipped language file: every key of every language section, read the way the program
// reads it, and the file's bytes (UTF-8, CR LF).

#include "common/inivalue.h"
#include "platform/ansicodec.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace {

// Every key the program looks up in lang_file.ini.
constexpr std::array<const char*, 160> kLanguageKeys = {
    // Exit question and the text shown while a maximum is 0
    "DIAL_ASKONEXIT_T1_R1",
    "DIAL_ASKONEXIT_T1_R2",
    "DIAL_ASKONEXIT_T2_R1",
    "DIAL_ASKONEXIT_T2_R2",
    "DIAL_ASKONEXIT_T12_R1",
    "DIAL_ASKONEXIT_T12_R2",
    "WIN_TEXT1_RESCHR_TEXT",
    "WIN_TEXT2_RESCHR_TEXT",
    // Error boxes
    "ERR53MSG-1",
    "ERR53MSG-2",
    "ERR380MSG",
    "ERR75MSG-ONSAVE",
    "ERR_SSTATE_FORMAT",
    // Undo and redo captions
    "MEN_MOD_UNDO_F1",
    "MEN_MOD_UNDO_F2",
    "MEN_MOD_REDO",
    "MEN_MOD_UNDO",
    "MEN_MOD_REDO_F1",
    "MEN_MOD_REDO_F2",
    // Character tables and DTE pairs
    "DIAL_OPEN_TBL_FILTER0",
    "DIAL_OPEN_TBL_WINTIT",
    "ERR_DTEBAR_RES1",
    "ERR_DTEBAR_RES2",
    "WIN_DTE_LIST",
    "WIN_DTE_TXTN",
    "WIN_STATBAR_DEFMSG",
    "WIN_STATBAR_TBLOK_P1",
    "WIN_STATBAR_TBLOK_P2",
    "WIN_TEXT1_MAXCHR_LAB",
    // Find messages
    "DIAL_FIND_MSG_NOTFOUND",
    "DIAL_FIND_MSG_NOTFOUND_T1",
    "DIAL_FIND_MSG_NOTFOUND_T2",
    "DIAL_FIND_MSG_NOTFOUND_T12",
    // Opening and saving text files, pane titles
    "DIAL_OPEN_FILTER0",
    "DIAL_OPEN_FILTER1",
    "DIAL_OPEN_WINTIT",
    "DIAL_SAVE_FILTER0",
    "DIAL_SAVE_WINTIT",
    "WIN_STATBAR_FILEOK_P1",
    "WIN_STATBAR_FILEOK_P2",
    "WIN_TEXT1_LAB",
    "WIN_TEXT2_LAB",
    "MEN_FILE_RECENT_NONE",
    // Main window menus
    "MEN_FILE",
    "MEN_FILE_OP1",
    "MEN_FILE_OP2",
    "MEN_FILE_OP3",
    "MEN_FILE_RECENT",
    "MEN_FILE_RECENT_T1",
    "MEN_FILE_RECENT_T2",
    "MEN_FILE_RECENT_T12",
    "MEN_FILE_RECENT_CLE",
    "MEN_FILE_RECENT_TCLE",
    "MEN_FILE_SV1",
    "MEN_FILE_SV2",
    "MEN_FILE_SSTATE_SAVE",
    "MEN_FILE_SSTATE_LOAD",
    "MEN_FILE_SSTATE_OP",
    "MEN_FILE_SSTATE_OP_SLN",
    "MEN_FILE_SSTATE_OP_FOLD",
    "MEN_FILE_SSTATE_OP_REN",
    "MEN_FILE_EXIT",
    "MEN_MOD",
    "MEN_MOD_FIND",
    "MEN_OPZ",
    "MEN_OPZ_DIM",
    "MEN_OPZ_DIM_800_F",
    "MEN_OPZ_DIM_800_R",
    "MEN_OPZ_DIM_1024_F",
    "MEN_OPZ_DIM_1024_R",
    "MEN_OPZ_DIM_1280_F",
    "MEN_OPZ_DIM_1280_R",
    "MEN_OPZ_DIM_640_F",
    "MEN_OPZ_LNG",
    "MEN_OPZ_LNG_IT",
    "MEN_OPZ_LNG_EN",
    "MEN_OPZ_TBL",
    "MEN_OPZ_TBL_LOADTBL",
    "MEN_OPZ_TBL_DISTBL",
    "MEN_OPZ_TBL_DTEENABLE",
    "MEN_OPZ_TBL_SHOWTBL",
    "MEN_OPZ_COUNT",
    "MEN_OPZ_COUNT_MODES",
    "MEN_OPZ_COUNT_MODES_STD",
    "MEN_OPZ_COUNT_MODES_SBF",
    "MEN_OPZ_COUNT_OPZRETURN",
    "MEN_OPZ_COUNT_OPZENDSTR",
    "MEN_OPZ_CHRTYP",
    "MEN_OPZ_CHRTYP_FIX",
    "MEN_OPZ_CHRTYP_PROP",
    "MEN_OPZ_SINC",
    "MEN_OPZ_ASK",
    "MEN_HLP",
    "MEN_HLP_RM",
    "MEN_HLP_ABOUT",
    // Main window controls, pop-up edit menus, read-me frame
    "WIN_TEXT1_NCHR_LAB",
    "WIN_TEXT2_NCHR_LAB",
    "WIN_TTIP_NCHR_LAB",
    "WIN_TEXT1_NCHR_SET",
    "WIN_TEXT2_NCHR_SET",
    "WIN_TTIP_NCHR_SET",
    "WIN_TEXT1_RESCHR_LAB",
    "WIN_TEXT2_RESCHR_LAB",
    "WIN_TTIP_RESCHR",
    "WIN_TEXT2_MAXCHR_LAB",
    "WIN_TTIP_MAXCHR",
    "WIN_OPZTXT1_LAB",
    "WIN_OPZTXT1_OPZ1",
    "WIN_OPZTXT1_OPZ2",
    "WIN_TTIP_OPZTXT1_OPZ1",
    "WIN_TTIP_OPZTXT1_OPZ2",
    "WIN_OPZTXT2_LAB",
    "WIN_OPZTXT2_OPZ1",
    "WIN_TTIP_OPZTXT2_OPZ1",
    "WIN_NOTE_N1",
    "WIN_ANNOTAZ_LABEL",
    "WIN_CONT_ANN",
    "WIN_CONT_CUT",
    "WIN_CONT_COP",
    "WIN_CONT_PAS",
    "WIN_CONT_DEL",
    "WIN_CONT_SEL",
    "WIN_CONT_OPE",
    "README_LAB",
    // Dialogs
    "DIAL_FIND_WINTIT",
    "DIAL_FIND_FINDTXT",
    "DIAL_FIND_FINDIN",
    "DIAL_FIND_FINDIN_OPZ1",
    "DIAL_FIND_FINDIN_OPZ2",
    "DIAL_FIND_FINDIN_OPZ3",
    "DIAL_FIND_ORIGIN",
    "DIAL_FIND_ORIGIN_OPZ1",
    "DIAL_FIND_ORIGIN_OPZ2",
    "DIAL_FIND_RESOPZ",
    "DIAL_FIND_RESOPZ_OPZ1",
    "DIAL_FIND_B1",
    "DIAL_FIND_B2",
    "DIAL_FIND_B3",
    "DIAL_SSTATE_FOLDER_WINTIT",
    "DIAL_SSTATE_FOLDER_CAPTION",
    "DIAL_SSTATE_FOLDER_BUTT1",
    "DIAL_SSTATE_FOLDER_BUTT2",
    "DIAL_SSTATE_FOLDER_BUTT3",
    "DIAL_SSTATE_FOLDER_NOTE",
    "DIAL_SSTATE_FOLDER_NOTE_TEXT",
    "DIAL_SSTATE_RENAME_WINTIT",
    "DIAL_SSTATE_RENAME_BUTT1",
    "DIAL_SSTATE_RENAME_BUTT2",
    "DIAL_SSTATE_RENAME_NOTE",
    "DIAL_SSTATE_RENAME_NOTE_TEXT",
    "DIAL_SSTATE_LDIAL_WINTIT",
    "DIAL_SSTATE_LDIAL_LAB",
    "DIAL_SSTATE_LDIAL_PH1",
    "DIAL_SSTATE_LDIAL_PH2",
    "DIAL_SSTATE_LDIAL_PH3",
    "DIAL_SSTATE_LDIAL_CAN",
    // About box
    "ABOUT_DESC_LAB_R1",
    "ABOUT_DESC_LAB_R2",
    "ABOUT_TRADBY",
    "ABOUT_DISCL_LAB",
};

// Every entry is given, and none twice.
constexpr bool keysAreDistinct() {
    // Runs at compile time. The array has a fixed size of 160, so a list with fewer entries leaves
    // null pointers at its end, which the first check finds, and a longer list does not compile.
    // Whoever adds or removes a key must change the size as well.
    for (std::size_t i = 0; i < kLanguageKeys.size(); ++i) {
        if (kLanguageKeys[i] == nullptr) {
            return false;
        }
        // Comparing only with earlier entries covers each pair once, 160 * 159 / 2 = 12720 in all.
        // Those entries have already passed the null check, so building a string_view from them is
        // valid. The views compare the characters; comparing the pointers would not find two equal
        // literals reliably.
        for (std::size_t j = 0; j < i; ++j) {
            if (std::string_view(kLanguageKeys[i]) == std::string_view(kLanguageKeys[j])) {
                return false;
            }
        }
    }
    return true;
}
static_assert(keysAreDistinct(), "the key table lists each key once");

constexpr int kWindows1252 = 1252;
// Counted in UTF-16 units of the decoded text, not in bytes of the file.
constexpr qsizetype kMaxValueLength = 254;

// The four section names, as the program spells them.
QString italiano() {
    return QStringLiteral("Italiano");
}
QString english() {
    return QStringLiteral("English");
}
QString francais() {
    // The escape keeps the name independent of the encoding of the source. It must agree with the
    // section header in the file, where this letter takes two bytes.
    return QStringLiteral("Fran\u00E7ais");
}
QString espanol() {
    return QStringLiteral("Espa\u00F1ol");
}

QString shippedLanguageFile() {
    // TRELVANE_SOURCE_DIR must be defined by the build as a string literal. The path leads into
    // the source tree, so tests must not hand it to a lookup.
    return QString::fromUtf8(TRELVANE_SOURCE_DIR) + QStringLiteral("/resources/lang_file.ini");
}

// A lookup writes missing keys back, so tests read a copy in a temporary folder.
QString copyOfShippedFile(const QTemporaryDir& dir) {
    const QString copy = dir.filePath(QStringLiteral("lang_file.ini"));
    // QFile::copy does not overwrite, so a folder can take one copy only. An empty result reports
    // the failure, and callers must check it before they look anything up.
    if (!QFile::copy(shippedLanguageFile(), copy)) {
        return QString();
    }
    // The copy takes over the permissions of its source. Without this step, a read-only source
    // tree would give a copy that a lookup could not write to.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

QByteArray shippedBytes() {
    // Opened without the Text flag, so CR LF pairs arrive unchanged for the line-end test. An
    // unreadable file and an empty one both give an empty array, which the caller refuses.
    QFile file(shippedLanguageFile());
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return file.readAll();
}

TEST(LanguageFile, EverySectionHoldsEveryKey) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The copy is deleted together with dir, so dir has to live as long as the lookups do.
    const QString file = copyOfShippedFile(dir);
    ASSERT_FALSE(file.isEmpty()) << "cannot copy " << shippedLanguageFile().toStdString();
    const trelvane::AnsiCodec codec = trelvane::AnsiCodec::forCodePage(kWindows1252);

    for (const QString& section : {italiano(), english(), francais(), espanol()}) {
        // Four sections with 160 keys make 640 lookups. The checks inside are EXPECT and not
        // ASSERT, so one run reports every bad key, and the trace names its section.
        for (const char* key : kLanguageKeys) {
            const QString value = trelvane::ReadIniValue(
                codec, section, QString(QLatin1String(key)), QStringLiteral("0"), file);
            SCOPED_TRACE(section.toStdString() + " / " + key);
            EXPECT_FALSE(value.isEmpty());
            // "0" is the default handed to the lookup, so getting it back means that the key is
            // absent. For that reason no key may have "0" as its real text.
            EXPECT_NE(value, QStringLiteral("0"));
            // This bounds what a lookup delivers; the length as written in the file is measured in
            // the next test.
            EXPECT_LE(value.size(), kMaxValueLength);
        }
    }

    // Texts whose exact Italian wording the program depends on: the empty recent list is
    // recognised by "nessuno", the remaining boxes show "infiniti", and the menu captions
    // keep the seven trailing blanks of the built-in captions.
    struct Expected {
        const char* key;
        QString value;
    };
    const QString blanks(7, QLatin1Char(' '));
    // The two pane labels end with their parenthesis open on purpose: the program adds the quoted
    // file name and "):" behind them, so a translation must not close it.
    const Expected italian[] = {
        {"MEN_FILE_RECENT_NONE", QStringLiteral("nessuno")},
        {"WIN_TEXT1_RESCHR_TEXT", QStringLiteral("infiniti")},
        {"WIN_TEXT2_RESCHR_TEXT", QStringLiteral("infiniti")},
        {"WIN_TEXT1_LAB", QStringLiteral("Testo originale (testo 1")},
        {"WIN_TEXT2_LAB", QStringLiteral("Testo tradotto (testo 2")},
        {"MEN_FILE_OP1", QStringLiteral("&Apri file testo 1")},
        {"MEN_FILE_OP3", QStringLiteral("Apri stesso file per entrambi") + blanks},
        {"MEN_FILE_SV1", QStringLiteral("&Salva file testo 1 con nome..") + blanks},
        {"MEN_FILE_SV2", QStringLiteral("Salva file testo 2 con &nome..") + blanks},
    };
    for (const Expected& expected : italian) {
        const QString value = trelvane::ReadIniValue(
            codec, italiano(), QString(QLatin1String(expected.key)), QStringLiteral("0"), file);
        // Compared as UTF-8 strings, so that a failure prints readable text.
        EXPECT_EQ(value.toStdString(), expected.value.toStdString()) << expected.key;
    }
}

TEST(LanguageFile, IsUtf8WithCrLfLineEnds) {
    const QByteArray bytes = shippedBytes();
    ASSERT_FALSE(bytes.isEmpty()) << "cannot read " << shippedLanguageFile().toStdString();
    EXPECT_TRUE(trelvane::AnsiCodec::isValidUtf8(bytes));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "no byte-order mark before the first section";
    // The pair is checked from both sides: in "a\n" the LF has no CR before it, and in "\r\r\n"
    // the first CR has no LF after it. The index conditions come first, so a LF at offset 0 or a
    // CR as the last byte fails without reading outside the array.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        EXPECT_NE(bytes.at(i), 0) << "NUL at offset " << i;
        if (bytes.at(i) == '\n') {
            EXPECT_TRUE(i > 0 && bytes.at(i - 1) == '\r') << "lone LF at offset " << i;
        }
        if (bytes.at(i) == '\r') {
            EXPECT_TRUE(i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                << "lone CR at offset " << i;
        }
    }
    for (const QString& section : {italiano(), english(), francais(), espanol()}) {
        // The line ends on both sides make the name fill a whole line, as in "\r\n[English]\r\n".
        // A section at the very start of the file has no line end before it, so mid(2) drops those
        // two bytes for that case.
        const QByteArray header = "\r\n[" + section.toUtf8() + "]\r\n";
        EXPECT_TRUE(bytes.startsWith(header.mid(2)) || bytes.contains(header))
            << section.toStdString();
    }

    // No value is longer than a lookup can deliver: a value over 254 characters would be cut.
    // A value in double quotes keeps its outer blanks; the quotes are not part of it.
    for (QByteArray line : bytes.split('\n')) {
        // Splitting at LF leaves the CR at the end of each line. The piece after the last LF has
        // none, and chop(0) leaves it as it is.
        line.chop(line.endsWith('\r') ? 1 : 0);
        // The first equals sign ends the key; later ones belong to the value. Blank lines and
        // others without the sign give -1 and are skipped, as are section headers.
        const qsizetype equals = line.indexOf('=');
        if (line.startsWith('[') || equals < 0) {
            continue;
        }
        QByteArray value = line.mid(equals + 1);
        // At least two characters are needed, or a single quote would count as both the opening
        // and the closing one. A value written as "ab  " has 6 bytes and is measured as 4, and ""
        // is measured as empty.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
            value = value.mid(1, value.size() - 2);
        }
        // Decoding first makes the count one of characters as a lookup returns them: "illimités"
        // counts 9, though it takes 10 bytes.
        EXPECT_LE(QString::fromUtf8(value).size(), kMaxValueLength)
            << line.left(equals).toStdString();
    }

    // The lookup finds the two sections with non-ASCII names and decodes their texts.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = copyOfShippedFile(dir);
    ASSERT_FALSE(file.isEmpty());
    struct Expected {
        QString section;
        const char* key;
        QString value;
    };
    // The MEN_FILE entries have plain ASCII texts, so they test the section name alone. The other
    // two also need their value decoded correctly, which helps to tell the two kinds of failure
    // apart.
    const Expected found[] = {
        {francais(), "MEN_FILE", QStringLiteral("&Fichier")},
        {francais(), "WIN_TEXT1_RESCHR_TEXT", QStringLiteral("illimit\u00E9s")},
        {espanol(), "MEN_FILE", QStringLiteral("&Archivo")},
        {espanol(), "MEN_MOD", QStringLiteral("&Edici\u00F3n")},
    };
    // The same texts whatever the system's code page: the file is read as the UTF-8 it is.
    for (const trelvane::AnsiCodec& codec :
         {trelvane::AnsiCodec::utf8(), trelvane::AnsiCodec::forCodePage(kWindows1252),
          trelvane::AnsiCodec::forCharset("ISO-8859-7"), trelvane::AnsiCodec::forCharset("SJIS")}) {
        // All four codecs read the same copy. Since a lookup that misses writes to the file, a
        // miss under one codec can change what the later ones find, so the first failure reported
        // is the one to look at.
        for (const Expected& expected : found) {
            const QString value = trelvane::ReadIniValue(codec, expected.section,
                                                         QString(QLatin1String(expected.key)),
                                                         QStringLiteral("0"), file);
            EXPECT_EQ(value.toStdString(), expected.value.toStdString())
                << codec.name().toStdString() << ": " << expected.section.toStdString() << " / "
                << expected.key;
        }
    }
}

} // namespace
