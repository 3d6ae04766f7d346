#pragma once
// A rectangle of the window that the program draws on itself.
//
// Its picture is kept on its canvas and shown as it is: when the window is
// covered, minimised or restored the picture comes back unchanged, and
// OnPaint runs only when the paint box is first shown and on Refresh.
#include <memory>

#include "Canvas.h"
#include "Control.h"

class TForm;

class TPaintBox final : public TControl {
public:
    static constexpr const char* ClassName = "TPaintBox";

    // The platform's side of the paint box (beside its TControl::Impl).
    struct Impl;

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

    // A left button released at (x, y), as the user would release it: its
    // OnMouseUp, told to the window system as the user's release is.
    void ReleaseAt(int x, int y);

private:
    friend Impl& ImplOf(const TPaintBox& box) { return *box.impl_; }

    std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<Impl> impl_;
};
