/*
 * Provides the skin helpers: rectangle and colour parsing from skin texts, the skin folder and
 * style sheet paths, bounded file reading, picture and animation loading, and wide, UTF-8 and
 * QString conversion. ReadWholeFile is the single reader behind pictures, animations and the style
 * sheet. It sends resources through ReadResource and disk files through the bounded regular-file
 * reader, staying silent only for missing files. The two path strings live in one function-local
 * static, so they exist on first use.
 */
#include "skin/SFSkinString.h"

#include "base/compat/sf_winapi.h"
#include "base/sf_paths.h"
#include "base/xml_file.h"
#include "skin/SFSkinPictureCache.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// Keeps the skin files' size limit equal to the one used for the data files.
static_assert(kMaxFrameworkFileSize == VesperonBase::kMaxXmlFileSize, "the data files' bound");

// The object name of the buffers SetMovieFile gives a movie, so that it replaces only its own.
const char kMovieBufferName[] = "SFMovieFile";

// The name ends in ".png", in any case.
bool HasPngSuffix(const QString& filePath)
{
    // Requires at least one character before ".png": "a.PNG" matches, ".png" alone does not.
    const qsizetype n = filePath.size();
    return n > 4 && filePath.at(n - 4) == QLatin1Char('.') &&
           QStringView(filePath).right(3).compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
}

// A resource (":/..."), read as ReadRegularFile reads a file on disk. Resources live in the
// program's memory, so only the type and the size are checked.
VesperonBase::XmlFileStatus ReadResource(const QString& path, QByteArray& bytes, std::string& reason)
{
    const std::string tooLarge = "larger than " + std::to_string(kMaxFrameworkFileSize) + " bytes";
    const QFileInfo info(path);
    if (!info.exists())
        return VesperonBase::XmlFileStatus::kMissing;
    if (!info.isFile()) {
        reason = "not a regular file";
        return VesperonBase::XmlFileStatus::kNotRegularFile;
    }
    // The size is checked before opening, and the read below asks for one byte more than the
    // bound, so a resource larger than its reported size is still refused.
    if (info.size() < 0 || static_cast<unsigned long long>(info.size()) > kMaxFrameworkFileSize) {
        reason = tooLarge;
        return VesperonBase::XmlFileStatus::kUnreadable;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString().toStdString();
        return VesperonBase::XmlFileStatus::kUnreadable;
    }
    bytes = file.read(static_cast<qint64>(kMaxFrameworkFileSize) + 1);
    if (static_cast<unsigned long long>(bytes.size()) > kMaxFrameworkFileSize) {
        bytes.clear();
        reason = tooLarge;
        return VesperonBase::XmlFileStatus::kUnreadable;
    }
    return VesperonBase::XmlFileStatus::kLoaded;
}

struct SkinStrings
{
    QString skinPath;
    QString styleSheetPath;
};

SkinStrings& skinStrings()
{
    static SkinStrings strings;
    return strings;
}

struct FourInts
{
    int x = 0, y = 0, w = 0, h = 0;
};

// Fields after the first mismatch keep 0, so "5,6" gives x 5, y 6, w 0 and h 0. An empty text
// gives all zeros.
FourInts scanFour(const std::wstring& text)
{
    FourInts v;
    if (!text.empty())
        std::swscanf(text.c_str(), L"%d,%d,%d,%d", &v.x, &v.y, &v.w, &v.h);
    return v;
}

FourInts scanFour(const std::string& text)
{
    FourInts v;
    if (!text.empty())
        std::sscanf(text.c_str(), "%d,%d,%d,%d", &v.x, &v.y, &v.w, &v.h);
    return v;
}

// Inclusive corners: exactly w x h pixels.
QRect inclusiveRect(const FourInts& v)
{
    QRect r;
    // Example: "10,20,30,40" gives corners (10,20) and (39,59), exactly 30 by 40 pixels. A width
    // of 0 gives right = x - 1, an empty rectangle.
    r.setCoords(v.x, v.y, sfwin::WrapAdd(sfwin::WrapAdd(v.x, v.w), -1),
                sfwin::WrapAdd(sfwin::WrapAdd(v.y, v.h), -1));
    return r;
}

// Corners one past the area.
QRect exclusiveRect(const FourInts& v)
{
    QRect r;
    // Example: "10,20,30,40" gives corners (10,20) and (40,60), which QRect counts as 31 by 41
    // pixels.
    r.setCoords(v.x, v.y, sfwin::WrapAdd(v.x, v.w), sfwin::WrapAdd(v.y, v.h));
    return r;
}

template <typename Char>
int hexDigit(Char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<int>(c - 'a') + 10;
    if (c >= 'A' && c <= 'F')
        return static_cast<int>(c - 'A') + 10;
    return -1;
}

// One "RR" pair read as a hexadecimal number: the leading hexadecimal digits count,
// a pair that does not start with one gives 0.
template <typename Char>
int hexPair(Char first, Char second)
{
    const int high = hexDigit(first);
    if (high < 0)
        return 0;
    const int low = hexDigit(second);
    // Example: 'A','G' gives 10 because only the leading digit counts, while 'G','A' gives 0.
    return low < 0 ? high : high * 16 + low;
}

template <typename String>
QColor hexColor(const String& text)
{
    // Only exactly six characters are read, so a leading '#' ("#FF8000") makes the text fall back
    // to opaque black. "FF8000" gives (255,128,0).
    if (text.size() != 6)
        return QColor(0, 0, 0, 255);
    return QColor(hexPair(text[0], text[1]), hexPair(text[2], text[3]), hexPair(text[4], text[5]), 255);
}

}  // namespace

QRect StringToRect(const std::wstring& text) { return inclusiveRect(scanFour(text)); }

QRect StringToRectA(const std::string& text) { return inclusiveRect(scanFour(text)); }

QRect StringToQRect(const std::wstring& text) { return exclusiveRect(scanFour(text)); }

QRect StringToQRectA(const std::string& text) { return exclusiveRect(scanFour(text)); }

QRect* CopyQRect(QRect* dst, const QRect* src)
{
    // When either pointer is null, dst is left unchanged and is still returned.
    if (dst && src) {
        int x1, y1, x2, y2;
        src->getCoords(&x1, &y1, &x2, &y2);
        dst->setCoords(x1, y1, x2, y2);
    }
    return dst;
}

QRect* DuplicateQRect(QRect* dst, const QRect* src) { return CopyQRect(dst, src); }

std::pair<int, int> ParseIntPairQ(const QString& text)
{
    if (text.isEmpty())
        return {0, 0};
    const QStringList parts = text.trimmed().split(QLatin1Char(','), Qt::KeepEmptyParts);
    // Anything other than exactly two parts gives {0,0}, so "1,2,3" does too. A part that does not
    // convert counts as 0, so "7,x" gives {7,0}.
    if (parts.size() != 2)
        return {0, 0};
    return {parts[0].toInt(nullptr, 10), parts[1].toInt(nullptr, 10)};
}

std::pair<int, int> ParseIntPairW(const std::wstring& text) { return ParseIntPairQ(WideToQString(text)); }

std::pair<int, int> ParseIntPairA(const std::string& text)
{
    return ParseIntPairQ(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

QColor HexStringToQColor(const std::wstring& text) { return hexColor(text); }

QColor HexStringToQColorA(const std::string& text) { return hexColor(text); }

// The colour word is read as 0x00BBGGRR: red in the low byte, blue in the third.
int ColorRefRed(DWORD color) { return static_cast<int>(color & 0xFFu); }

int ColorRefGreen(DWORD color) { return static_cast<int>((color >> 8) & 0xFFu); }

int ColorRefBlue(DWORD color) { return static_cast<int>((color >> 16) & 0xFFu); }

QColor ColorRefToQColor(DWORD color)
{
    return QColor(ColorRefRed(color), ColorRefGreen(color), ColorRefBlue(color), 255);
}

void SetSkinPath(const std::wstring& path) { skinStrings().skinPath = WideToQString(path); }

QString GetSkinPath() { return skinStrings().skinPath; }

QString SkinFilePath(const QString& name)
{
    QString file = name;
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The name is appended with no separator, so the skin path must end in '/'. For example, "/s/"
    // plus "img\a.png" gives "/s/img/a.png".
    return skinStrings().skinPath + file;
}

QString SkinFilePath(const std::wstring& name) { return SkinFilePath(WideToQString(name)); }

QString SkinFilePath(const wchar_t* name) { return SkinFilePath(WideToQString(name)); }

QPixmap LoadSkinPicture(const QString& filePath) { return CSFSkinPictureCache::Instance().Load(filePath); }

bool ReadWholeFile(const QString& path, const char* what, QByteArray& bytes)
{
    // Cleared first, so on any failure the caller gets empty bytes.
    bytes.clear();
    std::string reason;
    VesperonBase::XmlFileStatus status;
    // A path the toolkit reads as a resource (it opens every name starting with ":" so).
    if (path.startsWith(QLatin1Char(':'))) {
        status = ReadResource(path, bytes, reason);
    } else {
        std::string data;
        status = VesperonBase::ReadRegularFile(QFile::encodeName(path).toStdString(), data,
                                               kMaxFrameworkFileSize, &reason);
        if (status == VesperonBase::XmlFileStatus::kLoaded)
            bytes = QByteArray::fromStdString(data);
    }
    if (status == VesperonBase::XmlFileStatus::kLoaded)
        return true;
    // A missing file fails silently; every other failure writes one line to standard error with
    // its reason.
    if (status != VesperonBase::XmlFileStatus::kMissing)
        std::fprintf(stderr, "Tessaly: %s \"%s\" not loaded: %s\n", what, QFile::encodeName(path).constData(),
                     reason.c_str());
    return false;
}

QPixmap LoadPictureFile(const QString& filePath, const char* what)
{
    QByteArray data;
    if (!ReadWholeFile(filePath, what, data))
        return QPixmap();
    return DecodePictureFile(filePath, data);
}

QPixmap DecodePictureFile(const QString& filePath, const QByteArray& data)
{
    // Skin pictures are PNG files: read one straight with the built-in reader, so that no
    // image plugin is loaded only to be asked whether it knows the file.
    if (HasPngSuffix(filePath)) {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader png(&buffer, "png");
        png.setAutoDetectImageFormat(false);
        const QImage image = png.read();
        // A failed PNG read falls through to detection by content below.
        if (!image.isNull())
            return QPixmap::fromImage(image);
    }
    // Anything else, and a PNG name over other content, is decoded by its content.
    QPixmap picture;
    if (!picture.loadFromData(data))
        return QPixmap();
    return picture;
}

void SetMovieFile(QMovie& movie, const QString& filePath)
{
    QByteArray data;
    // The result is not checked: a failed read leaves the buffer empty, and the movie then has
    // nothing to decode.
    ReadWholeFile(filePath, "animation", data);
    auto* buffer = new QBuffer(&movie);
    buffer->setObjectName(QLatin1String(kMovieBufferName));
    buffer->setData(data);
    buffer->open(QIODevice::ReadOnly);
    // The new device is set before the old one is deleted, so the movie never holds a freed
    // device. Only a buffer this function made for the same movie is deleted.
    QIODevice* previous = movie.device();
    movie.setDevice(buffer);
    if (previous && previous->parent() == &movie && previous->objectName() == QLatin1String(kMovieBufferName))
        delete previous;
}

std::wstring GetAppDirPath() { return SF_SOFT_BASE::SFBaseGetAppDirPath(); }

void GetScreenRect(QRect* out)
{
    if (!out)
        return;
    // The rectangle stays all zeros when there is no GUI application or no primary screen.
    out->setCoords(0, 0, 0, 0);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        *out = screen->geometry();
}

void LoadStyleSheet(const std::wstring& path)
{
    // The path is stored even when no QApplication exists or the file cannot be read, so
    // GetStyleSheetPath still returns it.
    skinStrings().styleSheetPath = WideToQString(path);
    QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    QByteArray bytes;
    if (!ReadWholeFile(skinStrings().styleSheetPath, "style sheet", bytes))
        return;
    // Line ends as the text-mode read gave them: every '\r' dropped.
    bytes.replace("\r", "");
    app->setStyleSheet(QString::fromUtf8(bytes));
}

QString GetStyleSheetPath() { return skinStrings().styleSheetPath; }

QString Utf8ToQString(const char* utf8)
{
    if (!utf8)
        return QString();
    return QString::fromUtf8(utf8);
}

bool Utf8ToLocal8Bit(const char* utf8, char* out, std::size_t size)
{
    return SF_SOFT_BASE::SFBaseUtf8ToLocal8Bit(utf8, out, size);
}

QString WideToQString(const wchar_t* text)
{
    // A null pointer gives an empty QString.
    if (!text)
        return QString();
    const std::string utf8 = sfwin::WideToUtf8(text, std::wcslen(text));
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString WideToQString(const std::wstring& text)
{
    const std::string utf8 = sfwin::WideToUtf8(text.data(), text.size());
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::wstring QStringToWide(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return sfwin::Utf8ToWide(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}
