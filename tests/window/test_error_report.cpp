// What an error that leaves an event handler comes to: the error box, and
// nothing else.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

#include "Application.h"
#include "Convert.h"
#include "Curves.h"
#include "QtAccess.h"
#include "WindowFixture.h"

using namespace std::string_literals;

namespace {
// One way for a handler to fail. raise is a plain function pointer, so the lambdas below can
// capture nothing; shown is a std::string because one expected text holds a NUL byte.
struct Thrown {
    const char* what;
    void (*raise)();
    std::string shown;
};

// The expected texts fix the rule for the closing full stop: "Error 42" gains one, while "Done.",
// "Stop!" and the empty message stay as they are. In the NUL case the literals are split after \0,
// since "\02" would be read as a single octal escape, and the s suffix keeps the bytes past the
// NUL.
const Thrown Cases[] = {
    {"a message ending in a letter", [] { throw Exception("Floating point overflow"); },
     "Floating point overflow."},
    {"a message ending in a quote", [] { StrToInt("abc"); }, "'abc' is not a valid integer value."},
    {"a message ending in a full stop", [] { throw Exception("Done."); }, "Done."},
    {"a message ending in '!', which sorts before '.'", [] { throw Exception("Stop!"); }, "Stop!"},
    {"a message ending in a digit", [] { throw Exception("Error 42"); }, "Error 42."},
    {"a message ending in a non-ASCII letter", [] { throw Exception("Attenzione: è così"); },
     "Attenzione: è così."},
    {"an empty message", [] { throw Exception(""); }, ""},
    {"a message quoting a NUL byte", [] { StrToInt("1\0" "2"s); },
     "'1\0" "2' is not a valid integer value."s},
    {"the program's own error", [] { throw ETrigError(DomainErrorMessage); }, "Valori estranei al Dominio."},
    {"a standard exception", [] { throw std::out_of_range("index 7 beyond the list"); },
     "index 7 beyond the list."},
    {"something that is not an exception", [] { throw 42; }, "Unknown error."},
};
}  // namespace

TEST_F(WindowTest, EveryErrorLeavingAHandlerIsReportedAndStopsThere)
{
    for (const Thrown& thrown : Cases) {
        SCOPED_TRACE(thrown.what);
        // Emptied for each case, because the check below compares the whole list: one report and
        // no more.
        errors.clear();
        bool reached = false;
        Application->DispatchEvent([&] {
            thrown.raise();
            // Runs only if raise came back, so a case that throws nothing fails too.
            reached = true;
        });
        EXPECT_FALSE(reached);
        EXPECT_EQ(errors, std::vector<std::string>{thrown.shown});
    }
}

namespace {
// What the first modal window to appear showed. It is closed whatever it
// is, and given up on after a while, so that a wrong or missing box fails
// the test instead of waiting for a user.
struct ModalSeen {
    bool messageBox = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    bool modal = false;
};

// Polls from a timer because the box holds up the click that opens it: the watch has to be running
// beforehand, and its timer fires from the box's own event loop.
class ModalWatch {
public:
    explicit ModalWatch(ModalSeen& seen) : seen_(seen)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start();
        waited_.start();
    }
    bool Appeared() const { return appeared_; }

private:
    void Look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            // Gives up after ten seconds without a modal window; appeared_ then stays false, which
            // the test checks.
            if (waited_.elapsed() > 10000)
                timer_.stop();
            return;
        }
        appeared_ = true;
        timer_.stop();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen_.messageBox = true;
            seen_.title = box->windowTitle();
            seen_.text = box->text();
            seen_.icon = box->icon();
            seen_.format = box->textFormat();
            seen_.modal = box->isModal();
        }
        // Last, once the fields are read: closing the box is what lets the click return.
        modal->close();
    }

    ModalSeen& seen_;
    QTimer timer_;
    QElapsedTimer waited_;
    bool appeared_ = false;
};
}  // namespace

TEST_F(WindowTest, TheErrorBoxIsModalWithTheProgramsNameAStopIconAndThePlainMessage)
{
    OpenWindow();
    Application->SetErrorReport(nullptr);
    // Not a number, so the click on Button1 raises an error, and marked up, so that a box reading
    // it as rich text would lose the tags.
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
    // The window goes on.
    ReleaseAt(100, 100);
    // The release after the box still enters a point, the first one.
    EXPECT_EQ(form->Edit1->Text(), "1");
}
