#pragma once
// The lesson's window beside the main one, on the in-memory platform: both
// built for each test (the lesson hidden, as the program starts), the
// user's actions put in on either, what each shows read back.
//
//   OpenBoth()               the main window shown, the lesson built and hidden
//   OpenAtZoomTwo(clicked)   both, the lesson opened by F1, at zoom 2 where the
//                            coordinates are exact in binary: column c is
//                            x = (c - 184.5) / 2, row r is y = (172.5 - r) / 2;
//                            with clicked, "Polinomio per Punti" first
//   EnterTheLine()           (-0.25, 0.25) and (0.75, 2.25) at zoom 2: 0.75 + 2x
//   MainKey(key) / LessonKey(key)
//                            a key to the focused control of that window
//   LessonClick(button)      a click on a button of the lesson
//   LessonType(edit, text)   a field's text replaced as a user does
//   ZoomTo(zoom)             the zoom typed and "Disegna" pressed
//   EnterAt(x, y)            a click at pixel (x, y) of the main plot
//   FirstLine(list)          a list's first line ("" where it has none)
// and WindowFixture's for the main window (form, Click, ReleaseAt, ...).
#include <memory>
#include <string>
#include <vector>

#include "Unit2.h"
#include "WindowFixture.h"

class LessonFixture : public WindowFixture {
protected:
    void TearDown() override;

    void OpenBoth();
    void OpenAtZoomTwo(bool clickedOrdinates = true);
    void EnterTheLine()
    {
        EnterAt(184, 172);
        EnterAt(186, 168);
    }
    void MainKey(NullKey key, TShiftState shift = {}) { PressKey(*form, key, shift); }
    void LessonKey(NullKey key, TShiftState shift = {}) { PressKey(*lesson, key, shift); }
    void LessonClick(TButton* button);
    void LessonType(TEdit* edit, const std::string& text);
    void ZoomTo(int zoom);
    void EnterAt(int x, int y) { ReleaseAt(x, y); }
    static std::string FirstLine(const TListBox* list) { return list->Items()->Strings(0); }

    std::unique_ptr<TForm2> lesson;
};
