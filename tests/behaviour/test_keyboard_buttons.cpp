// The buttons from the keyboard: Return, Enter and Space press the focused
// button, once a press however long the key is held.
#include "WindowFixture.h"

class KeyboardButtons : public WindowFixture {};

TEST_F(KeyboardButtons, ReturnEnterAndSpacePressTheFocusedButton)
{
    struct Case {
        const char* what;
        NullKey key;
        unsigned held;
        bool presses;
    };
    const Case cases[] = {
        {"Return", NullKey::Return, 0, true},
        {"Enter of the keypad", NullKey::Enter, 0, true},
        {"Space", NullKey::Space, 0, true},
        {"Ctrl+Return", NullKey::Return, ssCtrl, false},
        {"a letter", NullKey::A, 0, false},
    };
    OpenWindow();
    Focus(form->Button4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = form->Button4->Caption();
        Key(c.key, Held(c.held));
        EXPECT_EQ(form->Button4->Caption() != before, c.presses) << form->Button4->Caption();
    }

    // A command by Return works as by the mouse: "Disegna" draws.
    Focus(form->Button1);
    Key(NullKey::Return);
    MemorySurface drawn = EmptyPlot();
    DrawLiteralSweep(drawn, Plot, Curve::Preset);
    EXPECT_TRUE(CanvasMatches(drawn));
    EXPECT_TRUE(errors.empty());
}

// A key held down repeats its press: the command runs once all the same.
TEST_F(KeyboardButtons, AHeldKeyPressesTheButtonOnce)
{
    for (const NullKey key : {NullKey::Return, NullKey::Enter, NullKey::Space}) {
        SCOPED_TRACE(static_cast<int>(key));
        OpenWindow();
        Focus(form->Button4);
        Key(key);
        for (int i = 0; i < 5; ++i)
            Key(key, {}, true);
        EXPECT_EQ(form->Button4->Caption(), "Polinomio per Punti");
        EXPECT_FALSE(Plot.PresetMode);
        form.reset();
    }
}
