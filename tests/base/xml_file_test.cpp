// Reading data files (what the parser is given, and what is refused before it) and
// replacing them whole.
#include "base/xml_file.h"

#include "tests/common/data_file_test_util.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <tinyxml.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using VesperonBase::kMaxXmlFileSize;
using VesperonBase::LoadXmlFile;
using VesperonBase::XmlFileStatus;

namespace {

// Truncates first, so each case starts from exactly the given bytes; binary mode keeps "\r\n" and
// NUL bytes unchanged on their way to the loader.
void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Reads the whole file byte for byte; a file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Serializes a document so that two trees can be compared as text; a document without children
// prints as "".
std::string Printed(const TiXmlDocument& doc)
{
    TiXmlPrinter printer;
    doc.Accept(&printer);
    return printer.Str();
}

// Each test gets a fresh temporary folder, which QTemporaryDir removes when the fixture is
// destroyed.
class XmlFileTest : public ::testing::Test
{
protected:
    // Every other path is built inside this folder, so a test must stop if it was not created.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    std::string Path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)).toStdString(); }

    QTemporaryDir m_dir;
};

// Valid UTF-8 files load exactly as the library's own file loader loads them.
TEST_F(XmlFileTest, ValidFilesLoadAsTheLibraryLoadsThem)
{
    // The cases cover plain markup, a BOM with multibyte text and character references, CR and
    // CRLF breaks inside text and an attribute, a NUL in the middle, comment and CDATA, an empty
    // file and an unclosed element. The NUL case passes its length, 10 + 1 + 20 = 31, so
    // std::string keeps the bytes after the NUL.
    const std::string cases[] = {
        "<a x=\"1\">text</a>",
        "\xEF\xBB\xBF<Strings><item name=\"\xE4\xB8\xAD\" value=\"&#x4E2D;&lt;\" /></Strings>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a>\r\n<b v=\"x\ry\r\nz\" />\r</a>\r\n",
        std::string("<a>one</a>\0<b>after the NUL</b>", 31),
        "<a><!-- note --><![CDATA[<raw>]]></a>",
        "",
        "<a>",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        // Each case is tried under both encodings, and the file is rewritten before each load.
        for (const TiXmlEncoding encoding : {TIXML_ENCODING_UTF8, TIXML_DEFAULT_ENCODING}) {
            WriteFile(Path("f.xml"), bytes);
            TiXmlDocument expected;
            // The library's own LoadFile is the reference: LoadXmlFile must match its success,
            // printed tree, error id, row and column.
            const bool expectedOk = expected.LoadFile(Path("f.xml").c_str(), encoding);
            TiXmlDocument doc;
            std::string error;
            const XmlFileStatus status = LoadXmlFile(Path("f.xml"), doc, encoding, &error);
            EXPECT_EQ(expectedOk, status == XmlFileStatus::kLoaded);
            EXPECT_EQ(Printed(expected), Printed(doc));
            EXPECT_EQ(expected.ErrorId(), doc.ErrorId());
            EXPECT_EQ(expected.ErrorRow(), doc.ErrorRow());
            EXPECT_EQ(expected.ErrorCol(), doc.ErrorCol());
            if (!expectedOk) {
                EXPECT_EQ(XmlFileStatus::kMalformed, status);
                // A parse failure reports the library's description followed by " (row R, column
                // C)".
                EXPECT_EQ(std::string(expected.ErrorDesc()) + " (row " + std::to_string(expected.ErrorRow()) +
                              ", column " + std::to_string(expected.ErrorCol()) + ")",
                          error);
            }
        }
    }
}

TEST_F(XmlFileTest, BrokenUtf8ReadsAsReplacementCharacters)
{
    struct Case
    {
        std::string bytes;
        const char* value;  // the attribute v of the root, nullptr: does not parse
    };
    // A cut-off multibyte sequence becomes one replacement character. Each invalid byte, including
    // each byte of an encoded surrogate, becomes one replacement character. A valid four-byte
    // sequence is kept as it is. A sequence cut off at the end of an unclosed document does not
    // parse at all.
    const Case cases[] = {
        {"<a v=\"x\xE4\xB8\" />", "x\xEF\xBF\xBD"},
        {"<a v=\"\xFF\xC0\xAF\" />", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"<a v=\"\xED\xA0\x80\" />", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
        {"<a v=\"\xF0\x9F\x98\x80\" />", "\xF0\x9F\x98\x80"},
        {"<a>\xEF", nullptr},
        {"\xEF\xBB\xBF<a>\xEF", nullptr},
        {"<a v=\"\xF4\x8F", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        WriteFile(Path("f.xml"), c.bytes);
        TiXmlDocument doc;
        // No error string is passed here, so that argument can be left out.
        const XmlFileStatus status = LoadXmlFile(Path("f.xml"), doc, TIXML_ENCODING_UTF8);
        if (c.value == nullptr) {
            EXPECT_EQ(XmlFileStatus::kMalformed, status);
            continue;
        }
        // An ASSERT inside the loop ends the whole test, because the root is dereferenced right
        // after.
        ASSERT_EQ(XmlFileStatus::kLoaded, status);
        ASSERT_NE(nullptr, doc.RootElement());
        EXPECT_STREQ(c.value, doc.RootElement()->Attribute("v"));
    }
}

TEST_F(XmlFileTest, OnlyRegularFilesOfBoundedSizeAreRead)
{
    struct Case
    {
        const char* name;
        XmlFileStatus status;
        const char* reason;
    };
    // A folder and a fifo give two kinds of entry that exist but are not regular files.
    ASSERT_EQ(0, ::mkdir(Path("folder").c_str(), 0700));
    ASSERT_EQ(0, ::mkfifo(Path("fifo").c_str(), 0600));
    WriteFile(Path("plain"), "<a/>");
    // The size is 3 + (kMaxXmlFileSize - 7) + 4 = kMaxXmlFileSize exactly, and "too large" adds
    // one byte.
    const std::string big = "<a>" + std::string(kMaxXmlFileSize - 7, ' ') + "</a>";
    WriteFile(Path("largest"), big);
    WriteFile(Path("too large"), big + " ");
    // A missing file and a path through a regular file both count as missing, with the system's
    // message as the reason. The file at exactly the limit loads with an empty reason, and one
    // byte over is unreadable.
    const Case cases[] = {
        {"missing", XmlFileStatus::kMissing, "No such file or directory"},
        {"plain/below a file", XmlFileStatus::kMissing, "Not a directory"},
        {"folder", XmlFileStatus::kNotRegularFile, "not a regular file"},
        {"fifo", XmlFileStatus::kNotRegularFile, "not a regular file"},
        {"largest", XmlFileStatus::kLoaded, ""},
        {"too large", XmlFileStatus::kUnreadable, "larger than 16777216 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TiXmlDocument doc;
        std::string error;
        // The preset kLoaded is overwritten only once the load returns inside the time limit.
        XmlFileStatus status = XmlFileStatus::kLoaded;
        // The load runs under a ten-second limit, since opening a fifo for reading blocks until a
        // writer opens it.
        EXPECT_TRUE(testutil::FinishesWithin(
            std::chrono::seconds(10),
            [&] { status = LoadXmlFile(Path(c.name), doc, TIXML_ENCODING_UTF8, &error); }, {Path("fifo")}));
        EXPECT_EQ(c.status, status);
        EXPECT_EQ(c.reason, error);
        // Whatever the reason for a refusal, the document is left with the opening-file error and
        // no children.
        if (status != XmlFileStatus::kLoaded) {
            EXPECT_TRUE(doc.Error());
            EXPECT_EQ(TiXmlBase::TIXML_ERROR_OPENING_FILE, doc.ErrorId());
            EXPECT_EQ(nullptr, doc.FirstChild());
        }
    }
}

TEST_F(XmlFileTest, FileWithoutReadPermissionIsUnreadable)
{
    // Root ignores permission bits, so the load would succeed and the test would mean nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root: permission bits do not stop reading";
    WriteFile(Path("plain"), "<a/>");
    // Mode 0 removes every permission; the reason expected is the system's text for that failure.
    ASSERT_EQ(0, ::chmod(Path("plain").c_str(), 0));
    TiXmlDocument doc;
    std::string error;
    EXPECT_EQ(XmlFileStatus::kUnreadable, LoadXmlFile(Path("plain"), doc, TIXML_ENCODING_UTF8, &error));
    EXPECT_EQ("Permission denied", error);
}

TEST_F(XmlFileTest, SaveReplacesTheFileWholeAndKeepsItsPermissions)
{
    // Keeps the permission bits together with setuid, setgid and sticky, or gives 0 when stat
    // fails.
    auto modeOf = [this](const char* name) {
        struct stat st
        {};
        return ::stat(Path(name).c_str(), &st) == 0 ? (st.st_mode & 07777) : 0u;
    };
    TiXmlDocument first;
    first.Parse("<a v=\"1\" />");
    TiXmlDocument second;
    second.Parse("<b />");

    ASSERT_TRUE(VesperonBase::SaveXmlFile(Path("f.xml"), first));
    // The saved text ends with a newline after the root element.
    EXPECT_EQ("<a v=\"1\" />\n", ReadFile(Path("f.xml")));
    EXPECT_EQ(0644u, modeOf("f.xml"));

    // After the mode is changed to 0640, the replacement file must carry 0640, not the mode a
    // newly created file gets.
    ASSERT_EQ(0, ::chmod(Path("f.xml").c_str(), 0640));
    ASSERT_TRUE(VesperonBase::SaveXmlFile(Path("f.xml"), second));
    EXPECT_EQ("<b />\n", ReadFile(Path("f.xml")));
    EXPECT_EQ(0640u, modeOf("f.xml"));

    // No folder to write into: nothing is created.
    WriteFile(Path("plain"), "x");
    // A regular file stands where the folder should be, so the save fails. The listing that
    // follows proves that no temporary file was left beside it.
    EXPECT_FALSE(VesperonBase::SaveXmlFile(Path("plain") + "/f.xml", first));
    EXPECT_EQ((QStringList{"f.xml", "plain"}),
              QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// ---- A document reused after a good load; a save on another file system than /tmp -----

TEST_F(XmlFileTest, AFailedLoadLeavesADocumentThatHeldAGoodOneEmpty)
{
    WriteFile(Path("good.xml"), "<a v=\"1\"><b /></a>");
    ASSERT_EQ(0, ::mkdir(Path("folder").c_str(), 0700));
    // The same document first loads a good file and then fails, once for a missing file and once
    // for a folder.
    for (const char* name : {"missing.xml", "folder"}) {
        SCOPED_TRACE(name);
        TiXmlDocument doc;
        ASSERT_EQ(XmlFileStatus::kLoaded, LoadXmlFile(Path("good.xml"), doc, TIXML_ENCODING_UTF8));
        ASSERT_NE(nullptr, doc.RootElement());
        EXPECT_NE(XmlFileStatus::kLoaded, LoadXmlFile(Path(name), doc, TIXML_ENCODING_UTF8));
        // The failed load clears the earlier tree, so stale content cannot pass for the new file.
        EXPECT_EQ(nullptr, doc.FirstChild());
        EXPECT_EQ("", Printed(doc));
        EXPECT_TRUE(doc.Error());
    }
}

// The new file is made beside the one it replaces: on a file system of its own, nothing is
// left in (or needed from) the shared temporary folder, and the rename cannot cross devices.
TEST_F(XmlFileTest, ASaveOnAnotherFileSystemThanTmpLeavesNothingInTmp)
{
    struct stat tmpStat
    {};
    struct stat shmStat
    {};
    ASSERT_EQ(0, ::stat("/tmp", &tmpStat));
    // The test only has meaning when /dev/shm is a separate, writable device; otherwise it is
    // skipped.
    if (::stat("/dev/shm", &shmStat) != 0 || shmStat.st_dev == tmpStat.st_dev ||
        ::access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "no writable file system apart from /tmp's";
    // mkdtemp replaces the XXXXXX in place, so folder holds the real name afterwards.
    char folder[] = "/dev/shm/xml_file_test.XXXXXX";
    ASSERT_NE(nullptr, ::mkdtemp(folder));
    const std::string path = std::string(folder) + "/f.xml";
    // /tmp is listed before the saves so that only entries which appear during them count against
    // the save.
    const QStringList tmpBefore =
        QDir(QStringLiteral("/tmp")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    TiXmlDocument doc;
    doc.Parse("<a v=\"1\" />");
    EXPECT_TRUE(VesperonBase::SaveXmlFile(path, doc));
    EXPECT_TRUE(VesperonBase::SaveXmlFile(path, doc));  // and replacing it there
    EXPECT_EQ("<a v=\"1\" />\n", ReadFile(path));
    const QStringList tmpAfter =
        QDir(QStringLiteral("/tmp")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // A new entry in /tmp starting with ".f.xml" would be a temporary file from one of these
    // saves.
    for (const QString& name : tmpAfter)
        EXPECT_FALSE(name.startsWith(QStringLiteral(".f.xml")) && !tmpBefore.contains(name))
            << name.toStdString();
    // After two saves, the folder holds only the target file: each temporary file was renamed over
    // it.
    EXPECT_EQ(
        (QStringList{"f.xml"}),
        QDir(QString::fromUtf8(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    ::unlink(path.c_str());
    ::rmdir(folder);
}

// Concatenates text the given number of times; zero or a negative count gives "".
std::string Repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Deep nesting is refused before the parser, which would descend once per level on the call
// stack: the deepest document that is read, one level more, and far more.
TEST_F(XmlFileTest, NestingDeeperThanTheBoundIsRefusedBeforeTheParser)
{
    // Ties the "256" in the expected messages and the shared list of depths to the bound.
    static_assert(VesperonBase::kMaxXmlDepth == 256, "the depths the tests try");
    for (const int depth : testutil::kXmlDepths) {
        SCOPED_TRACE(depth);
        // The bound itself is still readable; only deeper nesting is refused.
        const bool readable = depth <= VesperonBase::kMaxXmlDepth;
        const std::string text = testutil::Nested("a", depth, "x");
        TiXmlDocument doc;
        std::string error;
        EXPECT_EQ(readable, VesperonBase::ParseXmlText(text, doc, TIXML_ENCODING_UTF8, &error));
        EXPECT_EQ(readable ? "" : "nested deeper than 256 levels", error);
        // A refused parse still leaves the document in error, as a parser failure would.
        EXPECT_EQ(!readable, doc.Error());

        // The same text through the file loader must be refused as malformed, with the same
        // message and no tree.
        WriteFile(Path("deep.xml"), text);
        error.clear();
        EXPECT_EQ(readable ? XmlFileStatus::kLoaded : XmlFileStatus::kMalformed,
                  LoadXmlFile(Path("deep.xml"), doc, TIXML_ENCODING_UTF8, &error));
        EXPECT_EQ(readable ? "" : "nested deeper than 256 levels", error);
        EXPECT_EQ(readable, doc.FirstChild() != nullptr);
    }
}

// Levels are counted as the parser reads the markup: what it does not descend into opens
// none, and a start tag ends at its '>' outside quoted values.
TEST_F(XmlFileTest, NestingIsCountedAsTheParserReadsTheMarkup)
{
    // Comments, CDATA, declarations and instructions containing "<a>" open no level. Empty
    // elements and 10000 closed siblings never go deeper than two levels. Quoted "/>" and ">" must
    // not end a start tag, so 257 real levels are refused. The last case needs closed levels to be
    // given back.
    const struct
    {
        const char* name;
        std::string text;
        bool readable;
    } cases[] = {
        {"comments", "<r>" + Repeated("<!-- <a> -->", 1000) + "</r>", true},
        {"CDATA sections", "<r>" + Repeated("<![CDATA[<a>]]>", 1000) + "</r>", true},
        {"empty elements", "<r>" + Repeated("<a/><b x='1' />", 1000) + "</r>", true},
        {"siblings", "<r>" + Repeated("<a>t</a>", 10000) + "</r>", true},
        {"declaration, type and instructions",
         "<?xml version=\"1.0\"?><!DOCTYPE r><r>" + Repeated("<?p <a> ?>", 1000) + "</r>", true},
        {"'/>' and '>' quoted in values", Repeated("<a b=\"/>\" c='>'>", 257) + Repeated("</a>", 257), false},
        {"levels below the bound in turn", Repeated(testutil::Nested("a", 200), 50), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TiXmlDocument doc;
        // The parser's description is printed when a case fails.
        EXPECT_EQ(c.readable, VesperonBase::ParseXmlText(c.text, doc, TIXML_ENCODING_UTF8))
            << doc.ErrorDesc();
    }
}

// Around the bound, every level wrapped in markup the parser steps over in its own way: one
// level under the bound is read, one over is refused.
TEST_F(XmlFileTest, NestingAroundTheBoundCountsOnlyElements)
{
    // Each level adds exactly one element. A '>' inside a comment or CDATA, or a "/>" in quotes,
    // must not change the count, and names starting with byte 127 or higher must still count. So
    // 256 levels read and 257 are refused.
    const struct
    {
        const char* name;
        std::string open, close;  // one level
    } levels[] = {
        {"a comment holding '>' before each element", "<!-- > --><a>", "</a>"},
        {"a CDATA section holding '>' before each element", "<a><![CDATA[ > ]]>", "</a>"},
        {"'/>' in single quotes", "<a b='/>'>", "</a>"},
        {"'/>' in double quotes", "<a b=\"/>\">", "</a>"},
        {"a name starting with byte 127", "<\x7f>", "</\x7f>"},
        {"a name starting with a byte above 127", "<\xc3\xa9>", "</\xc3\xa9>"},
    };
    for (const auto& l : levels) {
        for (const int depth : {VesperonBase::kMaxXmlDepth, VesperonBase::kMaxXmlDepth + 1}) {
            SCOPED_TRACE(testing::Message() << l.name << ", " << depth << " levels");
            // For two levels of the quoted case this gives "<a b='/>'><a b='/>'></a></a>".
            const std::string text = Repeated(l.open, depth) + Repeated(l.close, depth);
            TiXmlDocument doc;
            std::string error;
            EXPECT_EQ(depth <= VesperonBase::kMaxXmlDepth,
                      VesperonBase::ParseXmlText(text, doc, TIXML_ENCODING_UTF8, &error))
                << error;
        }
    }
}

// A save that was killed before its rename leaves its temporary file; the next save removes
// those of its own name that no save holds, and nothing else.
TEST_F(XmlFileTest, SaveRemovesTheTemporaryFilesOfKilledSaves)
{
    TiXmlDocument doc;
    doc.Parse("<a />");
    // The listing below shows that only ".f.xml.AbC123" goes away. Kept are a seven- or
    // five-character suffix, another file's name, a name without the leading dot, a folder, a link
    // and a locked file.
    for (const char* name : {".f.xml.AbC123", ".f.xml.Held12", ".f.xml.short", ".g.xml.AbC123",
                             "f.xml.AbC123", ".f.xml.AbC1234"})
        WriteFile(Path(name), "");
    ASSERT_EQ(0, ::mkdir(Path(".f.xml.Dir123").c_str(), 0700));
    // The link points at a file that must survive, so the clean-up must not follow links.
    ASSERT_EQ(0, ::symlink(Path("f.xml.AbC123").c_str(), Path(".f.xml.Link12").c_str()));
    // A save still writing holds its file locked.
    const int held = ::open(Path(".f.xml.Held12").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(0, ::flock(held, LOCK_EX));

    ASSERT_TRUE(VesperonBase::SaveXmlFile(Path("f.xml"), doc));
    EXPECT_EQ(
        (QStringList{".f.xml.AbC1234", ".f.xml.Dir123", ".f.xml.Held12", ".f.xml.Link12", ".f.xml.short",
                     ".g.xml.AbC123", "f.xml", "f.xml.AbC123"}),
        QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name));

    // Once its writer is gone, the next save removes it too.
    ::close(held);
    ASSERT_TRUE(VesperonBase::SaveXmlFile(Path("f.xml"), doc));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Path(".f.xml.Held12"))));
    EXPECT_EQ("<a />\n", ReadFile(Path("f.xml")));
}

// A node that runs a probe while the save writes it: the save's temporary file exists then.
class ProbeComment : public TiXmlComment
{
public:
    // The comment text "probe" is what appears as "<!--probe-->" in the saved file.
    explicit ProbeComment(std::function<void()> probe) : TiXmlComment("probe"), m_probe(std::move(probe)) {}
    void Print(FILE* cfile, int depth) const override
    {
        // The probe runs first, while the save is writing its temporary file.
        m_probe();
        TiXmlComment::Print(cfile, depth);
    }

private:
    std::function<void()> m_probe;
};

// While a save writes, its temporary file is locked: no one else takes the lock, and another
// save of the same file, whose clean-up runs meanwhile, leaves it in place.
TEST_F(XmlFileTest, ASaveHoldsItsTemporaryFileLockedWhileItWrites)
{
    // temps counts the temporary files seen during the save; lockable counts those another
    // descriptor could lock.
    int temps = 0, lockable = 0;
    bool innerSaved = false;
    TiXmlDocument doc;
    doc.Parse("<a />");
    // LinkEndChild gives the document ownership of the new node, so it is freed with the document.
    doc.LinkEndChild(new ProbeComment([&] {
        for (const QString& name : QDir(m_dir.path()).entryList({".f.xml.*"}, QDir::Files | QDir::Hidden)) {
            ++temps;
            // A separate open gets its own lock, so it conflicts with the save's lock; LOCK_NB
            // makes the attempt fail instead of waiting.
            const int fd = ::open(Path(name.toUtf8().constData()).c_str(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
                ++lockable;
            if (fd >= 0)
                ::close(fd);
        }
        TiXmlDocument inner;
        inner.Parse("<inner />");
        // A second save of the same file runs inside the first. It must succeed, and its clean-up
        // must leave the first save's locked file alone.
        innerSaved = VesperonBase::SaveXmlFile(Path("f.xml"), inner);
    }));
    ASSERT_TRUE(VesperonBase::SaveXmlFile(Path("f.xml"), doc));
    // The count runs before the inner save starts, so exactly one temporary file exists then.
    EXPECT_EQ(1, temps);
    EXPECT_EQ(0, lockable);
    EXPECT_TRUE(innerSaved);
    // The outer save renames last, so its content replaces the inner "<inner />".
    EXPECT_EQ("<a />\n<!--probe-->\n", ReadFile(Path("f.xml")));
    // Neither save leaves a temporary file behind.
    EXPECT_EQ(QStringList{"f.xml"}, QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden));
}

TEST_F(XmlFileTest, FailedSaveGivesTheSystemsReason)
{
    TiXmlDocument doc;
    doc.Parse("<a />");
    WriteFile(Path("plain"), "x");
    std::string error;
    // The same error string is reused; each failed save overwrites it with the system's text.
    EXPECT_FALSE(VesperonBase::SaveXmlFile(Path("plain") + "/f.xml", doc, &error));
    EXPECT_EQ("Not a directory", error);
    // A folder in place of the target makes the save fail with the system's text for a directory.
    ASSERT_EQ(0, ::mkdir(Path("f.xml").c_str(), 0700));
    EXPECT_FALSE(VesperonBase::SaveXmlFile(Path("f.xml"), doc, &error));
    EXPECT_EQ("Is a directory", error);
}

}  // namespace

namespace {

// The text of the first element named name, in document order; "(none)" without text.
std::string FirstText(const TiXmlDocument& doc, const char* name)
{
    // Walks depth-first with an explicit stack, pushing the next sibling before the first child so
    // the child is popped first, which gives document order. Null entries are skipped. For
    // <r><a/><b/></r>, the pops are r, a, null, b.
    std::vector<const TiXmlElement*> stack{doc.RootElement()};
    while (!stack.empty()) {
        const TiXmlElement* e = stack.back();
        stack.pop_back();
        if (!e)
            continue;
        if (e->ValueStr() == name)
            return e->GetText() ? e->GetText() : "(none)";
        stack.push_back(e->NextSiblingElement());
        stack.push_back(e->FirstChildElement());
    }
    // "(missing)" means no element has that name, which is distinct from "(none)" for an element
    // without text.
    return "(missing)";
}

}  // namespace

// Texts read as written keep every space, tab and line break, also in an element that holds
// nothing else; the other readers still condense, whatever the switch was before.
TEST(XmlTextAsWritten, KeepsWhiteSpaceForThatParseOnly)
{
    // The text has a trailing space under xml:space, a single space, a CRLF, mixed spaces with a
    // line break and a tab, an empty element, spaces after a comment, and tabs around a child.
    const std::string text = "<r><a xml:space=\"preserve\">NVR </a><b> </b><c>\r\n</c><d>  one\n\ttwo  </d>"
                             "<e/><f><!-- x --><g>  </g></f><h>\t<i>x</i>\t</h></r>";
    for (const bool condensedBefore : {true, false}) {
        // The global condense switch is set both ways before each parse, to show the result does
        // not depend on it.
        TiXmlBase::SetCondenseWhiteSpace(condensedBefore);
        TiXmlDocument doc;
        ASSERT_TRUE(VesperonBase::ParseXmlTextAsWritten(text, doc, TIXML_ENCODING_UTF8));
        // ParseXmlTextAsWritten puts the global switch back to what it was before the call.
        EXPECT_EQ(TiXmlBase::IsWhiteSpaceCondensed(), condensedBefore);
        const struct
        {
            const char* name;
            const char* text;
        } cases[] = {{"a", "NVR "},   {"b", " "},  {"c", "\n"}, {"d", "  one\n\ttwo  "},
                     {"e", "(none)"}, {"g", "  "}, {"i", "x"}};
        for (const auto& c : cases)
            EXPECT_EQ(FirstText(doc, c.name), c.text) << c.name << " condensed before: " << condensedBefore;
    }
    // The switch is set back on, and the ordinary parser then trims "NVR " to "NVR" and condenses
    // d to "one two".
    TiXmlBase::SetCondenseWhiteSpace(true);
    TiXmlDocument condensed;
    ASSERT_TRUE(VesperonBase::ParseXmlText(text, condensed, TIXML_ENCODING_UTF8));
    EXPECT_EQ(FirstText(condensed, "a"), "NVR");
    EXPECT_EQ(FirstText(condensed, "d"), "one two");
}
