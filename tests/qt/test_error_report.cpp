// The error box as Qt shows it: a modal message box with a stop icon, the
// program's name and the message as plain text (what it is reported for is
// tested on the in-memory platform).
#include <QMessageBox>

#include "Application.h"
#include "ModalWatch.h"
#include "WindowFixture.h"

class QtErrorBox : public WindowTest {};

TEST_F(QtErrorBox, TheErrorBoxIsModalWithTheProgramsNameAStopIconAndThePlainMessage)
{
    OpenWindow();
    Application->SetErrorReport(nullptr);
    Type(form->Edit3, "<i>7</i>");
    ModalSeen seen;
    {
        ModalWatch watch(seen);
        Click(form->Button1);
        ASSERT_TRUE(watch.Appeared()) << "no error box";
    }
    ASSERT_TRUE(seen.messageBox) << "the error box is not a message box";
    // The title is the platform's default: the program file's name.
    EXPECT_EQ(seen.title.toStdString(), "window_tests");
    EXPECT_EQ(seen.text.toStdString(), "'<i>7</i>' is not a valid integer value.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_TRUE(seen.modal);
}
