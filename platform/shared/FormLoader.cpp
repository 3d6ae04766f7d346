/*
 * Turns the text of a form description into the controls, properties and handlers of a window.
 * LoadForm has the text read into a tree of FormObject, and a Loader walks that tree: the window's
 * own properties first, then a control for each child block, then what needs all the controls to
 * exist, the tab chain and the labels' FocusControl. What does not fit ends the load with an
 * EFormError carrying the line, and nothing applied to the form until then is undone here.
 */
#include "FormLoader.h"

#include <algorithm>
#include <set>
#include <utility>

#include "Button.h"
#include "Edit.h"
#include "FormReader.h"
#include "Label.h"
#include "ListBox.h"
#include "PaintBox.h"

namespace {

// Ties a class name, as a description writes it, to the function that makes such a control.
struct ControlClass {
    const char* name;
    std::unique_ptr<TControl> (*create)(TForm& owner);
};

// Gives every control class a creating function of one and the same signature, so that a plain
// function pointer in the table can hold it.
template <class Control>
std::unique_ptr<TControl> Create(TForm& owner)
{
    return std::make_unique<Control>(owner);
}

// The classes a block may name. A class added here also needs a branch in ApplyClassProperty, or
// it takes only the properties common to all controls.
const ControlClass ControlClasses[] = {
    {TPaintBox::ClassName, Create<TPaintBox>}, {TLabel::ClassName, Create<TLabel>},
    {TEdit::ClassName, Create<TEdit>},         {TButton::ClassName, Create<TButton>},
    {TListBox::ClassName, Create<TListBox>},
};

// The comparison is exact, case included; nullptr tells AddControl to refuse the block.
const ControlClass* FindControlClass(const std::string& name)
{
    for (const ControlClass& controlClass : ControlClasses)
        if (name == controlClass.name)
            return &controlClass;
    return nullptr;
}

struct ColorName {
    const char* name;
    TColor color;
};

const ColorName ColorNames[] = {
    {"clBlack", clBlack},         {"clWhite", clWhite},     {"clWindow", clWindow},
    {"clWindowText", clWindowText}, {"clBtnFace", clBtnFace}, {"clBtnText", clBtnText},
};

// Serves one Load: the names, tab stops and focus names it gathers are not cleared afterwards, so
// a second Load on the same Loader would meet those of the first.
class Loader {
public:
    Loader(TForm& form, const FormClass& formClass) : form_(form), class_(formClass) {}

    // The window's properties come before its controls, and the tab chain and focus controls after
    // them, since both refer to controls by then created. The tree must stay alive throughout the
    // call, because focusControls_ points into it.
    void Load(const FormObject& window)
    {
        if (window.className != class_.name)
            throw EFormError(window.line, "the description is of a window of class '" + window.className +
                                              "', this window is a '" + class_.name + "'");
        form_.SetName(window.name);
        for (const FormProperty& property : window.properties)
            ApplyFormProperty(property);
        for (const FormObject& block : window.children)
            AddControl(block);
        // AddControl refuses a block that the class does not declare; this is the other direction,
        // a declared control without a block, whose assign would not have been called.
        for (const PublishedControl& published : class_.controls)
            if (described_.count(published.name) == 0)
                throw EFormError(window.line, class_.name + " declares the control '" + published.name +
                                                  "', but the window's block has none of that name");
        form_.SetTabChain(TabChain());
        ResolveFocusControls();
        // Comes after the window's Width and Height have been applied, as they are the design
        // size.
        form_.KeepDesignSizeAsMinimum();
    }

private:
    struct TabStop {
        TWinControl* control;
        int order;  // -1: none given
        // The block's line at first, then that of its TabOrder; SetTabOrder names it when a second
        // control asks for the same order.
        int line;
    };

    // A label's FocusControl may name a control described after it.
    struct NamedControl {
        TLabel* label;
        // Points into the tree given to Load, so that a name that does not resolve can still be
        // reported with its line.
        const FormProperty* property;
    };

    // Makes one control from its block. All checks of the block's head come before the creation,
    // so a block refused by them adds nothing to the form; a property refused later leaves the
    // control inserted.
    void AddControl(const FormObject& block)
    {
        const ControlClass* controlClass = FindControlClass(block.className);
        if (controlClass == nullptr)
            throw EFormError(block.line, "unknown class '" + block.className + "'");
        const auto published = std::find_if(class_.controls.begin(), class_.controls.end(),
                                            [&](const PublishedControl& p) { return p.name == block.name; });
        if (published == class_.controls.end())
            throw EFormError(block.line, class_.name + " declares no control '" + block.name + "'");
        // insert gives false for a name that is already in the set, which is how a second block of
        // the same name is noticed.
        if (!described_.insert(block.name).second)
            throw EFormError(block.line, "the control '" + block.name + "' is described twice");
        if (published->className != block.className)
            throw EFormError(block.line, "'" + block.name + "' is declared a " + published->className +
                                             " by " + class_.name + ", not a " + block.className);
        if (!block.children.empty())
            throw EFormError(block.children.front().line,
                             "a " + block.className + " cannot hold other controls");

        std::unique_ptr<TControl> created = controlClass->create(form_);
        // Taken before the pointer is moved into the form: created is empty afterwards, while the
        // control itself stays at its address.
        TControl& control = *created;
        control.SetName(block.name);
        form_.InsertControl(std::move(created));
        published->assign(form_, control);

        auto* stop = dynamic_cast<TWinControl*>(&control);
        // Has to be listed before the properties are applied, since SetTabOrder looks for the
        // control's entry in tabStops_.
        if (stop != nullptr)
            tabStops_.push_back({stop, -1, block.line});
        for (const FormProperty& property : block.properties)
            ApplyControlProperty(control, block.className, property);
    }

    void ApplyFormProperty(const FormProperty& p)
    {
        // Each of the two returns true when the property was one of its own, and then nothing more
        // is tried.
        if (ApplyBounds(form_, p) || ApplyFont(form_, p))
            return;
        if (p.name == "Caption")
            form_.SetCaption(Text(p));
        else if (p.name == "Color")
            form_.SetColor(Color(p));
        else if (p.name == "OnCreate")
            form_.OnCreate = NotifyHandler(p);
        else
            throw NoSuchProperty(class_.name, p);
    }

    // Tries the properties common to all controls first, then the tab order, then those of the
    // control's class; a name none of them takes is an error at the property's line.
    void ApplyControlProperty(TControl& control, const std::string& className, const FormProperty& p)
    {
        if (ApplyBounds(control, p) || ApplyFont(control, p))
            return;
        if (p.name == "Enabled") {
            control.SetEnabled(Boolean(p));
            return;
        }
        if (p.name == "AccessibleName") {
            control.SetAccessibleName(Text(p));
            return;
        }
        // On a control that is not a TWinControl the condition fails, and TabOrder ends as an
        // unknown property.
        if (auto* stop = dynamic_cast<TWinControl*>(&control); stop != nullptr && p.name == "TabOrder") {
            SetTabOrder(*stop, p);
            return;
        }
        if (!ApplyClassProperty(control, p))
            throw NoSuchProperty(className, p);
    }

    // The properties of one class of control.
    bool ApplyClassProperty(TControl& control, const FormProperty& p)
    {
        // The casts find the control's class. FocusControl is only noted here and resolved once
        // all blocks are read; the other properties take effect at once.
        if (auto* label = dynamic_cast<TLabel*>(&control)) {
            if (p.name == "Caption")
                label->SetCaption(Text(p));
            else if (p.name == "AutoSize")
                label->SetAutoSize(Boolean(p));
            else if (p.name == "FocusControl")
                focusControls_.push_back({label, &p});
            else
                return false;
        } else if (auto* button = dynamic_cast<TButton*>(&control)) {
            if (p.name == "Caption")
                button->SetCaption(Text(p));
            else if (p.name == "OnClick")
                button->OnClick = NotifyHandler(p);
            else
                return false;
        } else if (auto* edit = dynamic_cast<TEdit*>(&control)) {
            if (p.name == "Text")
                edit->SetText(Text(p));
            else
                return false;
        } else if (auto* list = dynamic_cast<TListBox*>(&control)) {
            if (p.name == "ItemHeight")
                list->SetItemHeight(Positive(p));
            else if (p.name == "OnClick")
                list->OnClick = NotifyHandler(p);
            else
                return false;
        } else if (auto* box = dynamic_cast<TPaintBox*>(&control)) {
            if (p.name == "OnPaint")
                box->OnPaint = NotifyHandler(p);
            else if (p.name == "OnMouseUp")
                box->OnMouseUp = MouseHandler(p);
            else
                return false;
        } else {
            return false;
        }
        return true;
    }

    // Left and Top may be negative, sizes may not. False means the property is not a bound and
    // another method should try it.
    bool ApplyBounds(TControl& control, const FormProperty& p)
    {
        if (p.name == "Left")
            control.SetLeft(Integer(p));
        else if (p.name == "Top")
            control.SetTop(Integer(p));
        else if (p.name == "Width")
            control.SetWidth(NotNegative(p));
        else if (p.name == "Height")
            control.SetHeight(NotNegative(p));
        else
            return false;
        return true;
    }

    // The dotted names come from groups: the reader turns Font { Height = -11 } into the property
    // Font.Height.
    bool ApplyFont(TControl& control, const FormProperty& p)
    {
        if (p.name == "Font.Name") {
            control.SetFontName(Text(p));
        } else if (p.name == "Font.Height") {
            const int height = Integer(p);
            // SetFontHeight would turn 11 into -11 and take 0 as no height of its own; a
            // description has to write the negative number itself.
            if (height >= 0)
                throw EFormError(p.line, "Font.Height is the character height in pixels as a negative "
                                         "number, such as -11");
            control.SetFontHeight(height);
        } else if (p.name == "Font.Color") {
            control.SetFontColor(Color(p));
        } else {
            return false;
        }
        return true;
    }

    void SetTabOrder(TWinControl& control, const FormProperty& p)
    {
        const int order = NotNegative(p);
        // An order is never negative here, so it cannot match the -1 of a control without one. The
        // control's own entry is still -1 too, as the reader refuses a property given twice in a
        // block.
        for (const TabStop& stop : tabStops_)
            if (stop.order == order)
                throw EFormError(p.line, "TabOrder " + std::to_string(order) + " is already that of '" +
                                             stop.control->Name() + "' (line " + std::to_string(stop.line) + ")");
        for (TabStop& stop : tabStops_)
            if (stop.control == &control) {
                stop.order = order;
                stop.line = p.line;
            }
    }

    void ResolveFocusControls()
    {
        for (const NamedControl& named : focusControls_) {
            const FormProperty& p = *named.property;
            if (p.value.kind != FormValue::Kind::Name)
                throw EFormError(p.line, p.name + " needs the name of a control");
            // Only controls inserted into the form are searched, which is why this waits until the
            // last block is done.
            TControl* target = form_.FindControl(p.value.text);
            if (target == nullptr)
                throw EFormError(p.line, "there is no control '" + p.value.text + "' for " + p.name);
            auto* focusable = dynamic_cast<TWinControl*>(target);
            if (focusable == nullptr)
                throw EFormError(p.line, "'" + p.value.text + "' cannot take the focus and cannot be a " + p.name);
            named.label->SetFocusControl(focusable);
        }
    }

    // Those with a TabOrder by it, then the others as they were created.
    std::vector<TWinControl*> TabChain() const
    {
        std::vector<TabStop> stops = tabStops_;
        // Orders 2, none, 0, none give 0, 2, then the two without an order. Those two compare as
        // equal, and only a stable sort keeps them in the order of their blocks.
        std::stable_sort(stops.begin(), stops.end(), [](const TabStop& a, const TabStop& b) {
            const bool aGiven = a.order >= 0;
            const bool bGiven = b.order >= 0;
            if (aGiven != bGiven)
                return aGiven;
            return aGiven && a.order < b.order;
        });
        std::vector<TWinControl*> chain;
        for (const TabStop& stop : stops)
            chain.push_back(stop.control);
        return chain;
    }

    static EFormError NoSuchProperty(const std::string& className, const FormProperty& p)
    {
        return EFormError(p.line, "a " + className + " has no property '" + p.name + "'");
    }

    // A pattern such as 0xFFFFFFF5 therefore becomes -11, and 0xFFFFFFFF becomes -1, which
    // NotNegative and Positive refuse.
    static int Integer(const FormProperty& p)
    {
        if (p.value.kind != FormValue::Kind::Integer)
            throw EFormError(p.line, p.name + " needs a whole number");
        // Hexadecimal numbers above 0x7FFFFFFF are 32-bit patterns.
        return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(p.value.integer)));
    }

    static int NotNegative(const FormProperty& p)
    {
        const int value = Integer(p);
        if (value < 0)
            throw EFormError(p.line, p.name + " cannot be negative");
        return value;
    }

    static int Positive(const FormProperty& p)
    {
        const int value = Integer(p);
        if (value <= 0)
            throw EFormError(p.line, p.name + " must be greater than zero");
        return value;
    }

    static std::string Text(const FormProperty& p)
    {
        if (p.value.kind != FormValue::Kind::Text)
            throw EFormError(p.line, p.name + " needs a text in double quotes");
        return p.value.text;
    }

    static bool Boolean(const FormProperty& p)
    {
        // Only the bare lower-case words count: True, 1 and "true" in quotes are refused.
        if (p.value.kind == FormValue::Kind::Name && (p.value.text == "true" || p.value.text == "false"))
            return p.value.text == "true";
        throw EFormError(p.line, p.name + " needs true or false");
    }

    static TColor Color(const FormProperty& p)
    {
        // Tested on the 64-bit value, not through Integer, so that a large hexadecimal number is
        // refused instead of wrapping: 0xFF is accepted, 0x01000000 and -1 are not.
        if (p.value.kind == FormValue::Kind::Integer && p.value.integer >= 0 && p.value.integer <= 0xFFFFFF)
            return static_cast<TColor>(p.value.integer);
        if (p.value.kind == FormValue::Kind::Name)
            for (const ColorName& named : ColorNames)
                if (p.value.text == named.name)
                    return named.color;
        throw EFormError(p.line, p.name + " needs a colour: a name such as clBtnFace, or 0x00BBGGRR");
    }

    // The reference returned points into class_.handlers and holds as long as the FormClass does.
    const PublishedHandler& FindHandler(const FormProperty& p) const
    {
        if (p.value.kind != FormValue::Kind::Name)
            throw EFormError(p.line, p.name + " needs the name of a handler of " + class_.name);
        for (const PublishedHandler& handler : class_.handlers)
            if (handler.name == p.value.text)
                return handler;
        throw EFormError(p.line, class_.name + " has no handler '" + p.value.text + "'");
    }

    TNotifyEvent NotifyHandler(const FormProperty& p) const
    {
        const PublishedHandler& handler = FindHandler(p);
        // A published handler may have its notify function, its mouse function or both set; the
        // one that fits the event must be there before it is called with the form.
        if (!handler.notify)
            throw EFormError(p.line, "'" + handler.name + "' handles mouse events and does not fit " + p.name);
        return handler.notify(form_);
    }

    TMouseEvent MouseHandler(const FormProperty& p) const
    {
        const PublishedHandler& handler = FindHandler(p);
        if (!handler.mouse)
            throw EFormError(p.line, "'" + handler.name + "' is not a mouse event handler and does not fit " +
                                         p.name);
        return handler.mouse(form_);
    }

    TForm& form_;
    const FormClass& class_;
    // Names of the blocks met so far, for finding both doubles and declared controls left out.
    std::set<std::string> described_;
    // In the order of the blocks, which TabChain keeps for controls without a TabOrder.
    std::vector<TabStop> tabStops_;
    std::vector<NamedControl> focusControls_;
};

}  // namespace

void LoadForm(TForm& form, const FormClass& formClass, std::string_view description)
{
    // The whole text is read before Load starts, so a syntax error leaves the form untouched. The
    // tree is a temporary that lives until Load returns, as long as focusControls_ needs it.
    Loader(form, formClass).Load(ReadFormDescription(description));
}
