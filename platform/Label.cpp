/*
 * Shows plain text in a Qt label and keeps the control's size and the accessible name of the
 * control it labels in step with the caption. Changes of caption, bounds or font all end in
 * FitText, which resizes only while auto-size is on. Font changes come from the widget, which
 * calls back to the label attached to it.
 */
#include "Label.h"

#include <QEvent>
#include <QLabel>

#include "Form.h"
#include "QtAccess.h"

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
            owner_->FitText();
    }

private:
    TLabel* owner_ = nullptr;
};

TLabel::TLabel(TForm& owner) : TLabel(new LabelWidget(WidgetOf(owner)))
{
}

TLabel::TLabel(LabelWidget* widget) : TControl(widget), label_(widget)
{
    widget->Attach(this);
}

std::string TLabel::Caption() const
{
    return label_->text().toStdString();
}

void TLabel::SetCaption(const std::string& caption)
{
    label_->setText(QString::fromStdString(caption));
    FitText();
    NameFocusControl();
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitText();
}

void TLabel::SetBounds(int left, int top, int width, int height)
{
    TControl::SetBounds(left, top, width, height);
    FitText();
}

void TLabel::FitText()
{
    if (!autoSize_)
        return;
    const QSize size = label_->sizeHint();
    // The base class's SetBounds, named outright: the label's own calls FitText and would recurse
    // without end.
    TControl::SetBounds(Left(), Top(), size.width(), size.height());
}

void TLabel::SetFocusControl(TWinControl* control)
{
    // Only a name this label gave is taken back from the old control.
    if (focusControl_ != nullptr && namedFocusControl_)
        focusControl_->SetAccessibleName("");
    focusControl_ = control;
    namedFocusControl_ = false;
    label_->setBuddy(control == nullptr ? nullptr : WidgetOf(*control));
    NameFocusControl();
}

void TLabel::NameFocusControl()
{
    if (focusControl_ == nullptr)
        return;
    // A name the control already had is kept; one given by this label follows each new caption.
    if (namedFocusControl_ || focusControl_->AccessibleName().empty()) {
        focusControl_->SetAccessibleName(Caption());
        namedFocusControl_ = true;
    }
}
