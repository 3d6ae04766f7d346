// What screen readers are told of what the window does not show: points
// entered and refused, "Approssima" with nothing to draw, curves drawn.
#include "WindowFixture.h"

class Announcements : public WindowFixture {};

TEST_F(Announcements, ScreenReadersAreToldWhatTheWindowDoesNotShow)
{
    OpenWindow();
    Click(form->Button2);
    FocusPlot();
    KeyTo(100, 100);
    KeyTo(100, 30, NullKey::Return);
    ReleaseAt(200, 120);
    Click(form->Button1);
    Click(form->Button3);
    EXPECT_EQ(announcements, (std::vector<std::string>{
                                 "Approssima: nessun punto inserito.",
                                 "Punto 1 inserito: x -8.45, y 7.25.",
                                 "Punto rifiutato: l'ascissa -8.45 è già inserita.",
                                 "Punto 2 inserito: x 1.55, y 5.25.",
                                 "Curva disegnata: sin x, zoom 10, colore 100, 20, 100.",
                             }));
    EXPECT_TRUE(errors.empty());
}
