#pragma once
// A window with controls on it, built from its form description. In the
// page it is drawn as the designed window: a frame, a caption bar with the
// window's caption and the client area the controls are placed in.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Control.h"

class TForm : public TWinControl {
public:
    static constexpr const char* ClassName = "TForm";

    TForm();
    ~TForm() override;

    // Left, Top, Width and Height are the window's outer position and size,
    // frame included, as the window was designed: DesignFrame pixels on the
    // left, right and bottom and a caption bar of DesignCaptionBar pixels
    // above the client area. 594 x 375 outside is a client area of
    // 586 x 348, which is what the controls were placed in. The page places
    // the window itself, so Left and Top are kept but do not move it.
    static constexpr int DesignFrame = 4;
    static constexpr int DesignCaptionBar = 19;
    void SetBounds(int left, int top, int width, int height) override;
    int ClientWidth() const;
    int ClientHeight() const;

    // The caption bar's text, also the page's title.
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // The background. A system colour leaves the page's.
    void SetColor(TColor color);

    // Runs once, after the window and its controls have been built.
    TNotifyEvent OnCreate;

    // The window cannot be made smaller than it is. On the page it always
    // has its designed size, and the page scrolls where the browser's window
    // is smaller.
    void KeepDesignSizeAsMinimum() {}

    // Hides the window.
    void Close();

    // The controls, in the order they were created.
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* FindControl(const std::string& name) const;

    // For the form loader: takes ownership of a control created on this
    // window, sets the order in which Tab moves the focus, runs OnCreate.
    void InsertControl(std::unique_ptr<TControl> control);
    void SetTabChain(const std::vector<TWinControl*>& chain);
    void DoCreate();

    // Gives the focus to the first control of the tab chain that takes it.
    void FocusFirst();

private:
    std::string caption_;
    std::vector<std::unique_ptr<TControl>> controls_;
};
