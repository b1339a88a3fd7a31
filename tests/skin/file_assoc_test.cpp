// File associations in a temporary XDG home: the derived names, writing once, detection,
// removal of one piece, and the user's other mimeapps.list entries left untouched.
#include "skin/SFEntry.h"
#include "skin/SFFileAssoc.h"
#include "tests/common/data_file_test_util.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <chrono>
#include <string>

#include <sys/stat.h>

namespace {

// Returns the file's bytes, or the marker "<missing>" when it can't be opened, so a removed piece
// never compares equal to an empty file or to real content.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Creates the parent folders first, so a piece can be put back even where its folder was never
// made. A failed open ends only this helper with a fatal failure; the calling test keeps running.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Each case pairs a program path with the type name and command line that must be derived from it.
// In these cases the type is the last path component with spaces removed, plus ".Files", and
// "x.exe" gives "x.Files". The command quotes the whole path, puts a backslash before $, ", ` and
// \, doubles %, and appends %f. For example, "/p/a`b\c 100%" gives the type "a`b\c100%.Files" and
// the quoted command "/p/a\`b\\c 100%%" followed by %f.
TEST(FileAssocNames, DerivedFromTheProgramPath)
{
    const struct
    {
        const char* program;
        const char* type;
        const char* command;
    } cases[] = {
        {"/opt/My Tool/My Tool", "MyTool.Files", "\"/opt/My Tool/My Tool\" %f"},
        {"/opt/x.exe", "x.Files", "\"/opt/x.exe\" %f"},
        {"/usr/bin/abc", "abc.Files", "\"/usr/bin/abc\" %f"},
        {"/usr/bin/tessaly", "tessaly.Files", "\"/usr/bin/tessaly\" %f"},
        {"/p/$HOME/a\"b", "a\"b.Files", "\"/p/\\$HOME/a\\\"b\" %f"},
        {"/p/a`b\\c 100%", "a`b\\c100%.Files", "\"/p/a\\`b\\\\c 100%%\" %f"},
    };
    for (const auto& c : cases) {
        const QString program = QString::fromUtf8(c.program);
        EXPECT_EQ(SFFileAssoc::TypeName(program), QString::fromUtf8(c.type)) << c.program;
        EXPECT_EQ(SFFileAssoc::CommandLine(program), QString::fromUtf8(c.command)) << c.program;
    }
    // The MIME type is "application/x-" followed by the type name in lower case.
    EXPECT_EQ(SFFileAssoc::MimeType(QStringLiteral("MyTool.Files")),
              QStringLiteral("application/x-mytool.files"));
}

// Points XDG_DATA_HOME and XDG_CONFIG_HOME into a fresh temporary directory, so every test writes
// its pieces there. It also installs a notifier that only counts its calls. TearDown restores both
// variables, unsetting any that was unset before, and reinstates the earlier notifier.
class FileAssoc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The value and whether the variable was set are both kept, because qgetenv alone can't
        // tell an unset variable from one set to an empty value.
        m_oldData = qgetenv("XDG_DATA_HOME");
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        m_hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        m_hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        m_data = m_dir.filePath(QStringLiteral("data"));
        m_config = m_dir.filePath(QStringLiteral("config"));
        qputenv("XDG_DATA_HOME", m_data.toUtf8());
        qputenv("XDG_CONFIG_HOME", m_config.toUtf8());
        // SetNotifier returns the notifier it replaces. TearDown puts that one back, so the lambda
        // capturing this fixture isn't left installed after the fixture is gone.
        m_previous = SFFileAssoc::SetNotifier([this] { ++m_notified; });
    }

    void TearDown() override
    {
        SFFileAssoc::SetNotifier(m_previous);
        if (m_hadData)
            qputenv("XDG_DATA_HOME", m_oldData);
        else
            qunsetenv("XDG_DATA_HOME");
        if (m_hadConfig)
            qputenv("XDG_CONFIG_HOME", m_oldConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    // Expected paths of the three pieces for m_program and ".tsy": the package file named from
    // type and extension, the desktop entry named from the type, and mimeapps.list under the
    // config home.
    QString MimeFile() const { return m_data + QStringLiteral("/mime/packages/MyTool.Files-tsy.xml"); }
    QString DesktopFile() const { return m_data + QStringLiteral("/applications/MyTool.Files.desktop"); }
    QString MimeApps() const { return m_config + QStringLiteral("/mimeapps.list"); }

    const QString m_program = QStringLiteral("/opt/My Tool/My Tool");
    const QString m_icon = QStringLiteral("/opt/My Tool/icon.png");
    QTemporaryDir m_dir;
    QString m_data, m_config;
    // Counts notifier calls. The tests show that a Register call which writes nothing doesn't
    // notify, and neither does one whose last argument is 0.
    int m_notified = 0;

private:
    QByteArray m_oldData, m_oldConfig;
    bool m_hadData = false, m_hadConfig = false;
    SFFileAssoc::Notifier m_previous;
};

TEST_F(FileAssoc, RegistersOnceAndNotifiesOnce)
{
    // Before anything is written the check gives 0. The first Register returns 1 because it wrote,
    // and it fires the notifier once.
    EXPECT_EQ(SFFileAssoc::IsAssociated(m_program, QStringLiteral(".tsy")), 0);
    EXPECT_EQ(SFFileAssoc::Register(m_program, QStringLiteral(".tsy"), m_icon, 1), 1);
    EXPECT_EQ(m_notified, 1);

    const QByteArray mime = ReadAll(MimeFile());
    EXPECT_TRUE(mime.contains("<mime-type type=\"application/x-mytool.files\">")) << mime.constData();
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.tsy\"/>")) << mime.constData();
    const QByteArray desktop = ReadAll(DesktopFile());
    EXPECT_TRUE(desktop.startsWith("[Desktop Entry]\n")) << desktop.constData();
    for (const char* line :
         {"Type=Application\n", "Exec=\"/opt/My Tool/My Tool\" %f\n", "Icon=/opt/My Tool/icon.png\n",
          "MimeType=application/x-mytool.files;\n", "NoDisplay=true\n"})
        EXPECT_TRUE(desktop.contains(line)) << line << " in\n" << desktop.constData();
    // A mimeapps.list created from nothing holds only the Default Applications group with the one
    // key.
    EXPECT_EQ(ReadAll(MimeApps()),
              QByteArray("[Default Applications]\napplication/x-mytool.files=MyTool.Files.desktop\n"));
    EXPECT_EQ(SFFileAssoc::IsAssociated(m_program, QStringLiteral(".tsy")), 1);

    // Everything in place: nothing written, nothing notified.
    const QByteArray before = ReadAll(MimeFile()) + ReadAll(DesktopFile()) + ReadAll(MimeApps());
    EXPECT_EQ(SFFileAssoc::Register(m_program, QStringLiteral(".tsy"), m_icon, 1), 0);
    EXPECT_EQ(m_notified, 1);
    EXPECT_EQ(ReadAll(MimeFile()) + ReadAll(DesktopFile()) + ReadAll(MimeApps()), before);

    // A new extension writes without notifying when asked not to.
    EXPECT_EQ(SFFileAssoc::Register(m_program, QStringLiteral(".tsz"), m_icon, 0), 1);
    EXPECT_EQ(m_notified, 1);
    // Adding ".tsz" leaves ".tsy" associated, while an extension never registered stays
    // unassociated.
    EXPECT_EQ(SFFileAssoc::IsAssociated(m_program, QStringLiteral(".tsz")), 1);
    EXPECT_EQ(SFFileAssoc::IsAssociated(m_program, QStringLiteral(".tsy")), 1);
    EXPECT_EQ(SFFileAssoc::IsAssociated(m_program, QStringLiteral(".other")), 0);
}

// Each piece is damaged in turn and then restored, so each check isolates one cause.
TEST_F(FileAssoc, DetectionFailsWhenOnePieceIsMissingOrStale)
{
    ASSERT_EQ(SFFileAssoc::Register(m_program, QStringLiteral(".tsy"), m_icon, 1), 1);
    const QByteArray list = ReadAll(MimeApps());
    const QByteArray desktop = ReadAll(DesktopFile());
    const QByteArray mime = ReadAll(MimeFile());

    // The user's default removed.
    WriteAll(MimeApps(), "[Default Applications]\n");
    EXPECT_EQ(SFFileAssoc::IsAssociated(m_program, QStringLiteral(".tsy")), 0);
    // A default naming another desktop file counts as missing, just as an absent key does.
    WriteAll(MimeApps(), "[Default Applications]\napplication/x-mytool.files=other.desktop\n");
    EXPECT_EQ(SFFileAssoc::IsAssociated(m_program, QStringLiteral(".tsy")), 0);
    // Registering again repairs exactly that piece.
    EXPECT_EQ(SFFileAssoc::Register(m_program, QStringLiteral(".tsy"), m_icon, 1), 1);
    // The repaired list equals the first one byte for byte, so only the key was put back.
    EXPECT_EQ(ReadAll(MimeApps()), list);
    EXPECT_EQ(SFFileAssoc::IsAssociated(m_program, QStringLiteral(".tsy")), 1);

    // The program moved: the command line no longer matches.
    WriteAll(DesktopFile(), QByteArray(desktop).replace("/opt/My Tool/My Tool", "/elsewhere/My Tool"));
    EXPECT_EQ(SFFileAssoc::IsAssociated(m_program, QStringLiteral(".tsy")), 0);
    WriteAll(DesktopFile(), desktop);
    EXPECT_EQ(SFFileAssoc::IsAssociated(m_program, QStringLiteral(".tsy")), 1);

    // The type declaration gone.
    ASSERT_TRUE(QFile::remove(MimeFile()));
    EXPECT_EQ(SFFileAssoc::IsAssociated(m_program, QStringLiteral(".tsy")), 0);
    WriteAll(MimeFile(), mime);
    EXPECT_EQ(SFFileAssoc::IsAssociated(m_program, QStringLiteral(".tsy")), 1);
}

// The pieces are read as the data files are: a FIFO in place of one is a missing piece, at
// once (a FIFO used to hold the check for good). Registering again writes the type or the
// program entry over it; the user's list it never overwrites.
TEST_F(FileAssoc, AFifoInPlaceOfAPieceIsAMissingPiece)
{
    const struct
    {
        QString path;
        int registered;  // what registering again returns
    } cases[] = {{MimeFile(), 1}, {DesktopFile(), 1}, {MimeApps(), 0}};
    // Each round first makes sure all three pieces exist. ASSERT_GE allows a return of 0 or 1,
    // since the earlier round may already have left them in place. Then it swaps one piece for a
    // named pipe.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ASSERT_GE(SFFileAssoc::Register(m_program, QStringLiteral(".tsy"), m_icon, 1), 0);
        ASSERT_EQ(SFFileAssoc::IsAssociated(m_program, QStringLiteral(".tsy")), 1);
        ASSERT_TRUE(QFile::remove(c.path));
        const std::string fifo = QFile::encodeName(c.path).toStdString();
        // A plain open of a FIFO for reading blocks until a writer appears, so the calls below run
        // under a five-second limit.
        ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
        int associated = -1;
        int registered = -1;
        // Whatever the two calls print while meeting the pipe is captured and thrown away.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(testutil::FinishesWithin(
            std::chrono::seconds(5),
            [&] {
                associated = SFFileAssoc::IsAssociated(m_program, QStringLiteral(".tsy"));
                registered = SFFileAssoc::Register(m_program, QStringLiteral(".tsy"), m_icon, 1);
            },
            {fifo}));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(associated, 0);
        EXPECT_EQ(registered, c.registered);
        // Afterwards the path is a regular file exactly when Register wrote over the pipe. For
        // mimeapps.list the pipe stays where it is.
        EXPECT_EQ(QFileInfo(c.path).isFile(), c.registered == 1);
        // Clears the pipe or the rewritten file, so the next round's Register must write this
        // piece again.
        QFile::remove(c.path);
    }
}

// Register adds its key at the end of the existing Default Applications group. Comments, the other
// groups and the Removed Associations entry for the same type must come through unchanged.
TEST_F(FileAssoc, OtherMimeAppsEntriesSurviveByteForByte)
{
    const QByteArray head = "# user's list\n"
                            "[Added Associations]\n"
                            "text/plain=editor.desktop;viewer.desktop;\n"
                            "\n"
                            "[Default Applications]\n"
                            "image/png=viewer.desktop\n"
                            "x-scheme-handler/http=browser.desktop\n";
    const QByteArray tail = "\n"
                            "[Removed Associations]\n"
                            "application/x-mytool.files=old.desktop\n";
    WriteAll(MimeApps(), head + tail);
    ASSERT_EQ(SFFileAssoc::Register(m_program, QStringLiteral(".tsy"), m_icon, 1), 1);
    // The new line lands after the group's last key, before the blank line that starts the next
    // group.
    EXPECT_EQ(ReadAll(MimeApps()), head + "application/x-mytool.files=MyTool.Files.desktop\n" + tail);

    // An existing key with another value is replaced in place.
    const QByteArray withOld = "[Default Applications]\r\n"
                               "application/x-mytool.files=old.desktop\r\n"
                               "image/png=viewer.desktop\r\n";
    WriteAll(MimeApps(), withOld);
    ASSERT_EQ(SFFileAssoc::Register(m_program, QStringLiteral(".tsy"), m_icon, 1), 1);
    EXPECT_EQ(ReadAll(MimeApps()), QByteArray("[Default Applications]\r\n"
                                              "application/x-mytool.files=MyTool.Files.desktop\n"
                                              "image/png=viewer.desktop\r\n"));
    EXPECT_EQ(SFFileAssoc::IsAssociated(m_program, QStringLiteral(".tsy")), 1);

    // A list without the group gets it appended.
    WriteAll(MimeApps(), "[Added Associations]\ntext/plain=editor.desktop;");
    ASSERT_EQ(SFFileAssoc::Register(m_program, QStringLiteral(".tsy"), m_icon, 0), 1);
    EXPECT_EQ(ReadAll(MimeApps()), QByteArray("[Added Associations]\ntext/plain=editor.desktop;\n\n"
                                              "[Default Applications]\n"
                                              "application/x-mytool.files=MyTool.Files.desktop\n"));
}

TEST_F(FileAssoc, AFailedWriteIsReportedAndNotNotified)
{
    // A regular file named "blocker" makes "blocker/data" impossible to create, so writing the
    // first piece fails. Register returns 0 and doesn't notify.
    WriteAll(m_dir.filePath(QStringLiteral("blocker")), "a file where a folder should be");
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("blocker/data")).toUtf8());
    EXPECT_EQ(SFFileAssoc::Register(m_program, QStringLiteral(".tsy"), m_icon, 1), 0);
    EXPECT_EQ(m_notified, 0);
    EXPECT_EQ(SFFileAssoc::IsAssociated(m_program, QStringLiteral(".tsy")), 0);
    EXPECT_FALSE(QFile::exists(MimeApps()));  // stopped at the first failure

    // Unusable extensions write nothing.
    qputenv("XDG_DATA_HOME", m_data.toUtf8());
    // An empty extension, a bare dot and extensions containing a slash are all rejected before
    // anything is created. The data home doesn't even exist afterwards.
    for (const char* ext : {"", ".", "../x", ".a/b"})
        EXPECT_EQ(SFFileAssoc::Register(m_program, QString::fromUtf8(ext), m_icon, 1), 0) << ext;
    EXPECT_EQ(m_notified, 0);
    EXPECT_FALSE(QDir(m_data).exists());
    // No file or folder whose name begins with "HKEY_" may appear in the working directory.
    EXPECT_TRUE(QDir::current().entryList(QStringList() << QStringLiteral("HKEY_*")).isEmpty());
}

TEST_F(FileAssoc, EntryFunctionsUseThisProgram)
{
    // The SF_ entry functions take wide strings and use the running program's own path as the
    // program. A null extension makes both return 0.
    EXPECT_EQ(SF_IsFileAssociated(L".tsy"), 0);
    EXPECT_EQ(SF_RegisterFileAssociation(L".tsy", L"/icons/\u4E2D.png", 1), 1);
    EXPECT_EQ(SF_IsFileAssociated(L".tsy"), 1);
    EXPECT_EQ(SF_RegisterFileAssociation(L".tsy", L"/icons/\u4E2D.png", 1), 0);
    // Still 1, because the repeated call found every piece in place and wrote nothing.
    EXPECT_EQ(m_notified, 1);
    EXPECT_EQ(SF_RegisterFileAssociation(nullptr, nullptr, 1), 0);
    EXPECT_EQ(SF_IsFileAssociated(nullptr), 0);

    const QString type = SFFileAssoc::TypeName(QCoreApplication::applicationFilePath());
    const QByteArray desktop =
        ReadAll(m_data + QStringLiteral("/applications/") + type + QStringLiteral(".desktop"));
    // The non-ASCII icon path must reach the desktop entry encoded as UTF-8.
    EXPECT_TRUE(desktop.contains(QStringLiteral("Icon=/icons/\u4E2D.png\n").toUtf8())) << desktop.constData();
}

TEST_F(FileAssoc, TheDefaultNotifierRefreshesTheMimeDatabase)
{
    // The test is skipped where update-mime-database isn't installed, rather than failing there.
    if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
        GTEST_SKIP() << "update-mime-database is not installed";
    // Passing an empty Notifier drops the counting one and selects the default behaviour.
    SFFileAssoc::SetNotifier(SFFileAssoc::Notifier());
    ASSERT_EQ(SFFileAssoc::Register(m_program, QStringLiteral(".tsy"), m_icon, 1), 1);
    const QByteArray globs = ReadAll(m_data + QStringLiteral("/mime/globs2"));
    // A glob line in this weight:type:pattern form in the data home's mime/globs2 shows that the
    // MIME database there was rebuilt after the write.
    EXPECT_TRUE(globs.contains(":application/x-mytool.files:*.tsy")) << globs.constData();
}

}  // namespace
