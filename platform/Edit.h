#pragma once
// A one-line text field.
#include <string>

#include "Control.h"

class TForm;

class TEdit final : public TWinControl {
public:
    static constexpr const char* ClassName = "TEdit";

    explicit TEdit(TForm& owner);

    // UTF-8, as typed.
    std::string Text() const;
    void SetText(const std::string& text);
};
