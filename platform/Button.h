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

private:
    std::string caption_;
};
