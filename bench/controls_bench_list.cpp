// The list control's cases of bench/controls.sh: each operation of the list against a plain
// QTableWidget doing the same work on the same rows (3 columns, text in each, column 1 in no
// order), written as a Qt programmer would: striped by the view's alternating row colours,
// rows removed a run at a time, checks in the items. The tables are never shown.
#include "bench/ControlsBench.h"
#include "skin/ext/SFQTListCtrl.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QPalette>
#include <QTableWidget>
#include <QWidget>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using controls_bench::Case;
using controls_bench::ControlsBenchCase;
using controls_bench::Flush;
using controls_bench::Side;
using controls_bench::StopWatch;

constexpr int kColumns = 3;
constexpr int kRowHeight = 27;

// Column 1's text of row r: keys in no order, so that a sort moves rows.
QString Key(int r) { return QStringLiteral("key %1").arg((static_cast<long long>(r) * 7919) % 100003); }

// A list of n rows on a parent window that is never shown.
struct List
{
    QWidget parent;
    CSFQTListCtrl* list = new CSFQTListCtrl(nullptr);

    explicit List(int n)
    {
        list->Create(0, RECT{0, 0, 600, 400}, &parent, 1, false);
        for (int c = 0; c < kColumns; ++c)
            list->InsertColumn(c, L"col", 0, 0, 0);
        for (int r = 0; r < n; ++r) {
            AddRow(r, r);
            list->SetItemText(r, 1, Key(r).toStdWString().c_str());
            const std::wstring text = L"row " + std::to_wstring(r);
            for (int c = 2; c < kColumns; ++c)
                list->SetItemText(r, c, text.c_str());
        }
        Flush();
    }
    // InsertItem at row: a row with its column-0 text.
    void AddRow(int row, int r)
    {
        const std::wstring text = L"row " + std::to_wstring(r);
        list->InsertItem(row, text.c_str());
    }
};

// The same rows in a plain table, striped in the list's colours.
struct Table
{
    QWidget parent;
    QTableWidget* table = new QTableWidget(&parent);

    explicit Table(int n)
    {
        table->setGeometry(0, 0, 600, 400);
        table->setColumnCount(kColumns);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->verticalHeader()->setDefaultSectionSize(kRowHeight);
        QPalette palette = table->palette();
        palette.setColor(QPalette::Base, QColor(245, 245, 245));
        palette.setColor(QPalette::AlternateBase, QColor(255, 255, 255));
        table->setPalette(palette);
        table->setAlternatingRowColors(true);
        for (int r = 0; r < n; ++r) {
            AddRow(r, r);
            table->setItem(r, 1, new QTableWidgetItem(Key(r)));
            for (int c = 2; c < kColumns; ++c)
                table->setItem(r, c, new QTableWidgetItem(QStringLiteral("row %1").arg(r)));
        }
        Flush();
    }
    // What InsertItem does: a row (of the default height) at row with its column-0 text.
    void AddRow(int row, int r)
    {
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("row %1").arg(r)));
    }
};

// One side of a case: op(side, n) timed on a fresh list or table of rows rows (n, or none).
template <class Side_, class Op>
Side Timed(bool empty, Op op)
{
    return [empty, op](int n) {
        Side_ s(empty ? 0 : n);
        const StopWatch watch;
        op(s, n);
        Flush();
        return watch.Seconds();
    };
}

Case Make(const std::string& name, bool empty, std::function<void(List&, int)> control,
          std::function<void(Table&, int)> plain)
{
    return Case{name, Timed<List>(empty, control), Timed<Table>(empty, plain)};
}

// Inserting n rows into an empty list, each at the row where(rows so far).
void InsertEach(List& l, int n, int (*where)(int))
{
    for (int r = 0; r < n; ++r)
        l.AddRow(where(r), r);
}
void InsertEach(Table& t, int n, int (*where)(int))
{
    for (int r = 0; r < n; ++r)
        t.AddRow(where(r), r);
}
int AtTheEnd(int count) { return count; }
int AtTheTop(int) { return 0; }
int InTheMiddle(int count) { return count / 2; }

const ControlsBenchCase insertAtTheEnd(Make(
    "list insert rows at the end", true, [](List& l, int n) { InsertEach(l, n, AtTheEnd); },
    [](Table& t, int n) { InsertEach(t, n, AtTheEnd); }));
const ControlsBenchCase insertAtTheTop(Make(
    "list insert rows at row 0", true, [](List& l, int n) { InsertEach(l, n, AtTheTop); },
    [](Table& t, int n) { InsertEach(t, n, AtTheTop); }));
const ControlsBenchCase insertInTheMiddle(Make(
    "list insert rows in the middle", true, [](List& l, int n) { InsertEach(l, n, InTheMiddle); },
    [](Table& t, int n) { InsertEach(t, n, InTheMiddle); }));

void SetTextEveryRow(List& l, int n)
{
    for (int r = 0; r < n; ++r)
        l.list->SetItemText(r, 2, L"changed");
}

// The cell's text changed in place, as a Qt programmer changes a text.
const ControlsBenchCase setItemText(Make("list SetItemText on every row", false, SetTextEveryRow,
                                         [](Table& t, int n) {
                                             for (int r = 0; r < n; ++r)
                                                 t.table->item(r, 2)->setText(QStringLiteral("changed"));
                                         }));

// The job as SetItemText does it: a new item with the text takes the cell's place, so that
// nothing else of the old item (icon, check, tool tip, mark) stays.
const ControlsBenchCase setItemTextNewItem(
    Make("list SetItemText on every row, vs a new item", false, SetTextEveryRow, [](Table& t, int n) {
        for (int r = 0; r < n; ++r)
            t.table->setItem(r, 2, new QTableWidgetItem(QStringLiteral("changed")));
    }));

const ControlsBenchCase setRowColor(Make(
    "list SetRowColor on every tenth row", false,
    [](List& l, int n) {
        for (int r = 0; r < n; r += 10)
            l.list->SetRowColor(r);
    },
    [](Table& t, int n) {
        for (int r = 0; r < n; r += 10)
            for (int c = 0; c < kColumns; ++c)
                t.table->item(r, c)->setBackground(QColor(230, 110, 100));
    }));

const ControlsBenchCase sort(Make(
    "list sort by a column (EmitHeadClickFun)", false,
    [](List& l, int) {
        l.list->SetHeaderSortEnable(1);
        l.list->EmitHeadClickFun(1);
    },
    [](Table& t, int) {
        t.table->horizontalHeader()->setSortIndicatorShown(true);
        t.table->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
        t.table->sortItems(1, Qt::AscendingOrder);
    }));

// The rows 0..n-1, as the owner hands them to SetItemSelected.
std::vector<int> EveryRow(int n)
{
    std::vector<int> rows(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r)
        rows[static_cast<size_t>(r)] = r;
    return rows;
}

// Every row selected in one range, as select-all does: constant time, whatever n is.
void SelectAll(QTableWidget* table)
{
    table->selectionModel()->select(
        QItemSelection(table->model()->index(0, 0),
                       table->model()->index(table->rowCount() - 1, kColumns - 1)),
        QItemSelectionModel::Select);
}

void SelectListed(List& l, int n)
{
    std::vector<int> rows = EveryRow(n);
    l.list->SetItemSelected(rows.data(), n, true);
}

const ControlsBenchCase selectVsSelectAll(Make("list select n given rows vs select-all", false, SelectListed,
                                               [](Table& t, int) { SelectAll(t.table); }));

// The same given rows (in order) through one selection, a range for each run of consecutive
// rows: a range a row would cost the selection model far more than the rows themselves.
void SelectRuns(Table& t, int n)
{
    const std::vector<int> rows = EveryRow(n);
    QAbstractItemModel* model = t.table->model();
    QItemSelection selection;
    for (size_t i = 0; i < rows.size();) {
        size_t j = i + 1;
        while (j < rows.size() && rows[j] == rows[j - 1] + 1)
            ++j;
        selection.select(model->index(rows[i], 0), model->index(rows[j - 1], kColumns - 1));
        i = j;
    }
    t.table->selectionModel()->select(selection, QItemSelectionModel::Select);
}

const ControlsBenchCase selectVsRuns(Make("list select n given rows vs their runs", false, SelectListed,
                                          SelectRuns));

// The selected rows removed a run of consecutive rows at a time, the highest run first: the
// rows read off the selection's ranges, and the selection emptied first, so that it is not
// updated for every run removed.
void RemoveSelected(QTableWidget* table)
{
    std::set<int> rows;
    for (const QItemSelectionRange& range : table->selectionModel()->selection())
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.insert(r);
    table->clearSelection();
    auto it = rows.rbegin();
    while (it != rows.rend()) {
        const int last = *it;
        int first = last;
        for (++it; it != rows.rend() && *it == first - 1; ++it)
            --first;
        table->model()->removeRows(first, last - first + 1);
    }
}

// Every other row selected (n / 2 runs of one row).
void SelectEveryOther(QTableWidget* table)
{
    QItemSelection selection;
    for (int r = 0; r < table->rowCount(); r += 2)
        selection.select(table->model()->index(r, 0), table->model()->index(r, kColumns - 1));
    table->selectionModel()->select(selection, QItemSelectionModel::Select);
}

Case DeleteSelected(const std::string& name, void (*select)(QTableWidget*))
{
    Case c;
    c.name = name;
    c.control = [select](int n) {
        List l(n);
        select(l.list);
        std::set<int> rows;
        const StopWatch watch;
        l.list->DeleteSelectedItems(rows);
        Flush();
        return watch.Seconds();
    };
    c.baseline = [select](int n) {
        Table t(n);
        select(t.table);
        const StopWatch watch;
        RemoveSelected(t.table);
        Flush();
        return watch.Seconds();
    };
    return c;
}

const ControlsBenchCase deleteAll(DeleteSelected("list delete selected (every row)", SelectAll));
const ControlsBenchCase deleteEveryOther(DeleteSelected("list delete selected (every other row)",
                                                        SelectEveryOther));

void CheckWidgets(List& l, int n)
{
    ImageRadioBox skin;
    for (int r = 0; r < n; ++r)
        l.list->SetItemCheckWidget(r, 0, skin);
}

// A check column as a Qt programmer makes one: the items' own check boxes.
const ControlsBenchCase checkState(Make("list check box in every row vs check state", false, CheckWidgets,
                                        [](Table& t, int n) {
                                            for (int r = 0; r < n; ++r) {
                                                QTableWidgetItem* it = t.table->item(r, 0);
                                                it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
                                                it->setCheckState(Qt::Unchecked);
                                            }
                                        }));

// Or one check box widget per row, placed in its cell, without a layout.
const ControlsBenchCase checkWidget(Make("list check box in every row vs a widget", false, CheckWidgets,
                                         [](Table& t, int n) {
                                             for (int r = 0; r < n; ++r) {
                                                 auto* box = new QCheckBox;
                                                 box->setFixedSize(16, 16);
                                                 t.table->setCellWidget(r, 0, box);
                                             }
                                         }));

}  // namespace
