#pragma once
// A one-line text field.
#include <string>

#include "Control.h"

class TForm;
class QLineEdit;

class TEdit final : public TWinControl {
public:
    static constexpr const char* ClassName = "TEdit";

    explicit TEdit(TForm& owner);

    // UTF-8.
    std::string Text() const;
    void SetText(const std::string& text);

private:
    explicit TEdit(QLineEdit* widget);

    QLineEdit* edit_;
};
