#include "ListBox.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "ControlEvents.h"
#include "Form.h"
#include "QtAccess.h"
#include "ReadableScrollBar.h"
#include "ReadableText.h"

namespace {
QListWidget* ListOf(const TListBox& box)
{
    return static_cast<QListWidget*>(WidgetOf(box));
}

// How far the selection of a list without the focus is paled towards the
// list's background: the line stays marked, the focused list's stands out.
constexpr double PaleSelection = 0.75;

// Gives every line the list box's item height, and the selected line of a
// list without the focus a paler mark than that of the list with it, whose
// text stays readable on its mark.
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

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shown(option);
        if (shown.state & QStyle::State_Selected) {
            const QColor highlight = shown.palette.color(QPalette::Highlight);
            if (option.widget != nullptr && !option.widget->hasFocus()) {
                const QColor base = shown.palette.color(QPalette::Base);
                shown.palette.setColor(QPalette::Highlight, Mix(highlight, base, PaleSelection));
                shown.palette.setColor(QPalette::HighlightedText, shown.palette.color(QPalette::Text));
            } else {
                // Its text readable on it: the theme's highlight darkened (or
                // lightened) towards the text's opposite as far as needed.
                const QColor text = shown.palette.color(QPalette::HighlightedText);
                const QColor away = text.lightness() > 127 ? QColor(Qt::black) : QColor(Qt::white);
                shown.palette.setColor(QPalette::Highlight, TowardsContrast(highlight, away, text, ReadableContrast));
            }
        }
        QStyledItemDelegate::paint(painter, shown, index);
    }
};

// A list that only marks its current line while it has the focus, so that
// of two lists kept in step only one has a focused line for a screen
// reader; Ctrl+C copies the selected line; the whole of a line cut short
// is shown when it is selected.
class ListBoxWidget final : public QListWidget {
public:
    explicit ListBoxWidget(QWidget* parent) : QListWidget(parent) {}

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QListWidget::focusInEvent(event);
        // The arrows go on from the selected line, not from the first.
        const QList<QModelIndex> selected = selectionModel()->selectedIndexes();
        if (!selected.isEmpty())
            selectionModel()->setCurrentIndex(selected.front(), QItemSelectionModel::NoUpdate);
        viewport()->update();
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QListWidget::focusOutEvent(event);
        selectionModel()->clearCurrentIndex();
        QToolTip::hideText();
        viewport()->update();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            QStringList lines;
            for (const QListWidgetItem* item : selectedItems())
                lines << item->text();
            if (!lines.isEmpty())
                QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
            event->accept();
            return;
        }
        QListWidget::keyPressEvent(event);
    }

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        QListWidget::currentChanged(current, previous);
        if (hasFocus() && current.isValid())
            ShowWhole(current);
    }

private:
    // A line wider than the list, shown whole beside it while selected.
    void ShowWhole(const QModelIndex& index)
    {
        const QString text = index.data().toString();
        const QRect line = visualRect(index);
        if (fontMetrics().horizontalAdvance(text) + 6 <= viewport()->width()) {
            QToolTip::hideText();
            return;
        }
        QToolTip::showText(viewport()->mapToGlobal(line.bottomLeft()), text, viewport(), line);
    }
};

// Screen readers hear of a line added or about to go as of a child of the
// list (AT-SPI's children-changed), which Qt does not tell of a list's lines.
void TellScreenReaders(QListWidget* list, int row, QAccessible::Event what)
{
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list)) {
        if (QAccessibleInterface* line = accessible->child(row)) {
            QAccessibleEvent event(line, what);
            QAccessible::updateAccessibility(&event);
        }
    }
}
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
    // The newest line in view (the list kept in step scrolls with it).
    list->scrollToItem(item);
    TellScreenReaders(list, list->count() - 1, QAccessible::ObjectCreated);
    return Count() - 1;
}

void TStrings::Clear()
{
    QListWidget* list = ListOf(owner_);
    // Before the lines go: their going is no selection of the user's.
    owner_.itemIndex_ = -1;
    for (int row = list->count() - 1; row >= 0; --row)
        TellScreenReaders(list, row, QAccessible::ObjectDestroyed);
    list->clear();
    lines_.clear();
}

TListBox::TListBox(TForm& owner) : TWinControl(PartFor(new ListBoxWidget(WidgetOf(owner))))
{
    QListWidget* widget = ListOf(*this);
    widget->setItemDelegate(new ListBoxRows(widget, ItemHeight()));
    widget->setUniformItemSizes(true);
    // One value a line, as designed: a horizontal scroll bar would take the
    // room of more than one line from a list only a few lines high.
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->setTextElideMode(Qt::ElideRight);
    MakeScrollBarReadable(*widget->verticalScrollBar());
    QObject::connect(widget, &QListWidget::itemSelectionChanged, widget, [this, widget] {
        const QList<QModelIndex> selected = widget->selectionModel()->selectedIndexes();
        RunOnSelect(*this, selected.isEmpty() ? -1 : selected.front().row());
    });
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
    // The same line selected in the other, which is not made current: only
    // the list with the focus has a current line. The selection is followed,
    // not the current line: a list reached by Tab makes its first line
    // current without selecting it, and then neither list selects a line.
    QObject::connect(leader, &QListWidget::itemSelectionChanged, follower, [leader, follower] {
        const QList<QModelIndex> selected = leader->selectionModel()->selectedIndexes();
        if (selected.isEmpty() || selected.front().row() >= follower->count())
            return;
        follower->selectionModel()->select(follower->model()->index(selected.front().row(), 0),
                                           QItemSelectionModel::ClearAndSelect);
        if (!follower->hasFocus())
            follower->selectionModel()->clearCurrentIndex();
    });
}
}  // namespace

void TListBox::KeepInStep(TListBox& a, TListBox& b)
{
    // Each follows the other; a value it already has sends no signal back.
    Follow(ListOf(a), ListOf(b));
    Follow(ListOf(b), ListOf(a));
}
