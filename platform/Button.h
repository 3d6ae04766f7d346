#pragma once
// A push button.
#include <string>

#include "Control.h"

class TForm;

class TButton final : public TWinControl {
public:
    static constexpr const char* ClassName = "TButton";

    explicit TButton(TForm& owner);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // A click with the mouse or a tap, or Space, Return or Enter while the
    // button has the focus.
    TNotifyEvent OnClick;

    // Clicks the button as the user would (not while it is disabled): its
    // OnClick, told to the window system as the user's click is.
    void Click();

private:
    std::string caption_;
};
