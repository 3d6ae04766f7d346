// The plot as a screen reader reads it: a description of the curves it
// shows and, while it has the focus, of where the crosshair is and what a
// release there would enter.
#include "WindowFixture.h"

class AccessiblePlot : public WindowFixture {
protected:
    std::string Description() const { return ReadDescription(*form->PaintBox1); }
};

TEST_F(AccessiblePlot, TellsWhatItShows)
{
    OpenWindow();
    EXPECT_EQ(Description(), "Assi cartesiani, nessuna curva.");

    Click(form->Button1);
    EXPECT_EQ(Description(), "Assi cartesiani, una curva: sin x, zoom 10, colore 100, 20, 100.");

    Click(form->Button4);
    ReleaseAt(100, 100);
    ReleaseAt(200, 50);
    ReleaseAt(300, 250);
    Type(form->Edit3, "20");
    Click(form->Button2);
    const std::string polynomial = "polinomio di Lagrange per 3 punti inseriti, zoom 20, colore " +
                                   std::to_string(Plot.Red) + ", " + std::to_string(Plot.Green) + ", " +
                                   std::to_string(Plot.Blue);
    EXPECT_EQ(Description(), "Assi cartesiani, 2 curve: sin x, zoom 10, colore 100, 20, 100; " + polynomial + ".");

    // A component beyond a byte is drawn, and told, by its low byte.
    Type(form->Edit4, "300");
    Click(form->Button1);
    EXPECT_EQ(Description(), "Assi cartesiani, 3 curve: sin x, zoom 10, colore 100, 20, 100; " + polynomial +
                                 "; sin x, zoom 20, colore 44, 20, 100.");

    Click(form->Button3);
    EXPECT_EQ(Description(), "Assi cartesiani, nessuna curva.");
}

TEST_F(AccessiblePlot, TellsWhereTheCrosshairIsWhileFocused)
{
    OpenWindow();
    FocusPlot();
    EXPECT_EQ(Description(), "Assi cartesiani, nessuna curva. Mirino in colonna 184, riga 172: x -0.05, y 0.05.");
    KeyTo(100, 100);
    EXPECT_EQ(Description(), "Assi cartesiani, nessuna curva. Mirino in colonna 100, riga 100: x -8.45, y 7.25, "
                             "ascissa già inserita.");
    Focus(form->Button1);
    EXPECT_EQ(Description(), "Assi cartesiani, nessuna curva.");

    // With a curve drawn, after the curve's words; each move told.
    Click(form->Button1);
    const std::string curve = "Assi cartesiani, una curva: sin x, zoom 10, colore 100, 20, 100.";
    ASSERT_EQ(Description(), curve);
    FocusPlot();
    EXPECT_EQ(Description(), curve + " Mirino in colonna 100, riga 100: x -8.45, y 7.25, ascissa già inserita.");
    Key(NullKey::Right, Held(ssShift));
    EXPECT_EQ(Description(), curve + " Mirino in colonna 110, riga 100: x -7.45, y 7.25.");
    Key(NullKey::Down);
    EXPECT_EQ(Description(), curve + " Mirino in colonna 110, riga 101: x -7.45, y 7.15.");
    Key(NullKey::Space);
    EXPECT_EQ(Description(), curve + " Mirino in colonna 110, riga 101: x -7.45, y 7.15, ascissa già inserita.");
    Focus(form->Button1);
    EXPECT_EQ(Description(), curve);
}
