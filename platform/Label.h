#pragma once
// A line of text on the window.
#include <string>

#include "Control.h"

class TForm;
class LabelWidget;

class TLabel final : public TControl {
public:
    static constexpr const char* ClassName = "TLabel";

    explicit TLabel(TForm& owner);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    // On by default: the label takes the size of its text in its font, so
    // the text is always whole, whatever size it was given.
    void SetAutoSize(bool autoSize);

    void SetBounds(int left, int top, int width, int height) override;

    // The control the label names: a screen reader gives that control the
    // label's caption as its name, unless it has a name of its own.
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);

private:
    friend class LabelWidget;
    explicit TLabel(LabelWidget* widget);
    void FitText();
    void NameFocusControl();

    LabelWidget* label_;
    TWinControl* focusControl_ = nullptr;
    bool namedFocusControl_ = false;  // its name is this label's caption
    bool autoSize_ = true;
};
