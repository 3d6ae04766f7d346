#pragma once
// What an event handler is given.
#include <functional>

class TObject {
public:
    virtual ~TObject() = default;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle, mbExtra1, mbExtra2 };

// The keys and mouse buttons held when an event happened.
enum TShiftKey : unsigned {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
};

struct TShiftState {
    unsigned keys = 0;  // TShiftKey bits
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// The keys a window answers itself, whichever of its controls has the focus:
// F1, the key for the window that explains, and Escape.
enum class TFormKey { Help, Cancel };
// Handled set true takes the key: the control with the focus does not see it.
using TFormKeyEvent = std::function<void(TObject* Sender, TFormKey Key, bool& Handled)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
