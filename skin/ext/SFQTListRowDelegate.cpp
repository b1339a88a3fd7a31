/*
 * Fills each list cell's background from its row number, unless the base style setup already gave
 * that cell a brush.
 */
#include "skin/ext/SFQTListRowDelegate.h"

#include <QStyleOptionViewItem>

CSFQTListRowDelegate::CSFQTListRowDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      m_even(245, 245, 245),
      m_odd(255, 255, 255)
{}

void CSFQTListRowDelegate::SetStripeColors(const QColor& even, const QColor& odd)
{
    m_even = even;
    m_odd = odd;
}

void CSFQTListRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // An item's own brush wins; row 3 without one gets m_odd.
    if (option->backgroundBrush.style() == Qt::NoBrush)
        option->backgroundBrush = StripeColor(index.row());
}
