// The workbook is read in one go: the zip container with libarchive, its XML parts with
// TinyXML, their texts as written. Element and attribute names are compared without their
// namespace prefix, since writers differ in the prefixes they use.
#include "app/XlsxWorkbook.h"

#include "base/compat/sf_winapi.h"
#include "base/sf_date_time.h"
#include "base/xml_file.h"

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>
#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>

namespace {

// Limits of what is read from the container: each part at most as large as the program's
// other data files, all of them together four times that, and a bounded number of parts.
constexpr std::size_t kMaxPartSize = VesperonBase::kMaxXmlFileSize;
constexpr std::size_t kMaxTotalSize = 4 * kMaxPartSize;
constexpr int kMaxParts = 4096;

struct ArchiveFree
{
    void operator()(struct archive* a) const { archive_read_free(a); }
};
using ArchivePtr = std::unique_ptr<struct archive, ArchiveFree>;

// Part names compare without case (the container's rule) and without a leading '/'.
std::string PartKey(std::string name)
{
    if (!name.empty() && name[0] == '/')
        name.erase(0, 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

bool EndsWith(const std::string& s, const char* end)
{
    const std::size_t n = std::strlen(end);
    return s.size() >= n && s.compare(s.size() - n, n, end) == 0;
}

// The XML parts of the container by key; false when the container does not read or is too
// large.
bool ReadParts(struct archive* a, std::map<std::string, std::string>& parts)
{
    std::size_t total = 0;
    int count = 0;
    struct archive_entry* entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(a, &entry);
        if (r == ARCHIVE_EOF)
            return true;
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN)
            return false;
        if (++count > kMaxParts)
            return false;
        const char* name = archive_entry_pathname(entry);
        if (!name || archive_entry_filetype(entry) != AE_IFREG)
            continue;
        const std::string key = PartKey(name);
        if (!(EndsWith(key, ".xml") || EndsWith(key, ".rels")) || parts.count(key))
            continue;
        std::string data;
        char buf[16384];
        for (;;) {
            const la_ssize_t n = archive_read_data(a, buf, sizeof buf);
            if (n < 0)
                return false;
            if (n == 0)
                break;
            total += static_cast<std::size_t>(n);
            if (data.size() + static_cast<std::size_t>(n) > kMaxPartSize || total > kMaxTotalSize)
                return false;
            data.append(buf, static_cast<std::size_t>(n));
        }
        parts.emplace(key, std::move(data));
    }
}

const char* LocalName(const char* name)
{
    if (!name)
        return "";
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

bool IsNamed(const TiXmlElement* e, const char* local)
{
    return std::strcmp(LocalName(e->Value()), local) == 0;
}

const TiXmlElement* Child(const TiXmlElement* parent, const char* local)
{
    for (const TiXmlElement* e = parent ? parent->FirstChildElement() : nullptr; e;
         e = e->NextSiblingElement())
        if (IsNamed(e, local))
            return e;
    return nullptr;
}

// The attribute of that local name; with prefixed set, only one written with a prefix
// (the relationship id "r:id" beside a plain "id").
const char* Attribute(const TiXmlElement* e, const char* local, bool prefixed = false)
{
    for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
        const char* name = a->Name();
        if (std::strcmp(LocalName(name), local) == 0 && (!prefixed || std::strchr(name, ':')))
            return a->Value();
    }
    return nullptr;
}

// The element's text as written.
std::string ElementText(const TiXmlElement* e)
{
    const char* t = e ? e->GetText() : nullptr;
    return t ? std::string(t) : std::string();
}

// The text without the XML white space at either end, for values that are no texts.
std::string Trimmed(const std::string& text)
{
    const char* space = " \t\n\r";
    const std::size_t first = text.find_first_not_of(space);
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(space) - first + 1);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The UTF-16 unit of an escape "_xHHHH_" at text[at]; -1 when there is none.
int EscapedUnit(const std::string& text, std::size_t at)
{
    if (at + 7 > text.size() || text[at] != '_' || text[at + 1] != 'x' || text[at + 6] != '_')
        return -1;
    int unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        const int d = HexDigit(text[i]);
        if (d < 0)
            return -1;
        unit = unit * 16 + d;
    }
    return unit;
}

// A text with the format's escapes decoded: "_xHHHH_" (hexadecimal, either case) is that
// UTF-16 unit, so "_x000A_" a line break and "_x005F_" the '_' that keeps a written
// "_x0020_" as it is; two escapes of a surrogate pair are one character. A lone surrogate
// reads as U+FFFD; "_x0000_", which no cell can hold, stays as written.
std::string DecodeEscapes(const std::string& text)
{
    if (text.find("_x") == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const int unit = EscapedUnit(text, i);
        if (unit <= 0) {
            out += text[i++];
            continue;
        }
        i += 7;
        std::uint32_t cp = static_cast<std::uint32_t>(unit);
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            const int low = EscapedUnit(text, i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + static_cast<std::uint32_t>(low - 0xDC00);
                i += 7;
            } else {
                cp = 0xFFFD;
            }
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        const wchar_t unitText[] = {static_cast<wchar_t>(cp), L'\0'};
        out += sfwin::WideToUtf8(unitText, 1);
    }
    return out;
}

// The text of a string item: all its text runs in document order, each as written and
// decoded, without the phonetic runs. Walked with a stack of its own, so no nesting can
// exhaust the call stack.
void AppendRuns(const TiXmlElement* e, std::string& out)
{
    std::vector<const TiXmlElement*> next{e->FirstChildElement()};  // per level: the next sibling
    while (!next.empty()) {
        const TiXmlElement* c = next.back();
        if (!c) {
            next.pop_back();
            continue;
        }
        next.back() = c->NextSiblingElement();
        if (IsNamed(c, "t"))
            out += DecodeEscapes(ElementText(c));
        else if (!IsNamed(c, "rPh"))
            next.push_back(c->FirstChildElement());
    }
}

bool Parse(const std::map<std::string, std::string>& parts, const std::string& key, TiXmlDocument& doc)
{
    const auto it = parts.find(key);
    return it != parts.end() && VesperonBase::ParseXmlTextAsWritten(it->second, doc, TIXML_ENCODING_UTF8) &&
           doc.RootElement() != nullptr;
}

// A relationship target relative to the folder of the part that names it, "." and ".."
// resolved; an absolute target ("/xl/...") is taken from the root.
std::string ResolveTarget(const std::string& folder, const std::string& target)
{
    std::string joined = !target.empty() && target[0] == '/' ? target.substr(1) : folder + target;
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= joined.size()) {
        std::size_t end = joined.find('/', start);
        if (end == std::string::npos)
            end = joined.size();
        const std::string seg = joined.substr(start, end - start);
        if (seg == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!seg.empty() && seg != ".") {
            segments.push_back(seg);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& seg : segments)
        out += (out.empty() ? "" : "/") + seg;
    return PartKey(out);
}

bool ParseInt(const std::string& text, int& value)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last;
}

std::uint64_t CellKey(int row, int column)
{
    return (static_cast<std::uint64_t>(row) << 32) | static_cast<std::uint32_t>(column);
}

// ---- Dates ------------------------------------------------------------------------------

constexpr double kMsPerDay = 86400000.0;
// 10000-01-01 as the automation interface counts days (from 1899-12-30): the first day no
// date reaches.
constexpr double kDateEnd = 2958466.0;
// 1904-01-01 as the automation interface counts days.
constexpr double kDate1904 = 1462.0;

// Days from 1899-12-30 rounded to whole milliseconds; false outside the dates a cell shows.
bool ToDateValue(double days, double& value)
{
    if (!(days >= 0.0 && days < kDateEnd))
        return false;
    const double rounded = std::round(days * kMsPerDay) / kMsPerDay;
    if (rounded >= kDateEnd)
        return false;
    value = rounded;
    return true;
}

// A date cell's value from the sheet's serial number: days from 1900-01-01 as day 1, the
// day 1900-02-29 that the 1900 system counts (serial 60) but no calendar has reading as no
// date; or, in the 1904 system, days from 1904-01-01 as day 0. False outside the dates
// from 1899-12-30 (0) to 9999-12-31.
bool SerialToDate(double serial, bool date1904, double& value)
{
    if (date1904)
        return ToDateValue(serial + kDate1904, value);
    if (serial >= 1.0 && serial < 60.0)
        return ToDateValue(serial + 1.0, value);
    if (serial >= 60.0 && serial < 61.0)
        return false;
    return ToDateValue(serial, value);
}

// The digits of text[at, at + n) as a number; false unless they are all digits.
bool Digits(const std::string& text, std::size_t at, std::size_t n, int& value)
{
    if (at + n > text.size())
        return false;
    value = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// A time "hh:mm[:ss[.fff...]]" from text[at] to its end or to a zone ("Z", "+hh:mm",
// "-hh:mm", taken as written: the time is the wall clock shown), as a fraction of a day.
bool ParseIsoTime(const std::string& text, std::size_t at, double& fraction)
{
    int h = 0, m = 0, sec = 0;
    if (!Digits(text, at, 2, h) || at + 2 >= text.size() || text[at + 2] != ':' ||
        !Digits(text, at + 3, 2, m))
        return false;
    std::size_t i = at + 5;
    double ms = 0;
    if (i < text.size() && text[i] == ':') {
        if (!Digits(text, i + 1, 2, sec))
            return false;
        i += 3;
        if (i < text.size() && text[i] == '.') {
            double scale = 100;
            std::size_t digits = 0;
            for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits) {
                ms += (text[i] - '0') * scale;
                scale /= 10;
            }
            if (digits == 0)
                return false;
        }
    }
    int zh = 0, zm = 0;
    const bool zone = i == text.size() || (text[i] == 'Z' && i + 1 == text.size()) ||
                      ((text[i] == '+' || text[i] == '-') && i + 6 == text.size() &&
                       Digits(text, i + 1, 2, zh) && text[i + 3] == ':' && Digits(text, i + 4, 2, zm));
    if (!zone || h > 24 || m > 59 || sec > 59 || (h == 24 && (m || sec || ms > 0)))
        return false;
    fraction = ((h * 60.0 + m) * 60.0 + sec + ms / 1000.0) / 86400.0;
    return true;
}

// A date cell ("d"): its ISO 8601 text "yyyy-mm-dd", with "Thh:mm[:ss[.fff]]" and a zone
// or without, or a time alone, as days since 1899-12-30; false for any other text.
bool ParseIsoDate(const std::string& written, double& value)
{
    const std::string text = Trimmed(written);
    double fraction = 0;
    if (ParseIsoTime(text, 0, fraction))
        return ToDateValue(fraction, value);
    int y = 0, m = 0, d = 0;
    if (!Digits(text, 0, 4, y) || text.size() < 10 || text[4] != '-' || !Digits(text, 5, 2, m) ||
        text[7] != '-' || !Digits(text, 8, 2, d) || m < 1 || m > 12 || d < 1)
        return false;
    static const int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kMonthDays[m - 1] || (m == 2 && d == 29 && !leap))
        return false;
    if (text.size() > 10 && (text[10] != 'T' || !ParseIsoTime(text, 11, fraction)))
        return false;
    const long long days =
        SF_SOFT_BASE::SFDaysFromCivil(y, m, d) - SF_SOFT_BASE::SFDaysFromCivil(1899, 12, 30);
    return ToDateValue(static_cast<double>(days) + fraction, value);
}

// Whether a format code shows a date or time: it holds a day, month, year, hour or second
// code (d, m, y, h, s in either case) outside quoted text, escaped characters ("\x", the
// space "_x" and the fill "*x") and brackets, except the elapsed-time brackets [h], [m] and
// [s] (of any length), which count. Colours, conditions and locales in brackets do not.
bool IsDateFormatCode(const std::string& code)
{
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"') {
            const std::size_t close = code.find('"', i + 1);
            if (close == std::string::npos)
                return false;
            i = close;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else if (c == '[') {
            const std::size_t close = code.find(']', i + 1);
            if (close == std::string::npos)
                return false;
            const std::string inside = code.substr(i + 1, close - i - 1);
            const char first =
                static_cast<char>(std::tolower(static_cast<unsigned char>(inside.empty() ? ' ' : inside[0])));
            if ((first == 'h' || first == 'm' || first == 's') &&
                std::all_of(inside.begin(), inside.end(),
                            [first](char k) { return std::tolower(static_cast<unsigned char>(k)) == first; }))
                return true;
            i = close;
        } else if (std::strchr("dDmMyYhHsS", c)) {
            return true;
        }
    }
    return false;
}

// The built-in formats that show dates and times: 14-22 and 45-47 in every locale, and
// 27-36 and 50-58, which only the East Asian locales define, all of them as dates.
bool IsBuiltInDateFormat(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

// Per cell format (the index a cell's "s" names), whether it shows a date or time: its
// number format, the workbook's own by id where it defines one, a built-in one otherwise.
// Without the styles part, or when it does not parse, no cell is a date.
std::vector<bool> ReadDateStyles(const std::map<std::string, std::string>& parts, const std::string& key)
{
    std::vector<bool> dates;
    TiXmlDocument styles;
    if (!Parse(parts, key, styles))
        return dates;
    std::map<int, bool> custom;
    for (const TiXmlElement* f = Child(Child(styles.RootElement(), "numFmts"), "numFmt"); f;
         f = f->NextSiblingElement()) {
        const char* id = Attribute(f, "numFmtId");
        const char* code = Attribute(f, "formatCode");
        int n = 0;
        if (IsNamed(f, "numFmt") && id && code && ParseInt(id, n))
            custom[n] = IsDateFormatCode(code);
    }
    for (const TiXmlElement* xf = Child(Child(styles.RootElement(), "cellXfs"), "xf"); xf;
         xf = xf->NextSiblingElement()) {
        if (!IsNamed(xf, "xf"))
            continue;
        const char* id = Attribute(xf, "numFmtId");
        int n = 0;
        bool date = false;
        if (id && ParseInt(id, n)) {
            const auto it = custom.find(n);
            date = it != custom.end() ? it->second : IsBuiltInDateFormat(n);
        }
        dates.push_back(date);
    }
    return dates;
}

// ---- Cells ------------------------------------------------------------------------------

// What the cells need from the rest of the workbook.
struct CellContext
{
    std::vector<std::string> shared;  // the shared strings
    std::vector<bool> dateStyles;     // per cell format: a date format
    bool date1904 = false;            // the 1904 date system
};

bool ParseNumber(const std::string& text, double& number)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, number);
    return ec == std::errc() && end == last && !text.empty() && std::isfinite(number);
}

// A cell's value by its type: "s" shared string, "inlineStr", "str" formula text, "b",
// "e" error text, "d" date, "n" or none a number (a date in a date format); any other type
// reads as its text. Texts come as written and decoded; other values without white space
// around them.
CXlsxWorkbook::Value ReadCell(const TiXmlElement* c, const CellContext& context)
{
    using Type = CXlsxWorkbook::ValueType;
    CXlsxWorkbook::Value value;
    const char* typeAttr = Attribute(c, "t");
    const std::string type = typeAttr ? typeAttr : "n";
    if (type == "inlineStr") {
        if (const TiXmlElement* is = Child(c, "is")) {
            value.type = Type::Text;
            AppendRuns(is, value.text);
        }
        return value;
    }
    const TiXmlElement* v = Child(c, "v");
    if (!v)
        return value;
    const std::string written = ElementText(v);
    const std::string text = Trimmed(written);
    if (type == "s") {
        int index = -1;
        if (ParseInt(text, index) && index >= 0 && static_cast<std::size_t>(index) < context.shared.size()) {
            value.type = Type::Text;
            value.text = context.shared[static_cast<std::size_t>(index)];
        }
    } else if (type == "n") {
        if (ParseNumber(text, value.number)) {
            value.type = Type::Number;
            int style = 0;
            const char* s = Attribute(c, "s");
            if ((!s || ParseInt(s, style)) && style >= 0 &&
                static_cast<std::size_t>(style) < context.dateStyles.size() &&
                context.dateStyles[static_cast<std::size_t>(style)] &&
                SerialToDate(value.number, context.date1904, value.number))
                value.type = Type::Date;
        }
    } else if (type == "d") {
        if (ParseIsoDate(written, value.number)) {
            value.type = Type::Date;
        } else {
            value.type = Type::Text;
            value.text = DecodeEscapes(written);
        }
    } else if (type == "b" && (text == "0" || text == "1")) {
        value.type = Type::Boolean;
        value.boolean = text == "1";
    } else if (type == "e") {
        value.type = Type::Error;
        value.text = text;
    } else {
        value.type = Type::Text;
        value.text = DecodeEscapes(written);
    }
    return value;
}

// Relationship id -> part, the ids of the worksheets among them (the relationship type's
// last segment is "worksheet" in every namespace the format has had) and the styles part
// (left as it is when none is named). A workbook without its relationships part has none.
void ReadRelationships(const std::map<std::string, std::string>& parts,
                       std::map<std::string, std::string>& targets, std::set<std::string>& worksheetIds,
                       std::string& styles)
{
    TiXmlDocument rels;
    if (!Parse(parts, "xl/_rels/workbook.xml.rels", rels))
        return;
    for (const TiXmlElement* r = rels.RootElement()->FirstChildElement(); r; r = r->NextSiblingElement()) {
        const char* id = Attribute(r, "Id");
        const char* target = Attribute(r, "Target");
        const char* type = Attribute(r, "Type");
        if (!IsNamed(r, "Relationship") || !id || !target)
            continue;
        targets.emplace(id, ResolveTarget("xl/", target));
        if (type && EndsWith(type, "/worksheet"))
            worksheetIds.insert(id);
        if (type && EndsWith(type, "/styles"))
            styles = ResolveTarget("xl/", target);
    }
}

// The shared strings in order; none without their part, false when the part does not parse.
bool ReadSharedStrings(const std::map<std::string, std::string>& parts, std::vector<std::string>& shared)
{
    if (!parts.count("xl/sharedstrings.xml"))
        return true;
    TiXmlDocument strings;
    if (!Parse(parts, "xl/sharedstrings.xml", strings))
        return false;
    for (const TiXmlElement* si = strings.RootElement()->FirstChildElement(); si;
         si = si->NextSiblingElement()) {
        if (!IsNamed(si, "si"))
            continue;
        std::string text;
        AppendRuns(si, text);
        shared.push_back(std::move(text));
    }
    return true;
}

// The formula cells of a sheet that decide whether its results can be trusted: the first
// formula and the first formula without a saved value, as written (row 0: none).
struct Formulas
{
    int firstRow = 0;
    int firstColumn = 0;
    int unsavedRow = 0;
    int unsavedColumn = 0;
};

// The cells of a worksheet part (root: its root element) and the range they cover; used is
// left as it is when the sheet has no cell within the limits.
void ReadSheetData(const TiXmlElement* root, const CellContext& context, CXlsxWorkbook::Range& used,
                   std::map<std::uint64_t, CXlsxWorkbook::Value>& cells, Formulas& formulas)
{
    bool any = false;
    int rowNumber = 0;
    for (const TiXmlElement* row = Child(Child(root, "sheetData"), "row"); row;
         row = row->NextSiblingElement()) {
        if (!IsNamed(row, "row"))
            continue;
        // Without its number a row follows the one before, a cell the one before it.
        int r = 0;
        const char* rowRef = Attribute(row, "r");
        rowNumber =
            rowRef && ParseInt(rowRef, r) && r >= 1 && r <= CXlsxWorkbook::kMaxRow ? r : rowNumber + 1;
        int column = 0;
        for (const TiXmlElement* c = row->FirstChildElement(); c; c = c->NextSiblingElement()) {
            if (!IsNamed(c, "c"))
                continue;
            int cellRow = rowNumber;
            int cellColumn = column + 1;
            const char* ref = Attribute(c, "r");
            if (ref && !CXlsxWorkbook::ParseCellReference(ref, cellRow, cellColumn))
                continue;
            if (cellRow > CXlsxWorkbook::kMaxRow || cellColumn > CXlsxWorkbook::kMaxColumn)
                continue;
            column = cellColumn;
            if (!any) {
                used = CXlsxWorkbook::Range{cellRow, cellColumn, cellRow, cellColumn};
                any = true;
            } else {
                used.firstRow = std::min(used.firstRow, cellRow);
                used.firstColumn = std::min(used.firstColumn, cellColumn);
                used.lastRow = std::max(used.lastRow, cellRow);
                used.lastColumn = std::max(used.lastColumn, cellColumn);
            }
            if (Child(c, "f")) {
                if (!formulas.firstRow) {
                    formulas.firstRow = cellRow;
                    formulas.firstColumn = cellColumn;
                }
                if (!formulas.unsavedRow && !Child(c, "v")) {
                    formulas.unsavedRow = cellRow;
                    formulas.unsavedColumn = cellColumn;
                }
            }
            CXlsxWorkbook::Value value = ReadCell(c, context);
            if (value.type != CXlsxWorkbook::ValueType::Empty)
                cells[CellKey(cellRow, cellColumn)] = std::move(value);
        }
    }
}

// Whether an attribute of the element is a true boolean ("1" or "true").
bool IsTrue(const TiXmlElement* e, const char* local)
{
    const char* value = e ? Attribute(e, local) : nullptr;
    return value && (std::strcmp(value, "1") == 0 || std::strcmp(value, "true") == 0);
}

// The line that refuses a workbook for the formula at (row, column) of the sheet.
std::string FormulaRefusal(const std::string& sheet, int row, int column, bool recalculated)
{
    // One line: a control character in the name is shown as a space.
    std::string name = sheet;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; },
        ' ');
    return "sheet \"" + name + "\", cell " + CXlsxWorkbook::CellReference(row, column) + ": " +
           (recalculated ? "the workbook asks for its formulas to be recalculated when opened, and they "
                           "are not computed here"
                         : "the formula has no saved result, and formulas are not computed here") +
           "; open the workbook in a spreadsheet program and save it there first";
}

}  // namespace

std::string CXlsxWorkbook::CellReference(int row, int column)
{
    if (row < 1 || row > kMaxRow || column < 1 || column > kMaxColumn)
        return std::string();
    std::string letters;
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters + std::to_string(row);
}

bool CXlsxWorkbook::ParseCellReference(const std::string& ref, int& row, int& column)
{
    std::size_t i = 0;
    int col = 0;
    while (i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i]))) {
        col = col * 26 + (std::toupper(static_cast<unsigned char>(ref[i])) - 'A' + 1);
        if (col > kMaxColumn)
            return false;
        ++i;
    }
    int r = 0;
    if (i == 0 || i == ref.size() || !ParseInt(ref.substr(i), r) || r < 1 || r > kMaxRow)
        return false;
    row = r;
    column = col;
    return true;
}

bool CXlsxWorkbook::Load(const std::string& path, std::string* refusal)
{
    // Only a regular file is read: a folder or a device is no workbook.
    struct stat st;
    const bool regular = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    return LoadZip(
        [&](struct archive* a) {
            return regular ? archive_read_open_filename(a, path.c_str(), 65536) : ARCHIVE_FATAL;
        },
        refusal);
}

bool CXlsxWorkbook::LoadFromMemory(const void* data, std::size_t size, std::string* refusal)
{
    return LoadZip([&](struct archive* a) { return archive_read_open_memory(a, data, size); }, refusal);
}

bool CXlsxWorkbook::LoadZip(const std::function<int(struct archive*)>& open, std::string* refusal)
{
    m_sheets.clear();
    m_activeSheet = 0;
    if (refusal)
        refusal->clear();
    ArchivePtr a(archive_read_new());
    if (!a || archive_read_support_format_zip(a.get()) != ARCHIVE_OK || open(a.get()) != ARCHIVE_OK)
        return false;
    return LoadArchive(a.get(), refusal);
}

bool CXlsxWorkbook::LoadArchive(struct archive* a, std::string* refusal)
{
    std::map<std::string, std::string> parts;
    if (!ReadParts(a, parts))
        return false;

    TiXmlDocument workbook;
    if (!Parse(parts, "xl/workbook.xml", workbook))
        return false;

    std::map<std::string, std::string> targets;
    std::set<std::string> worksheetIds;
    std::string styles = "xl/styles.xml";
    ReadRelationships(parts, targets, worksheetIds, styles);

    CellContext context;
    if (!ReadSharedStrings(parts, context.shared))
        return false;
    context.dateStyles = ReadDateStyles(parts, styles);
    context.date1904 = IsTrue(Child(workbook.RootElement(), "workbookPr"), "date1904");
    const bool recalculated = IsTrue(Child(workbook.RootElement(), "calcPr"), "fullCalcOnLoad");

    std::vector<Sheet> sheets;
    for (const TiXmlElement* s = Child(Child(workbook.RootElement(), "sheets"), "sheet"); s;
         s = s->NextSiblingElement()) {
        if (!IsNamed(s, "sheet"))
            continue;
        const char* name = Attribute(s, "name");
        const char* id = Attribute(s, "id", true);
        const auto target = id ? targets.find(id) : targets.end();
        if (target == targets.end())
            return false;
        Sheet sheet;
        sheet.name = name ? name : "";
        // A chart sheet (or any other kind of tab) is counted, not read.
        sheet.worksheet = worksheetIds.count(id) != 0;
        if (!sheet.worksheet) {
            sheets.push_back(std::move(sheet));
            continue;
        }
        TiXmlDocument doc;
        if (!Parse(parts, target->second, doc))
            return false;
        Formulas formulas;
        ReadSheetData(doc.RootElement(), context, sheet.used, sheet.cells, formulas);
        // The saved results of a workbook that asks to be recalculated are placeholders.
        if (formulas.firstRow && (recalculated || formulas.unsavedRow)) {
            if (refusal)
                *refusal =
                    recalculated
                        ? FormulaRefusal(sheet.name, formulas.firstRow, formulas.firstColumn, true)
                        : FormulaRefusal(sheet.name, formulas.unsavedRow, formulas.unsavedColumn, false);
            return false;
        }
        sheets.push_back(std::move(sheet));
    }

    const TiXmlElement* view = Child(Child(workbook.RootElement(), "bookViews"), "workbookView");
    const char* tab = view ? Attribute(view, "activeTab") : nullptr;
    int active = 0;
    if (tab && ParseInt(tab, active) && active >= 0 && active < static_cast<int>(sheets.size()))
        m_activeSheet = active;
    m_sheets = std::move(sheets);
    return true;
}

void CXlsxWorkbook::SetBlank()
{
    m_sheets.assign(1, Sheet());
    m_sheets[0].name = "Sheet1";
    m_activeSheet = 0;
}

bool CXlsxWorkbook::IsWorksheet(int sheet) const
{
    return sheet >= 0 && sheet < SheetCount() && m_sheets[static_cast<std::size_t>(sheet)].worksheet;
}

int CXlsxWorkbook::WorksheetCount() const
{
    return static_cast<int>(
        std::count_if(m_sheets.begin(), m_sheets.end(), [](const Sheet& s) { return s.worksheet; }));
}

int CXlsxWorkbook::WorksheetTab(int worksheet) const
{
    for (int tab = 0, n = 0; tab < SheetCount(); ++tab) {
        if (m_sheets[static_cast<std::size_t>(tab)].worksheet && n++ == worksheet)
            return tab;
    }
    return -1;
}

std::string CXlsxWorkbook::SheetName(int sheet) const
{
    return sheet >= 0 && sheet < SheetCount() ? m_sheets[static_cast<std::size_t>(sheet)].name
                                              : std::string();
}

CXlsxWorkbook::Range CXlsxWorkbook::UsedRange(int sheet) const
{
    return sheet >= 0 && sheet < SheetCount() ? m_sheets[static_cast<std::size_t>(sheet)].used : Range();
}

CXlsxWorkbook::Value CXlsxWorkbook::CellValue(int sheet, int row, int column) const
{
    if (sheet < 0 || sheet >= SheetCount() || row < 1 || row > kMaxRow || column < 1 || column > kMaxColumn)
        return Value();
    const auto& cells = m_sheets[static_cast<std::size_t>(sheet)].cells;
    const auto it = cells.find(CellKey(row, column));
    return it == cells.end() ? Value() : it->second;
}
