// The list control's cell painter: a plain item painter that draws the list's two stripe
// colours, even rows and odd rows, behind every cell whose item has no background of its own.
// The stripes are worked out from the row at paint time, so inserting or removing rows costs
// nothing for them; a background stored in an item (the owner's row mark) moves with its row.
#pragma once

#include <QColor>
#include <QStyledItemDelegate>

class CSFQTListRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CSFQTListRowDelegate(QObject* parent);

    void SetStripeColors(const QColor& even, const QColor& odd);
    // The stripe colour of a row: even rows (0, 2, ...) and odd rows.
    const QColor& StripeColor(int row) const { return row % 2 == 0 ? m_even : m_odd; }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QColor m_even;
    QColor m_odd;
};
