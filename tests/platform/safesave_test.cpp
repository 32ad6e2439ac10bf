#include "platform/safesave.h"
#include "platform/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace trelvane;

namespace {

struct SafeSaveFixture : ::testing::Test {
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    static void write(const QString& p, const QByteArray& bytes) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray contents(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList entries() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    }
};

using SafeSaveReplace = SafeSaveFixture;

TEST_F(SafeSaveReplace, KeepsThePermissionsAndSavesThroughALink) {
    const QString target = path("script.txt");
    write(target, "old");
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadUser | QFileDevice::WriteUser |
                             QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(target, permissions));
    const QString link = path("link.txt");
    ASSERT_TRUE(QFile::link(target, link));

    EXPECT_EQ(SafeSave::replaceFile(link, "new text"), SafeSave::Result::Ok);
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link stays a link";
    EXPECT_EQ(contents(target), QByteArray("new text"));
    EXPECT_EQ(QFileInfo(target).permissions(), permissions);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("link.txt"), QStringLiteral("script.txt")}));
}

TEST_F(SafeSaveReplace, AFolderThatTakesNoNewFileRewritesInPlaceOnlyWhenAllowed) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "folder permissions do not stop root";
    }
    const QString target = path("lang_file.ini");
    write(target, "[S]\r\nK=old value\r\n");
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto refused = SafeSave::replaceFile(target, "[S]\r\nK=0\r\n");
    const QByteArray afterRefused = contents(target);
    const auto inPlace =
        SafeSave::replaceFile(target, "[S]\r\nK=0\r\n", SafeSave::InPlace::Allowed);
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(refused, SafeSave::Result::CannotCreate);
    EXPECT_EQ(afterRefused, QByteArray("[S]\r\nK=old value\r\n"));
    EXPECT_EQ(inPlace, SafeSave::Result::Ok);
    EXPECT_EQ(contents(target), QByteArray("[S]\r\nK=0\r\n")) << "shortened to the new content";
}

TEST_F(SafeSaveReplace, SettingsSaveRemovesALeftoverAndLeavesOnlyItsFile) {
    const QString file = path("Trelvane.ini");
    write(SafeSave::temporaryPathFor(file), "left by a killed save");
    FileSettingsStore store(file);
    store.saveSetting(QStringLiteral("Trelvane"), QStringLiteral("Options"),
                      QStringLiteral("slotused"), QStringLiteral("3"));
    store.saveSetting(QStringLiteral("Trelvane"), QStringLiteral("Options"),
                      QStringLiteral("slotused"), QStringLiteral("4"));
    EXPECT_EQ(store.getSetting(QStringLiteral("Trelvane"), QStringLiteral("Options"),
                               QStringLiteral("slotused")),
              QStringLiteral("4"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Trelvane.ini")});
}

} // namespace
