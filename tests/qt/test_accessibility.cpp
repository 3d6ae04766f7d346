// The window as a screen reader reads it, through Qt's accessibility
// interfaces (those the AT-SPI bridge hands on): every control with its
// name, role and label, the window a frame, one list line focused at most.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <map>

#include "qt/QtAccess.h"
#include "WindowFixture.h"

namespace {
struct Read {
    QAccessible::Role role;
    std::string name;
    std::vector<std::string> labelledBy;
};

// The window's accessible children, by the control each stands for.
std::map<std::string, Read> ReadTree(const TForm1& form)
{
    std::map<const QObject*, std::string> names;
    for (int i = 0; i < form.ControlCount(); ++i)
        names[WidgetOf(*form.Controls(i))] = form.Controls(i)->Name();

    std::map<std::string, Read> read;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(WidgetOf(form));
    EXPECT_NE(window, nullptr);
    if (window == nullptr)
        return read;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        const auto named = names.find(child->object());
        if (named == names.end())
            continue;
        Read& r = read[named->second];
        r.role = child->role();
        r.name = child->text(QAccessible::Name).toStdString();
        for (const auto& [label, relation] : child->relations(QAccessible::Label))
            r.labelledBy.push_back(label->text(QAccessible::Name).toStdString());
    }
    return read;
}

// The role Qt is to give each kind of control.
QAccessible::Role RoleFor(const TControl& control)
{
    if (dynamic_cast<const TEdit*>(&control) != nullptr)
        return QAccessible::EditableText;
    if (dynamic_cast<const TListBox*>(&control) != nullptr)
        return QAccessible::List;
    if (dynamic_cast<const TPaintBox*>(&control) != nullptr)
        return QAccessible::Chart;
    if (dynamic_cast<const TButton*>(&control) != nullptr)
        return QAccessible::Button;
    return QAccessible::StaticText;
}
}  // namespace

// What each control is called and what it is, as Qt's interfaces hand them
// on: the names the window gives (tests/behaviour checks those), a role for
// each kind of control, and the relation to the label that names a field.
TEST_F(WindowTest, QtGivesEveryControlItsNameRoleAndLabel)
{
    OpenWindow();
    const std::map<std::string, Read> tree = ReadTree(*form);
    EXPECT_EQ(static_cast<int>(tree.size()), form->ControlCount()) << "every control is in the tree once";
    for (int i = 0; i < form->ControlCount(); ++i) {
        const TControl& control = *form->Controls(i);
        SCOPED_TRACE(control.Name());
        const auto found = tree.find(control.Name());
        ASSERT_NE(found, tree.end()) << "not in the accessibility tree";
        EXPECT_EQ(found->second.role, RoleFor(control));
        std::vector<std::string> labels;
        for (int j = 0; j < form->ControlCount(); ++j)
            if (const auto* label = dynamic_cast<const TLabel*>(form->Controls(j));
                label != nullptr && label->FocusControl() == &control)
                labels.push_back(label->Caption());
        EXPECT_EQ(found->second.labelledBy, labels);
        if (const auto* button = dynamic_cast<const TButton*>(&control))
            EXPECT_EQ(found->second.name, button->Caption());
        else if (const auto* label = dynamic_cast<const TLabel*>(&control))
            EXPECT_EQ(found->second.name, label->Caption());
        else
            EXPECT_EQ(found->second.name, labels.empty() ? control.AccessibleName() : labels.front());
        EXPECT_FALSE(found->second.name.empty());
    }
}

// The window is a frame, as any program's main window; of the two lists'
// lines, only one is focused for a screen reader at a time: the current line
// of the list with the focus.
TEST_F(WindowTest, TheWindowIsAFrameAndOneLineAtMostIsFocused)
{
    OpenWindow();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(WidgetOf(*form));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);

    QApplication::setActiveWindow(WidgetOf(*form));
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(*form)));
    for (int k = 0; k < 5; ++k)
        ReleaseAt(20 + 30 * k, 100);
    const auto focusedLines = [this] {
        int focused = 0;
        for (const TListBox* list : {form->ListBox1, form->ListBox2}) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetOf(*list));
            for (int i = 0; i < accessible->childCount(); ++i)
                focused += accessible->child(i)->state().focused ? 1 : 0;
        }
        return focused;
    };
    QWidget* abscissae = WidgetOf(*form->ListBox1);
    abscissae->setFocus(Qt::TabFocusReason);
    QTest::keyClick(abscissae, Qt::Key_Down);
    QTest::keyClick(abscissae, Qt::Key_Down);
    EXPECT_EQ(focusedLines(), 1);
    WidgetOf(*form->ListBox2)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focusedLines(), 1);
    WidgetOf(*form->Button1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focusedLines(), 0);
}
