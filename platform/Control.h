#pragma once
// The base of every control: a name, a place on its window, and the state all
// controls share. Each control stands for one thing of the window system (a
// Qt widget, an element of the page, a window of USER), which it owns through
// its Impl. The state is kept here, once for every platform
// (shared/Control.cpp); the platform only shows it (shared/ShowControl.h).
#include <memory>
#include <string>

#include "Colors.h"
#include "Events.h"

class TForm;
class TLabel;

class TControl : public TObject {
public:
    // The platform's side of the control, defined in the platform's own
    // folder; only that platform's code sees into it (through ImplOf).
    struct Impl;

    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    ~TControl() override;

    // The name the form description gives the control.
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);

    // Position within the window's client area and size, in logical pixels
    // (a window's: its place on the screen and its outer size).
    int Left() const { return left_; }
    int Top() const { return top_; }
    virtual int Width() const;
    virtual int Height() const;
    virtual void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

    // A disabled control takes no input and cannot be focused.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Visible on the screen (its window shown and it not hidden).
    bool Visible() const;
    void Show();

    // The font, taken from the window unless set on the control itself
    // (empty and 0 where neither has one: the window system's own). The
    // height is the character height in pixels, below zero as in the design;
    // SetFontHeight takes it either way.
    std::string FontName() const;
    int FontHeight() const;
    void SetFontName(const std::string& name);
    void SetFontHeight(int height);
    // A system colour leaves the theme's text colour.
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);

    // What a screen reader calls the control. A field or list named by a
    // label (TLabel::SetFocusControl) takes the label's caption unless it
    // has a name of its own.
    std::string AccessibleName() const;
    void SetAccessibleName(const std::string& name);

protected:
    // Takes ownership of the platform's side.
    explicit TControl(std::unique_ptr<Impl> impl);

private:
    friend Impl& ImplOf(const TControl& control) { return *control.impl_; }
    // The window a control is put on gives it its font; a label links the
    // control it names.
    friend class TForm;
    friend class TLabel;

    std::string name_;
    bool enabled_ = true;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::string fontName_;  // empty: the window's
    int fontHeight_ = 0;    // below zero; 0: the window's
    TColor fontColor_ = clWindowText;
    std::string accessibleName_;           // its own: empty for none
    const TLabel* namingLabel_ = nullptr;  // otherwise this label's caption
    const TControl* window_ = nullptr;     // none for a window
    std::unique_ptr<Impl> impl_;
};

// A control that can take the keyboard focus; the form loader puts these in
// the order of their TabOrder.
class TWinControl : public TControl {
protected:
    using TControl::TControl;
};
