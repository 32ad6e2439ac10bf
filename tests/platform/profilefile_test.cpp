/*
 * Checks ini files, system names and the settings store against real files and fixed tables. The
 * profile tests put raw bytes into a temporary file, call ProfileFile with a code page and a path,
 * and compare either the value read or the whole file, so that a change to bytes outside the
 * written line shows up. The remaining tests look up language abbreviations, parse an os-release
 * file and reopen a settings file with a second store.
 */
#include "platform/profilefile.h"
#include "platform/settingsstore.h"
#include "platform/systemnames.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace trelvane;

namespace {

// GoogleTest builds a new fixture for each test, so each starts in an empty folder of its own and
// test.ini does not exist until write() or the code under test creates it.
struct ProfileFixture : ::testing::Test {
    QTemporaryDir dir;
    AnsiCodec codec = AnsiCodec::forCodePage(1252);
    QString path() const { return dir.filePath(QStringLiteral("test.ini")); }
    // Opened without the Text flag, so CR LF and bare LF reach the disk as given. The file is
    // closed when f goes out of scope, before the reader opens it.
    void write(const QByteArray& bytes) {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray contents() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString read(const char* section, const char* key) const {
        return ProfileFile::readString(codec, path(), QString::fromUtf8(section),
                                       QString::fromUtf8(key));
    }
};

using ProfileRead = ProfileFixture;

TEST_F(ProfileRead, NamesIgnoreCaseAndBlanksQuotesAreStripped) {
    // K3 splits at its first equals sign, and blanks are trimmed around Key1 and its value but
    // kept inside it. A key missing from its section reads empty, even if another section has it,
    // as K2 does.
    write("; comment\r\n[Italiano]\r\n  Key1 = value one  \r\nK2=\"quoted\"\r\n"
          "K3=a=b\r\nEmpty=\r\n[English]\r\nKey1=other\r\n");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {{"italiano", "KEY1", "value one"},
                          {"Italiano", "K2", "quoted"},
                          {"Italiano", "K3", "a=b"},
                          {"Italiano", "Empty", ""},
                          {"English", "key1", "other"},
                          {"English", "K2", ""},
                          {"Missing", "Key1", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(read(c.section, c.key), QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
    }
}

TEST_F(ProfileRead, NonAsciiSectionInTheCodePageAndLongValuesCut) {
    // The literal is split because the a would otherwise be read as a further hex digit of the
    // escape. 0xE7 is the cedilla letter in windows-1252.
    write("[Fran\xe7"
          "ais]\nK=" +
          QByteArray(300, 'x') + "\n");
    // 300 characters are in the file; the value is cut to 254.
    EXPECT_EQ(read("Français", "K").size(), 254);
    EXPECT_EQ(read("Français", "K"), QString(254, u'x'));
}

TEST_F(ProfileRead, MissingFileReadsEmpty) {
    EXPECT_EQ(read("S", "K"), QString());
}

using ProfileWrite = ProfileFixture;

TEST_F(ProfileWrite, ReplacesAddsKeyAddsSectionAndKeepsOtherBytes) {
    const QByteArray original = "; keep me\r\n[A]\r\nx=1\r\ny = 2\r\n\r\n[B]\nz=3\n";
    write(original);
    // Section and key match without regard to case. The whole line is written anew with the
    // caller's spelling and no blanks, while the header keeps its own.
    ASSERT_TRUE(ProfileFile::writeString(codec, path(), QStringLiteral("a"), QStringLiteral("Y"),
                                         QStringLiteral("new")));
    EXPECT_EQ(contents(), QByteArray("; keep me\r\n[A]\r\nx=1\r\nY=new\r\n\r\n[B]\nz=3\n"));
    // A new key goes behind the last key of its section, in front of the blank line that ends it.
    ASSERT_TRUE(ProfileFile::writeString(codec, path(), QStringLiteral("A"), QStringLiteral("w"),
                                         QStringLiteral("4")));
    EXPECT_EQ(contents(), QByteArray("; keep me\r\n[A]\r\nx=1\r\nY=new\r\nw=4\r\n\r\n[B]\nz=3\n"));
    // An unknown section is added at the end with CR LF, although the lines before it end in a
    // bare LF.
    ASSERT_TRUE(ProfileFile::writeString(codec, path(), QString::fromUtf8("Español"),
                                         QStringLiteral("k"), QStringLiteral("0")));
    // A file that is valid UTF-8 stays UTF-8, whatever the code page (windows-1252 here).
    EXPECT_TRUE(contents().endsWith("[B]\nz=3\n[Espa\xc3\xb1ol]\r\nk=0\r\n"));
    EXPECT_EQ(read("Español", "k"), QStringLiteral("0"));
}

TEST_F(ProfileWrite, AFileInTheCodePageStaysInTheCodePage) {
    // 0xE7 followed by a letter is not valid UTF-8, so the new section is written in the code
    // page, its n with tilde as the single byte 0xF1.
    write("[Fran\xe7"
          "ais]\r\nK=\xe8\r\n");
    ASSERT_TRUE(ProfileFile::writeString(codec, path(), QString::fromUtf8("Español"),
                                         QStringLiteral("k"), QString::fromUtf8("ñ")));
    EXPECT_EQ(contents(), QByteArray("[Fran\xe7"
                                     "ais]\r\nK=\xe8\r\n[Espa\xf1ol]\r\nk=\xf1\r\n"));
    EXPECT_EQ(read("Français", "K"), QString::fromUtf8("è"));
    EXPECT_EQ(read("Español", "k"), QString::fromUtf8("ñ"));
}

TEST_F(ProfileWrite, CreatesAMissingFile) {
    ASSERT_TRUE(ProfileFile::writeString(codec, path(), QStringLiteral("S"), QStringLiteral("K"),
                                         QStringLiteral("0")));
    EXPECT_EQ(contents(), QByteArray("[S]\r\nK=0\r\n"));
}

TEST_F(ProfileWrite, FailsInAMissingFolder) {
    // The folder is not created for the caller; the call returns false.
    EXPECT_FALSE(ProfileFile::writeString(codec, dir.filePath(QStringLiteral("no/such.ini")),
                                          QStringLiteral("S"), QStringLiteral("K"),
                                          QStringLiteral("0")));
}

TEST(SystemNames, AbbreviatedLanguageNamesOfTheLocales) {
    struct Case {
        const char* locale;
        const char* abbreviation;
    };
    const Case cases[] = {
        // Every locale whose abbreviation chooses Italian, French or Spanish.
        {"it_IT", "ITA"},
        {"it_CH", "ITS"},
        {"fr_BE", "FRB"},
        {"fr_FR", "FRA"},
        {"fr_CA", "FRC"},
        {"fr_LU", "FRL"},
        {"fr_MC", "FRM"},
        {"fr_CH", "FRS"},
        {"es_BO", "ESB"},
        {"es_AR", "ESS"},
        {"es_CL", "ESL"},
        {"es_CO", "ESO"},
        {"es_CR", "ESC"},
        {"es_EC", "ESF"},
        {"es_SV", "ESE"},
        {"es_GT", "ESG"},
        {"es_HN", "ESH"},
        {"es_MX", "ESM"},
        {"es_NI", "ESI"},
        {"es_PA", "ESA"},
        {"es_PY", "ESZ"},
        {"es_PE", "ESR"},
        {"es_PR", "ESU"},
        {"es_DO", "ESD"},
        {"es_ES", "ESN"},
        {"es_UY", "ESY"},
        {"es_VE", "ESV"},
        // Others: their own code, never one borrowed from a locale of the lists above.
        {"es_US", "EST"},
        {"ca_ES", "CAT"},
        {"en_US", "ENU"},
        {"de_CH", "DES"},
        // Not in the table: no abbreviation, so English.
        {"fr_SN", ""},
        {"fr_CM", ""},
        {"it_SM", ""},
        {"es_GQ", ""},
        {"C", ""}};
    for (const Case& c : cases) {
        // An unknown name would give some other locale, and the abbreviation below would then be
        // checked for the wrong one.
        const QLocale locale{QLatin1String(c.locale)};
        // The system's locale is known to Qt by that very name (not a fallback).
        EXPECT_EQ(locale.name(), QLatin1String(c.locale)) << c.locale;
        EXPECT_EQ(abbreviatedLanguageName(locale), QLatin1String(c.abbreviation)) << c.locale;
    }
}

TEST(SystemNames, OsReleasePrettyName) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("os-release"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
    // f stays in scope, so it is closed by hand to get its buffered bytes into the file before the
    // reader opens it.
    f.close();
    QString name;
    ASSERT_TRUE(readOsReleaseName(path, name));
    EXPECT_EQ(name, QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    EXPECT_FALSE(readOsReleaseName(dir.filePath(QStringLiteral("none")), name));
}

} // namespace

namespace {

TEST(FileSettings, ValuesOutliveTheStoreAndMissingKeysReadEmpty) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Trelvane.ini"));
    const QString app = QStringLiteral("Trelvane");
    const QString section = QStringLiteral("Default Settings");
    {
        // The inner block destroys the first store before the second opens the same path, so the
        // values below have to come from the file.
        FileSettingsStore store(path);
        store.saveSetting(app, section, QStringLiteral("lingua"), QStringLiteral("eng"));
        store.saveSetting(app, QStringLiteral("Recent"), QStringLiteral("text1-1"),
                          QString::fromUtf8("/home/tradutt\xc3\xb2re/copione.txt"));
        // An empty value reads back like a key that was never saved: both compare equal to
        // QString().
        store.saveSetting(app, QStringLiteral("Options"), QStringLiteral("slot2name"), QString());
    }
    FileSettingsStore again(path);
    EXPECT_EQ(again.getSetting(app, section, QStringLiteral("lingua")), QStringLiteral("eng"));
    EXPECT_EQ(again.getSetting(app, QStringLiteral("Recent"), QStringLiteral("text1-1")),
              QString::fromUtf8("/home/tradutt\xc3\xb2re/copione.txt"));
    EXPECT_EQ(again.getSetting(app, QStringLiteral("Options"), QStringLiteral("slot2name")),
              QString());
    EXPECT_EQ(again.getSetting(app, section, QStringLiteral("scroll")), QString());
}

} // namespace
