#pragma once
// A line of text on the window.
#include <memory>
#include <string>

#include "Control.h"

class TForm;

class TLabel final : public TControl {
public:
    static constexpr const char* ClassName = "TLabel";

    // The platform's side of the label (beside its TControl::Impl).
    struct Impl;

    explicit TLabel(TForm& owner);
    ~TLabel() override;

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // On by default: the label takes the size of its text in its font, so
    // the text is always whole, whatever size it was given.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    void SetBounds(int left, int top, int width, int height) override;
    int Width() const override;
    int Height() const override;

    // The control the label names: a screen reader gives that control the
    // label's caption as its name, unless it has a name of its own; a click
    // on the label (in the page) puts the focus there.
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);

private:
    friend Impl& ImplOf(const TLabel& label) { return *label.impl_; }

    std::string caption_;
    TWinControl* focusControl_ = nullptr;
    bool autoSize_ = true;
    std::unique_ptr<Impl> impl_;
};
