#pragma once
// A rectangle of the window that the program draws on itself: a canvas of
// the page that shows the pixels of its TCanvas one to one.
//
// Its picture is kept on its canvas and shown as it is; OnPaint runs only
// when the paint box is first shown and on Refresh.
#include <memory>

#include "Canvas.h"
#include "Control.h"

class TForm;

class TPaintBox final : public TControl {
public:
    static constexpr const char* ClassName = "TPaintBox";

    explicit TPaintBox(TForm& owner);
    ~TPaintBox() override;

    TCanvas* Canvas() { return canvas_.get(); }
    const TCanvas* Canvas() const { return canvas_.get(); }

    // Runs OnPaint now and shows the result at once.
    void Refresh();

    void SetBounds(int left, int top, int width, int height) override;

    TNotifyEvent OnPaint;
    // Every mouse button release after a press on the paint box, wherever
    // the pointer is by then: X and Y may lie outside the paint box.
    TMouseEvent OnMouseUp;

    // What the page does when a button is released after a press on it.
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    // Paints every paint box for the first time (their window is shown).
    static void FirstShowing();

    // Brings the pictures of every paint box that changed to the page.
    static void ShowChanges();

private:
    void Paint();
    void ShowPicture();
    void Changed();
    void Described();

    std::unique_ptr<TCanvas> canvas_;
    bool stale_ = false;
};
