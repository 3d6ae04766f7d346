#pragma once
// A push button.
#include <string>

#include "Control.h"

class TForm;
class ButtonWidget;

class TButton final : public TWinControl {
public:
    static constexpr const char* ClassName = "TButton";

    explicit TButton(TForm& owner);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    // A click with the mouse, or Space, Return or Enter while the button
    // has the focus.
    TNotifyEvent OnClick;

private:
    explicit TButton(ButtonWidget* widget);

    ButtonWidget* button_;
};
