#include "Application.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>
#include <QStyleFactory>
#include <QTranslator>
#include <memory>

#include "AppIcon.h"
#include "ErrorText.h"
#include "FontSubstitutes.h"
#include "QtAccess.h"
#include "ReadableText.h"
#include "ScreenReaderAnnouncement.h"

namespace {
TApplication TheApplication;
}  // namespace

TApplication* const Application = &TheApplication;

namespace {
// Receives the request for the next call run later. Posted at Qt's low
// priority, the one a widget's repaint is posted at: the repaints a handler
// asked for are posted before, and so handled (drawn and flushed to the
// screen) before the call; and Qt takes the window system's input between
// two rounds of posted events.
class LaterCalls final : public QObject {
public:
    static QEvent::Type Type()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    void Ask() { QCoreApplication::postEvent(this, new QEvent(Type()), Qt::LowEventPriority); }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != Type())
            return QObject::event(event);
        Application->RunFirstLaterCall();
        return true;
    }
};
}  // namespace

struct TApplication::Impl {
    // What Qt is given for the command line: the program's name alone.
    int qtArgc = 0;
    char* qtArgv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> qt;
    std::unique_ptr<LaterCalls> laterCalls;  // with qt
};

TApplication::TApplication() : impl_(std::make_unique<Impl>())
{
}

TApplication::~TApplication()
{
    Shutdown();
}

void TApplication::Initialize(int& argc, char** argv)
{
    if (impl_->qt)
        return;
    static char unnamed[] = "interpolazione";
    impl_->qtArgv[0] = argc > 0 && argv[0] != nullptr ? argv[0] : unnamed;
    impl_->qtArgc = 1;
    impl_->qt = std::make_unique<QApplication>(impl_->qtArgc, impl_->qtArgv);
    impl_->laterCalls = std::make_unique<LaterCalls>();
    // The controls are placed to the pixel; Fusion is on every system and
    // its buttons and fields hold the design's captions in the design's
    // sizes, which wider styles need not.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = QApplication::palette();
    MakeDisabledTextReadable(palette);
    QApplication::setPalette(palette);
    SubstituteDesignFonts();
    SetDesktopEntryName();
    // Qt's own texts (a field's context menu, a dialog's buttons) in the
    // system's language, as the window's are Italian: from Debian's
    // qt6-translations-l10n; without a translation, Qt's English. The
    // program's own texts, the error messages among them, are untouched.
    auto* translator = new QTranslator(impl_->qt.get());
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

namespace {
// Gives the windows the program's icon once the main window's first frame
// is on the screen: decoding the icon's pictures need not delay it.
class IconAfterFirstFrame final : public QObject {
public:
    explicit IconAfterFirstFrame(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: runs after this paint and its flush to the screen.
            QMetaObject::invokeMethod(this, [this] {
                SetProgramIcon();
                deleteLater();
            }, Qt::QueuedConnection);
        }
        return false;
    }
};
}  // namespace

void TApplication::Run()
{
    if (TForm* main = MainForm()) {
        new IconAfterFirstFrame(WidgetOf(*main));
        main->Show();
        QApplication::exec();
    }
    Shutdown();
}

void TApplication::Shutdown()
{
    laterCalls_.clear();
    forms_.clear();
    impl_->laterCalls.reset();
    impl_->qt.reset();
}

void TApplication::AskForLaterCall()
{
    if (impl_->laterCalls)
        impl_->laterCalls->Ask();
}

std::string TApplication::Title() const
{
    return QCoreApplication::applicationName().toStdString();
}

void TApplication::ShowErrorBox(const std::string& text)
{
    if (!impl_->qt)
        return;
    if (QApplication::windowIcon().isNull())
        SetProgramIcon();  // a box before the main window's first frame
    TForm* main = MainForm();
    QWidget* parent = main != nullptr && main->Visible() ? WidgetOf(*main) : nullptr;
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(Title()), QString::fromStdString(ErrorBoxShownText(text)),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // the message may quote what the user typed
    box.exec();
}

void TApplication::CopyToClipboard(const std::string& text)
{
    if (impl_->qt)
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TApplication::SendAnnouncement(const std::string& text)
{
    if (!impl_->qt)
        return;
    // From the control the user is at, or the window.
    QWidget* source = QApplication::focusWidget();
    if (source == nullptr && MainForm() != nullptr)
        source = WidgetOf(*MainForm());
    AnnounceToScreenReaders(source, QString::fromStdString(text));
}
