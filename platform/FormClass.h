#pragma once
// What a window class tells the form loader about itself: its name, its form
// description, and by name each control field to fill and each handler an
// event may call.
//
//   const FormClass& TForm1::Class()
//   {
//       static const FormClass form = {"TForm1", description,
//           {Field("Button1", &TForm1::Button1), ...},
//           {Handler("Button1Click", &TForm1::Button1Click), ...}};
//       return form;
//   }
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Events.h"

class TControl;
class TForm;

struct PublishedControl {
    std::string name;
    std::string className;  // the class the field holds
    // Stores the control, created by the loader, into the field of the form.
    std::function<void(TForm& form, TControl& control)> assign;
};

struct PublishedHandler {
    std::string name;
    // Exactly one of the two is set, after the handler's kind.
    std::function<TNotifyEvent(TForm& form)> notify;
    std::function<TMouseEvent(TForm& form)> mouse;
};

struct FormClass {
    std::string name;
    std::string_view description;
    std::vector<PublishedControl> controls;  // in the order the class declares them
    std::vector<PublishedHandler> handlers;  // likewise
};

template <class Form, class Control>
PublishedControl Field(const char* name, Control* Form::*field)
{
    return {name, Control::ClassName, [field](TForm& form, TControl& control) {
                static_cast<Form&>(form).*field = &static_cast<Control&>(control);
            }};
}

template <class Form>
PublishedHandler Handler(const char* name, void (Form::*handler)(TObject*))
{
    PublishedHandler published{name, nullptr, nullptr};
    published.notify = [handler](TForm& form) -> TNotifyEvent {
        Form* self = &static_cast<Form&>(form);
        return [self, handler](TObject* sender) { (self->*handler)(sender); };
    };
    return published;
}

template <class Form>
PublishedHandler Handler(const char* name, void (Form::*handler)(TObject*, TMouseButton, TShiftState, int, int))
{
    PublishedHandler published{name, nullptr, nullptr};
    published.mouse = [handler](TForm& form) -> TMouseEvent {
        Form* self = &static_cast<Form&>(form);
        return [self, handler](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
            (self->*handler)(sender, button, shift, x, y);
        };
    };
    return published;
}
