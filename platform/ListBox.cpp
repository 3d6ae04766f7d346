#include "ListBox.h"

#include <QListWidget>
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
    list_->addItem(QString::fromStdString(line));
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
