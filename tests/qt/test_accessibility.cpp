// The window as a screen reader reads it, through Qt's accessibility
// interfaces (those the AT-SPI bridge hands on): every field, list and the
// plot with a name, and the plot with a description of what it shows.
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
    std::string description;
    std::vector<std::string> labelledBy;
};

// The window's accessible children, by the control each stands for.
std::map<std::string, Read> ReadTree(const TForm1& form)
{
    std::map<const QObject*, std::string> names;
    for (const TControl* control : std::initializer_list<const TControl*>{
             form.PaintBox1, form.Label1, form.Edit1, form.Button1, form.Button2, form.Button3, form.Edit2,
             form.Label2, form.ListBox1, form.Edit3, form.Label3, form.Edit4, form.Edit5, form.Edit6,
             form.Label4, form.Button4, form.ListBox2})
        names[WidgetOf(*control)] = control->Name();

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
        r.description = child->text(QAccessible::Description).toStdString();
        for (const auto& [label, relation] : child->relations(QAccessible::Label))
            r.labelledBy.push_back(label->text(QAccessible::Name).toStdString());
    }
    return read;
}
}  // namespace

TEST_F(WindowTest, EveryControlHasTheNameOfItsLabel)
{
    struct Expected {
        const char* control;
        QAccessible::Role role;
        const char* name;
        const char* label;  // the label that names it, if any
    };
    const Expected expected[] = {
        {"Edit1", QAccessible::EditableText, "Numero Punti", "Numero Punti"},
        {"Edit2", QAccessible::EditableText, "Grado del Polinomio", "Grado del Polinomio"},
        {"Edit3", QAccessible::EditableText, "Zoom", "Zoom"},
        {"Edit4", QAccessible::EditableText, "Color RGB: rosso", nullptr},
        {"Edit5", QAccessible::EditableText, "Color RGB: verde", nullptr},
        {"Edit6", QAccessible::EditableText, "Color RGB: blu", nullptr},
        {"ListBox1", QAccessible::List, "Ascisse dei punti", nullptr},
        {"ListBox2", QAccessible::List, "Ordinate dei punti", nullptr},
        {"PaintBox1", QAccessible::Chart, "Grafico", nullptr},
        {"Button1", QAccessible::Button, "Disegna", nullptr},
        {"Button2", QAccessible::Button, "Approssima", nullptr},
        {"Button3", QAccessible::Button, "Cancella", nullptr},
        {"Button4", QAccessible::Button, "Funzione Preimpostata", nullptr},
        {"Label1", QAccessible::StaticText, "Grado del Polinomio", nullptr},
        {"Label2", QAccessible::StaticText, "Numero Punti", nullptr},
        {"Label3", QAccessible::StaticText, "Zoom", nullptr},
        {"Label4", QAccessible::StaticText, "Color RGB", nullptr},
    };
    OpenWindow();
    const std::map<std::string, Read> tree = ReadTree(*form);
    EXPECT_EQ(tree.size(), std::size(expected)) << "every control is in the tree once";
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.control);
        const auto found = tree.find(e.control);
        ASSERT_NE(found, tree.end()) << "not in the accessibility tree";
        EXPECT_EQ(found->second.role, e.role);
        EXPECT_EQ(found->second.name, e.name);
        if (e.label != nullptr) {
            EXPECT_EQ(found->second.labelledBy, std::vector<std::string>{e.label});
        }
    }
}

TEST_F(WindowTest, ThePlotTellsWhatItShows)
{
    OpenWindow();
    const auto description = [this] { return ReadTree(*form)["PaintBox1"].description; };
    EXPECT_EQ(description(), "Assi cartesiani, nessuna curva.");

    Click(form->Button1);
    EXPECT_EQ(description(), "Assi cartesiani, una curva: sin x, zoom 10, colore 100, 20, 100.");

    Click(form->Button4);
    ReleaseAt(100, 100);
    ReleaseAt(200, 50);
    ReleaseAt(300, 250);
    Type(form->Edit3, "20");
    Click(form->Button2);
    const std::string polynomial = "polinomio di Lagrange per 3 punti inseriti, zoom 20, colore " +
                                   std::to_string(Plot.Red) + ", " + std::to_string(Plot.Green) + ", " +
                                   std::to_string(Plot.Blue);
    EXPECT_EQ(description(), "Assi cartesiani, 2 curve: sin x, zoom 10, colore 100, 20, 100; " + polynomial + ".");

    // A component beyond a byte is drawn, and told, by its low byte.
    Type(form->Edit4, "300");
    Click(form->Button1);
    EXPECT_EQ(description(), "Assi cartesiani, 3 curve: sin x, zoom 10, colore 100, 20, 100; " + polynomial +
                                 "; sin x, zoom 20, colore 44, 20, 100.");

    Click(form->Button3);
    EXPECT_EQ(description(), "Assi cartesiani, nessuna curva.");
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
