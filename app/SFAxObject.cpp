/*
 * Answers the spreadsheet importer's automation calls from workbooks read by CXlsxWorkbook. Each
 * object holds a Kind, the State shared by every object made from one application, and, for a
 * workbook and below, its workbook and 0-based tab. querySubObject dispatches on Kind and name to
 * make child objects, setting their values as dynamic properties when they are made. dynamicCall
 * changes the shared list of open workbooks and which one is active. Every child is a Qt child of
 * the object that made it, so deleting the application deletes the whole tree.
 */
#include "app/SFAxObject.h"

#include "app/XlsxWorkbook.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

// The open workbooks of one application, in the order they were opened, and the active one.
struct CSFAxObject::State
{
    // Holds each successful Open or Add, so opening one path twice gives two entries; active is
    // null when no workbook is active.
    std::vector<std::shared_ptr<const CXlsxWorkbook>> books;
    std::shared_ptr<const CXlsxWorkbook> active;
};

namespace {

// The name as the automation interface matches it: the text before any '(', trimmed.
QByteArray Normalised(const char* name)
{
    // Examples: "Cells(int,int)" becomes "Cells" and "Close (Boolean)" becomes "Close".
    QByteArray n(name ? name : "");
    const int paren = n.indexOf('(');
    if (paren >= 0)
        n.truncate(paren);
    return n.trimmed();
}

bool Is(const QByteArray& name, const char* wanted) { return name.compare(wanted, Qt::CaseInsensitive) == 0; }

QVariant ToVariant(const CXlsxWorkbook::Value& v)
{
    switch (v.type) {
    case CXlsxWorkbook::ValueType::Text:
    case CXlsxWorkbook::ValueType::Error:
        return QString::fromUtf8(v.text.data(), static_cast<qsizetype>(v.text.size()));
    case CXlsxWorkbook::ValueType::Number:
        return v.number;
    case CXlsxWorkbook::ValueType::Boolean:
        return v.boolean;
    case CXlsxWorkbook::ValueType::Date: {
        // Whole milliseconds from 1899-12-30; in UTC, so that no clock change of the local
        // zone moves or drops a wall-clock time.
        const qint64 ms = std::llround(v.number * 86400000.0);
        // Example: a serial value of 1.5 gives ms = 129600000, so one day is added (1899-12-31)
        // and the remaining 43200000 ms make 12:00:00.
        const qint64 msPerDay = 86400000;
        return QDateTime(QDate(1899, 12, 30).addDays(ms / msPerDay),
                         QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms % msPerDay)), Qt::UTC);
    }
    case CXlsxWorkbook::ValueType::Empty:
        break;
    }
    // An empty cell falls through to an invalid QVariant.
    return QVariant();
}

}  // namespace

// Only the application name gets a State; any other name makes a Null object, on which every
// querySubObject returns null and every dynamicCall an invalid QVariant.
CSFAxObject::CSFAxObject(const QString& control, QObject* parent)
    : QObject(parent),
      m_kind(control.compare(QLatin1String("Excel.Application"), Qt::CaseInsensitive) == 0 ? Kind::Application
                                                                                           : Kind::Null),
      m_state(m_kind == Kind::Application ? std::make_shared<State>() : nullptr),
      m_sheet(0)
{}

CSFAxObject::CSFAxObject(Kind kind, std::shared_ptr<State> state, std::shared_ptr<const CXlsxWorkbook> book,
                         int sheet, QObject* parent)
    : QObject(parent),
      m_kind(kind),
      m_state(std::move(state)),
      m_book(std::move(book)),
      m_sheet(sheet)
{}

CSFAxObject::~CSFAxObject() = default;

bool CSFAxObject::isNull() const { return m_kind == Kind::Null; }

CSFAxObject* CSFAxObject::Make(Kind kind, int sheet, std::shared_ptr<const CXlsxWorkbook> book)
{
    // The child shares this object's State and is parented to this object, so it is deleted with
    // it.
    return new CSFAxObject(kind, m_state, book ? std::move(book) : m_book, sheet, this);
}

CSFAxObject* CSFAxObject::SheetByTab(int tab)
{
    // Rejects negative tabs and tabs past the last, including an invalid tab from WorksheetTab or
    // ActiveSheet.
    if (!m_book || tab < 0 || tab >= m_book->SheetCount())
        return nullptr;
    CSFAxObject* sheet = Make(m_book->IsWorksheet(tab) ? Kind::Worksheet : Kind::OtherSheet, tab);
    sheet->setProperty("Name", QString::fromStdString(m_book->SheetName(tab)));
    return sheet;
}

CSFAxObject* CSFAxObject::SheetByNumber(const QVariant& number, bool worksheetsOnly)
{
    bool ok = false;
    const int n = number.toInt(&ok);
    if (!ok || !m_book || n < 1)
        return nullptr;
    // Numbers are 1-based: with a chart sheet at tab 0, "Sheets(1)" is that chart sheet while
    // "Worksheets(1)" maps through WorksheetTab to the first worksheet's tab.
    return SheetByTab(worksheetsOnly ? m_book->WorksheetTab(n - 1) : n - 1);
}

CSFAxObject* CSFAxObject::querySubObject(const char* name, const QVariant& a1, const QVariant& a2)
{
    const QByteArray n = Normalised(name);
    switch (m_kind) {
    case Kind::Application:
        if (Is(n, "WorkBooks")) {
            CSFAxObject* books = Make(Kind::Workbooks, 0);
            // Count is fixed when this object is made; only the Workbooks object that runs Open or
            // Add updates its own Count afterwards.
            books->setProperty("Count", static_cast<int>(m_state->books.size()));
            return books;
        }
        if (Is(n, "ActiveWorkBook"))
            return m_state->active ? Make(Kind::Workbook, 0, m_state->active) : nullptr;
        return nullptr;
    case Kind::Workbook:
        if (Is(n, "WorkSheets") || Is(n, "Sheets")) {
            const bool worksheetsOnly = Is(n, "WorkSheets");
            // With an argument this returns the single numbered sheet; without one it returns the
            // collection, which reports only a Count.
            if (a1.isValid())
                return SheetByNumber(a1, worksheetsOnly);
            CSFAxObject* sheets = Make(worksheetsOnly ? Kind::Worksheets : Kind::Sheets, 0);
            sheets->setProperty("Count", worksheetsOnly ? m_book->WorksheetCount() : m_book->SheetCount());
            return sheets;
        }
        if (Is(n, "ActiveSheet"))
            return SheetByTab(m_book->ActiveSheet());
        return nullptr;
    case Kind::Worksheets:
    case Kind::Sheets:
        return Is(n, "Item") ? SheetByNumber(a1, m_kind == Kind::Worksheets) : nullptr;
    case Kind::Worksheet:
        if (Is(n, "UsedRange"))
            return Make(Kind::Range, m_sheet);
        if (Is(n, "Cells")) {
            bool rowOk = false;
            bool columnOk = false;
            const int row = a1.toInt(&rowOk);
            const int column = a2.toInt(&columnOk);
            // Refuses non-numeric or out-of-range positions, so CellValue only ever sees row
            // 1..kMaxRow and column 1..kMaxColumn.
            if (!rowOk || !columnOk || row < 1 || row > CXlsxWorkbook::kMaxRow || column < 1 ||
                column > CXlsxWorkbook::kMaxColumn)
                return nullptr;
            CSFAxObject* cell = Make(Kind::Cell, m_sheet);
            // The value is read once, when the cell object is made.
            cell->setProperty("Value", ToVariant(m_book->CellValue(m_sheet, row, column)));
            return cell;
        }
        return nullptr;
    case Kind::Range: {
        // The used range is looked up again on each query, so Rows and Columns always reflect the
        // sheet as loaded.
        const CXlsxWorkbook::Range used = m_book->UsedRange(m_sheet);
        if (Is(n, "Rows")) {
            CSFAxObject* rows = Make(Kind::Rows, m_sheet);
            // Example: a used range of rows 3 to 10 gives a Count of 10 - 3 + 1 = 8.
            rows->setProperty("Count", used.lastRow - used.firstRow + 1);
            return rows;
        }
        if (Is(n, "Columns")) {
            CSFAxObject* columns = Make(Kind::Columns, m_sheet);
            columns->setProperty("Count", used.lastColumn - used.firstColumn + 1);
            return columns;
        }
        return nullptr;
    }
    // These kinds have no sub-objects.
    case Kind::Null:
    case Kind::Workbooks:
    case Kind::OtherSheet:
    case Kind::Rows:
    case Kind::Columns:
    case Kind::Cell:
        break;
    }
    return nullptr;
}

QVariant CSFAxObject::dynamicCall(const char* function, const QVariant& a1, const QVariant& /*a2*/,
                                  const QVariant& /*a3*/)
{
    const QByteArray n = Normalised(function);
    switch (m_kind) {
    case Kind::Workbooks:
        if (Is(n, "Open") || Is(n, "Add")) {
            auto book = std::make_shared<CXlsxWorkbook>();
            if (Is(n, "Add")) {
                book->SetBlank();
            } else {
                const std::string path = a1.toString().toStdString();
                std::string refusal;
                // A failed load adds nothing and clears the active workbook, so a following
                // "ActiveWorkBook" returns null.
                if (!book->Load(path, &refusal)) {
                    // The spreadsheet program would compute the formulas; here the user hears
                    // why the workbook does not open.
                    if (!refusal.empty())
                        std::fprintf(stderr, "%s: %s\n", path.c_str(), refusal.c_str());
                    m_state->active.reset();
                    return QVariant();
                }
            }
            m_state->books.push_back(book);
            m_state->active = book;
            setProperty("Count", static_cast<int>(m_state->books.size()));
        }
        return QVariant();
    case Kind::Workbook:
        if (Is(n, "Close")) {
            auto& books = m_state->books;
            // Removes the entry by identity; if it was active, the most recently opened of the
            // remaining workbooks becomes active.
            books.erase(std::remove(books.begin(), books.end(), m_book), books.end());
            if (m_state->active == m_book)
                m_state->active = books.empty() ? nullptr : books.back();
        }
        return QVariant();
    case Kind::Application:
        if (Is(n, "Quit")) {
            // Objects already made keep their own reference to their workbook and go on reading it
            // after the list is emptied.
            m_state->books.clear();
            m_state->active.reset();
        }
        return QVariant();
    default:
        break;
    }
    return QVariant();
}
