// The client area of a window whose frame and caption bar are the design's,
// not a window system's: the page draws them itself, the in-memory platform
// has none to draw. Those platforms build this; Qt and Win32 ask their window
// system instead.
#include "Form.h"
#include "ShowControl.h"

int TForm::ClientWidth() const
{
    return DesignClientArea(TControl::Width(), TControl::Height()).width;
}

int TForm::ClientHeight() const
{
    return DesignClientArea(TControl::Width(), TControl::Height()).height;
}
