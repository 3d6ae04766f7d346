#include "ListBox.h"

#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "Form.h"
#include "QtAccess.h"

namespace {
QListWidget* ListOf(const TListBox& box)
{
    return static_cast<QListWidget*>(WidgetOf(box));
}

// Gives every line the list box's item height.
class ListBoxRows final : public QStyledItemDelegate {
public:
    ListBoxRows(QObject* parent, int height) : QStyledItemDelegate(parent), height(height) {}

    int height;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(height);
        return size;
    }
};
}  // namespace

int TStrings::Add(const std::string& line)
{
    QListWidget* list = ListOf(owner_);
    auto* item = new QListWidgetItem(QString::fromStdString(line));
    // A line wider than the list is cut short on the screen; its tooltip
    // shows it whole.
    item->setToolTip(item->text());
    list->addItem(item);
    lines_.push_back(line);
    return Count() - 1;
}

void TStrings::Clear()
{
    ListOf(owner_)->clear();
    lines_.clear();
}

TListBox::TListBox(TForm& owner) : TWinControl(PartFor(new QListWidget(WidgetOf(owner))))
{
    QListWidget* widget = ListOf(*this);
    widget->setItemDelegate(new ListBoxRows(widget, ItemHeight()));
    widget->setUniformItemSizes(true);
    // One value a line, as designed: a horizontal scroll bar would take the
    // room of more than one line from a list only a few lines high.
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->setTextElideMode(Qt::ElideRight);
}

void TListBox::SetItemHeight(int height)
{
    itemHeight_ = height;
    QListWidget* list = ListOf(*this);
    static_cast<ListBoxRows*>(list->itemDelegate())->height = height;
    list->doItemsLayout();
}

namespace {
void Follow(QListWidget* leader, QListWidget* follower)
{
    QObject::connect(leader->verticalScrollBar(), &QScrollBar::valueChanged, follower,
                     [follower](int value) { follower->verticalScrollBar()->setValue(value); });
    QObject::connect(leader, &QListWidget::currentRowChanged, follower, [follower](int row) {
        if (row < follower->count())
            follower->setCurrentRow(row);
    });
}
}  // namespace

void TListBox::KeepInStep(TListBox& a, TListBox& b)
{
    // Each follows the other; a value it already has sends no signal back.
    Follow(ListOf(a), ListOf(b));
    Follow(ListOf(b), ListOf(a));
}
