#pragma once
// A window with controls on it, built from its form description.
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
    // 586 x 348, which is what the controls were placed in. A window system
    // that sizes a window by its client area and adds a frame of its own
    // (Qt's) is given the client area; the page draws the designed frame and
    // caption bar itself and places the window itself, so there Left and Top
    // are kept but do not move it.
    static constexpr int DesignFrame = 4;
    static constexpr int DesignCaptionBar = 19;
    int Width() const override;
    int Height() const override;
    int ClientWidth() const;
    int ClientHeight() const;

    // The caption bar's text (in the page, also the page's title).
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // The background. A system colour leaves the theme's.
    void SetColor(TColor color);

    // Runs once, after the window and its controls have been built.
    TNotifyEvent OnCreate;

    // From now on the window cannot be made smaller than it is: smaller, it
    // would hide controls the design placed to the pixel. (The page always
    // shows it at its designed size, and scrolls where the browser's window
    // is smaller.)
    void KeepDesignSizeAsMinimum();

    // Shows the window, moved where needed to lie wholly on its screen
    // (where the platform places its windows).
    void Show();

    // Hides the window; closing the main window ends the program.
    void Close();

    // Raises the shown window above the program's others and gives it the
    // keyboard (where the window system lets a program do so).
    void BringToFront();

    // F1 or Escape pressed anywhere in the window, before the control with
    // the focus sees it.
    TFormKeyEvent OnFormKey;

    // The controls, in the order they were created.
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)).get(); }
    TControl* FindControl(const std::string& name) const;

    // For the form loader: takes ownership of a control created on this
    // window, sets the order in which Tab moves the focus, runs OnCreate.
    void InsertControl(std::unique_ptr<TControl> control);
    void SetTabChain(const std::vector<TWinControl*>& chain);
    void DoCreate();

private:
    std::string caption_;
    std::vector<std::unique_ptr<TControl>> controls_;
};
