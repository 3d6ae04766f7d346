#pragma once
// Building a window from its form description.
#include <memory>
#include <string_view>

#include "Form.h"
#include "FormClass.h"
#include "FormError.h"

// Reads the description, creates every control it describes on the form,
// sets their properties, wires their events to the form's handlers and sets
// the tab order. Raises EFormError, naming the line, when the description
// cannot be read or does not fit the class: an unknown class, control,
// property or handler, a value of the wrong kind, a control of the class
// that the description leaves out. The form is then incomplete and is to
// be thrown away, as BuildForm does.
void LoadForm(TForm& form, const FormClass& formClass, std::string_view description);

// A new window of class Form, built from the description (by default its
// own) and created: reference points to it from the start, and OnCreate has
// run when it is returned. If the description fails, nothing of the window
// is left and reference is null.
template <class Form>
std::unique_ptr<Form> BuildForm(Form*& reference, std::string_view description = Form::Class().description)
{
    auto form = std::make_unique<Form>();
    reference = form.get();
    try {
        LoadForm(*form, Form::Class(), description);
    } catch (...) {
        reference = nullptr;
        throw;
    }
    form->DoCreate();
    return form;
}
