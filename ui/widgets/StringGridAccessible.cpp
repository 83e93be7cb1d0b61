// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The grid's accessible table and its cells. The children of the table are the header cells
// followed by the data cells row by row; the table interface counts only the data rows and
// gives the header texts as column descriptions. Cells read the grid's text when asked, so a
// change of text needs no bookkeeping here.

#include "ui/widgets/StringGridAccessible.h"

#include "ui/widgets/StringGrid.h"

#include <QAccessibleWidget>

#include <map>
#include <mutex>

namespace obrotki {

namespace {

// Two row numberings meet in this code. Grid rows count the header as 0 and are used by GridCell,
// CellInterface and CellRect; table rows start at the first data row, so table row 0 is grid row
// 1. Convert exactly once when crossing between them.
constexpr int kHeaderRow = 0;

class GridTable;

// A cell holds no text or geometry, only its place and the table it asks. There is no QObject
// behind it, so Qt cannot look it up by object; GridTable::CellInterface registers it and keeps
// its id instead.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(GridTable* table, int gridRow, int column) : table_(table), gridRow_(gridRow), column_(column) {}

    int GridRow() const { return gridRow_; }
    int Column() const { return column_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override
    {
        return gridRow_ == kHeaderRow ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    // Grid row 1 gives 0. A header would give -1, but interface_cast keeps the cell interface from
    // headers.
    int rowIndex() const override { return gridRow_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    StringGrid* Grid() const;

    GridTable* table_; // outlives the cell: the table deletes its cells
    int gridRow_;
    int column_;
};

// Everything that concerns the grid as a widget comes from QAccessibleWidget; this class adds the
// children and the table view of them. Both child and cellAt end in CellInterface, so the same
// place gives the same registered object whichever way it is reached.
class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridTable(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridTable() override
    {
        // The cells belong to Qt's accessibility cache, so they go through it by id; a plain
        // delete would leave the cache with a dangling pointer.
        for (const auto& [key, id] : cells_)
            QAccessible::deleteAccessibleInterface(id);
    }

    StringGrid* Grid() const { return static_cast<StringGrid*>(widget()); }

    // The interface of the cell in the grid's row (0 is the header) and column, made on first use.
    QAccessibleInterface* CellInterface(int gridRow, int column) const
    {
        // The column must be checked before the key is built: with 3 columns, row 1 and column 3
        // would give key 6, which is row 2, column 0.
        if (gridRow < 0 || gridRow >= Grid()->RowCount() || column < 0 || column >= Grid()->ColumnCount())
            return nullptr;
        // The key equals the child index, so it relies on the column count staying the same while
        // cells are cached.
        const int key = gridRow * Grid()->ColumnCount() + column;
        if (const auto known = cells_.find(key); known != cells_.end())
            return QAccessible::accessibleInterface(known->second);
        // The lookups are const in Qt's interface, but a cell hands the table out as a non-const
        // parent.
        auto* cell = new GridCell(const_cast<GridTable*>(this), gridRow, column);
        cells_.emplace(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes the table interface lies at another address than
        // `this`, and the void pointer carries no type to correct it later.
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return Grid()->RowCount() * Grid()->ColumnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        // With no columns childCount is 0, so every index is turned away before the division
        // below. With 3 columns, index 7 is row 2, column 1.
        if (index < 0 || index >= childCount())
            return nullptr;
        return CellInterface(index / Grid()->ColumnCount(), index % Grid()->ColumnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Null and cells of another table give -1; the test comes before the cast, which checks
        // nothing itself.
        if (child == nullptr || child->parent() != this)
            return -1;
        const auto* cell = static_cast<const GridCell*>(child);
        return cell->GridRow() * Grid()->ColumnCount() + cell->Column();
    }
    // Takes screen coordinates and tries the cells in turn, header included; a point outside them
    // all gives null.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint point = Grid()->mapFromGlobal(QPoint(x, y));
        for (int row = 0; row < Grid()->RowCount(); ++row)
            for (int column = 0; column < Grid()->ColumnCount(); ++column)
                if (Grid()->CellRect(column, row).contains(point))
                    return CellInterface(row, column);
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override
    {
        return column >= 0 && column < columnCount() ? Grid()->Cell(column, kHeaderRow) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return Grid()->ColumnCount(); }
    int rowCount() const override { return Grid()->RowCount() - 1; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Table row -1 would otherwise become the header row; the upper bounds are left to
        // CellInterface.
        return row >= 0 ? CellInterface(row + 1, column) : nullptr;
    }

    // The grid has no selection.
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Filled by const lookups, hence mutable. Holds ids, not pointers, by child index.
    mutable std::map<int, QAccessible::Id> cells_;
};

// Defined down here because these bodies need the complete GridTable.
StringGrid* GridCell::Grid() const { return table_->Grid(); }

bool GridCell::isValid() const { return table_->isValid(); }

QWindow* GridCell::window() const { return table_->window(); }

QAccessibleInterface* GridCell::parent() const { return table_; }

QAccessibleInterface* GridCell::table() const { return table_; }

QString GridCell::text(QAccessible::Text type) const
{
    // Other kinds of text, such as a description or value, are empty.
    return type == QAccessible::Name ? Grid()->Cell(column_, gridRow_) : QString();
}

QRect GridCell::rect() const
{
    // CellRect answers in the grid's own coordinates, while Qt expects the screen's; only the
    // corner needs mapping, as the size stays the same.
    const QRect cell = Grid()->CellRect(column_, gridRow_);
    return QRect(Grid()->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::State GridCell::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !Grid()->isVisible();
    return state;
}

void* GridCell::interface_cast(QAccessible::InterfaceType type)
{
    // A header cell offers no cell interface: it has no row in the table's numbering.
    if (type == QAccessible::TableCellInterface && gridRow_ != kHeaderRow)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

QList<QAccessibleInterface*> GridCell::columnHeaderCells() const
{
    return {table_->CellInterface(kHeaderRow, column_)};
}

QAccessibleInterface* StringGridFactory(const QString& className, QObject* object)
{
    // Qt asks with each class name up the object's inheritance chain; null for the others lets it
    // go on to further factories.
    if (className != QLatin1String(StringGrid::staticMetaObject.className()))
        return nullptr;
    auto* grid = qobject_cast<StringGrid*>(object);
    return grid != nullptr ? new GridTable(grid) : nullptr;
}

} // namespace

// Call it before a grid's interface is first requested: Qt caches the interface per object, so a
// grid already given a plain widget interface would keep it.
void InstallStringGridAccessibility()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(StringGridFactory); });
}

} // namespace obrotki
