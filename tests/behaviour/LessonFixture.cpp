/*
 * Builds the lesson's window beside the main one and turns a test's steps into mouse and key input
 * on either.
 */
#include "LessonFixture.h"

#include "FormLoader.h"

void LessonFixture::TearDown()
{
    // The lesson is destroyed before the main window's teardown, and Form2 is cleared so it cannot
    // point at a dead form.
    lesson.reset();
    Form2 = nullptr;
    WindowFixture::TearDown();
}

void LessonFixture::OpenBoth()
{
    OpenWindow();
    lesson = BuildForm(Form2);
}

void LessonFixture::OpenAtZoomTwo(bool clickedOrdinates)
{
    OpenBoth();
    ZoomTo(2);
    if (clickedOrdinates)
        Click(form->Button4);
    MainKey(NullKey::F1);
}

void LessonFixture::LessonClick(TButton* button)
{
    MousePress(*lesson, button->Left() + button->Width() / 2, button->Top() + button->Height() / 2);
    MouseRelease(*lesson, button->Left() + button->Width() / 2, button->Top() + button->Height() / 2);
}

void LessonFixture::LessonType(TEdit* edit, const std::string& text)
{
    SelectAllText(*edit);
    TypeText(*edit, text);
}

void LessonFixture::ZoomTo(int zoom)
{
    Type(form->Edit3, std::to_string(zoom));
    Click(form->Button1);
}
