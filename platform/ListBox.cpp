#include "ListBox.h"

#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "Form.h"
#include "QtAccess.h"

// Gives every line the list box's item height.
class ListBoxRows final : public QStyledItemDelegate {
public:
    explicit ListBoxRows(QObject* parent) : QStyledItemDelegate(parent) {}

    int height = 13;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(height);
        return size;
    }
};

int TStrings::Add(const std::string& line)
{
    auto* item = new QListWidgetItem(QString::fromStdString(line));
    // A line wider than the list is cut short on the screen; its tooltip
    // shows it whole.
    item->setToolTip(item->text());
    list_->addItem(item);
    return list_->count() - 1;
}

int TStrings::Count() const
{
    return list_->count();
}

std::string TStrings::Strings(int index) const
{
    const QListWidgetItem* item = list_->item(index);
    return item == nullptr ? std::string() : item->text().toStdString();
}

void TStrings::Clear()
{
    list_->clear();
}

TListBox::TListBox(TForm& owner) : TListBox(new QListWidget(WidgetOf(owner)))
{
}

TListBox::TListBox(QListWidget* widget)
    : TWinControl(widget), list_(widget), rows_(new ListBoxRows(widget)), items_(widget)
{
    widget->setItemDelegate(rows_);
    widget->setUniformItemSizes(true);
    // One value a line, as designed: a horizontal scroll bar would take the
    // room of more than one line from a list only a few lines high.
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->setTextElideMode(Qt::ElideRight);
}

TListBox::~TListBox() = default;

int TListBox::ItemHeight() const
{
    return rows_->height;
}

void TListBox::SetItemHeight(int height)
{
    rows_->height = height;
    list_->doItemsLayout();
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
    Follow(a.list_, b.list_);
    Follow(b.list_, a.list_);
}
