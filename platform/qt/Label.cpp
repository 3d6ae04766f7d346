/*
 * Shows a label through a Qt widget that reports font changes back to it, upon which FitText
 * resizes an auto-sized label to its text. ShowCaption only sets the text; fitting is a separate
 * call.
 */
#include "Label.h"

#include <QEvent>
#include <QLabel>

#include "Form.h"
#include "QtAccess.h"
#include "WindowedLabel.h"

// Tells its label when the font changes, the window's font included.
class LabelWidget final : public QLabel {
public:
    explicit LabelWidget(QWidget* parent) : QLabel(parent)
    {
        // Left to guess, Qt could render a caption containing markup as rich text.
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    void Attach(TLabel* owner) { owner_ = owner; }

protected:
    void changeEvent(QEvent* event) override
    {
        // First, so that QLabel has renewed its size hint before FitText asks for it.
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange && owner_ != nullptr)
            FitText(*owner_);
    }

private:
    TLabel* owner_ = nullptr;
};

struct TLabel::Impl {
    LabelWidget* label;
    bool namedFocusControl = false;  // its name is this label's caption
};

TLabel::TLabel(TForm& owner) : TControl(PartFor(new LabelWidget(WidgetOf(owner))))
{
    auto* widget = static_cast<LabelWidget*>(WidgetOf(*this));
    impl_ = std::make_unique<Impl>(Impl{widget});
    // Last, since FitText, run by a font change, needs impl_.
    widget->Attach(this);
}

TLabel::~TLabel() = default;

void ShowCaption(TLabel& label)
{
    ImplOf(label).label->setText(QString::fromStdString(label.Caption()));
}

void FitText(TLabel& label)
{
    if (!label.AutoSize())
        return;
    const QSize size = ImplOf(label).label->sizeHint();
    label.TControl::SetBounds(label.Left(), label.Top(), size.width(), size.height());
}

void ShowFocusControl(TLabel& label)
{
    TWinControl* control = label.FocusControl();
    // With a buddy, an ampersand in the caption marks a shortcut key to that control.
    ImplOf(label).label->setBuddy(control == nullptr ? nullptr : WidgetOf(*control));
}

bool& NamesFocusControl(TLabel& label)
{
    return ImplOf(label).namedFocusControl;
}
