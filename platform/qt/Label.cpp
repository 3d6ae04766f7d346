#include "Label.h"

#include <QEvent>
#include <QLabel>

#include "Form.h"
#include "QtAccess.h"

namespace {
// An autosized label takes the size of its text in its font.
void FitText(TLabel& label)
{
    if (!label.AutoSize())
        return;
    const QSize size = static_cast<QLabel*>(WidgetOf(label))->sizeHint();
    label.TControl::SetBounds(label.Left(), label.Top(), size.width(), size.height());
}
}  // namespace

// Tells its label when the font changes, the window's font included.
class LabelWidget final : public QLabel {
public:
    explicit LabelWidget(QWidget* parent) : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    void Attach(TLabel* owner) { owner_ = owner; }

protected:
    void changeEvent(QEvent* event) override
    {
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

namespace {
void NameFocusControl(TLabel& label)
{
    TWinControl* control = label.FocusControl();
    if (control == nullptr)
        return;
    bool& named = ImplOf(label).namedFocusControl;
    if (named || control->AccessibleName().empty()) {
        control->SetAccessibleName(label.Caption());
        named = true;
    }
}
}  // namespace

TLabel::TLabel(TForm& owner) : TControl(PartFor(new LabelWidget(WidgetOf(owner))))
{
    auto* widget = static_cast<LabelWidget*>(WidgetOf(*this));
    impl_ = std::make_unique<Impl>(Impl{widget});
    widget->Attach(this);
}

TLabel::~TLabel() = default;

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    impl_->label->setText(QString::fromStdString(caption));
    FitText(*this);
    NameFocusControl(*this);
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitText(*this);
}

void TLabel::SetBounds(int left, int top, int width, int height)
{
    TControl::SetBounds(left, top, width, height);
    FitText(*this);
}

int TLabel::Width() const
{
    return TControl::Width();
}

int TLabel::Height() const
{
    return TControl::Height();
}

void TLabel::SetFocusControl(TWinControl* control)
{
    if (focusControl_ != nullptr && impl_->namedFocusControl)
        focusControl_->SetAccessibleName("");
    focusControl_ = control;
    impl_->namedFocusControl = false;
    impl_->label->setBuddy(control == nullptr ? nullptr : WidgetOf(*control));
    NameFocusControl(*this);
}
