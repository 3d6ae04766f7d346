#pragma once
// The base of every control in the browser: a name, a place on its window,
// and the state all controls share. Each control stands for one element of
// the page (see Dom.h), which it owns.
#include <string>

#include "Colors.h"
#include "Events.h"

class TControl : public TObject {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    ~TControl() override;

    // The name the form description gives the control.
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);

    // Position within the window's client area and size, in CSS pixels.
    virtual int Left() const { return left_; }
    virtual int Top() const { return top_; }
    virtual int Width() const { return width_; }
    virtual int Height() const { return height_; }
    virtual void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

    // A disabled control takes no input and cannot be focused.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Visible on the page (its window shown and it not hidden).
    bool Visible() const;
    void Show();

    // The font, taken from the window unless set on the control itself. A
    // height below zero is the character height in pixels, as in the design.
    std::string FontName() const;
    int FontHeight() const;
    void SetFontName(const std::string& name);
    void SetFontHeight(int height);
    // A system colour leaves the page's text colour.
    void SetFontColor(TColor color);

    // What a screen reader calls the control. A field or list named by a
    // label (TLabel::SetFocusControl) takes the label's caption unless it
    // has a name of its own.
    std::string AccessibleName() const;
    void SetAccessibleName(const std::string& name);
    // For TLabel: the label that names the control.
    void SetNamingLabel(const TControl* label);

    // The page element of the control.
    int Element() const { return element_; }

    // The control whose element an event of the page came from, if any.
    static TControl* FromElement(int element);

protected:
    // Takes ownership of the element; the font is the parent's until set.
    explicit TControl(int element, const TControl* parent = nullptr);

private:
    std::string name_;
    int element_;
    const TControl* parent_;
    std::string fontName_;  // empty: the parent's
    int fontHeight_ = 0;    // 0: the parent's
    std::string accessibleName_;             // its own: empty for none
    const TControl* namingLabel_ = nullptr;  // otherwise this label's caption
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool enabled_ = true;
};

// A control that can take the keyboard focus; the form loader puts these in
// the order of their TabOrder.
class TWinControl : public TControl {
protected:
    using TControl::TControl;
};
