#pragma once
// The in-memory side of the controls, for this folder's sources and for the
// tests that drive the window on it (included as "null/NullAccess.h"). The
// window's unit itself never includes this.
//
// Nothing is shown: every control is its state here. A test puts in what a
// user does (a mouse press and release at a point of the window, a key to
// the control with the focus, text typed into a field) and reads back what
// the window system would show or tell: the error boxes, the announcements,
// what a screen reader hears of each control, the focus, the lists' lines
// as shown, the clipboard, the plot's pixels with the focus marks over them.
// What happens is what happens on Qt's platform, for everything the window
// can observe.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Colors.h"
#include "Control.h"
#include "Events.h"

class TButton;
class TEdit;
class TForm;
class TLabel;
class TListBox;
class TPaintBox;

// What a screen reader is told a control is.
enum class AccessibleRole { Window, Chart, StaticText, EditableText, Button, List };

// A list's lines as shown: which is at the top, which selected, which has
// the keyboard's mark (only while the list has the focus).
struct ListView {
    int top = 0;        // the first line shown
    int selected = -1;  // -1: none
    int current = -1;   // -1: none
    std::vector<TListBox*> inStep;  // the lists that scroll and select with it
};

// The state of every control.
struct TControl::Impl {
    Impl(AccessibleRole role, TControl* window);
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl();

    AccessibleRole role;
    TControl* window;  // the window the control is on; null for a window
    bool shown = false;  // a window: shown (its controls are shown with it)
    std::string description;           // what a screen reader reads beside the name

    // A field's.
    std::string text;
    bool allSelected = false;  // typing replaces the whole text
    // A list's.
    ListView list;
    // A window's: the outer size it keeps at least (0: none), the order of
    // Tab, and the control with the focus.
    TColor background = clBtnFace;
    int minimumWidth = 0, minimumHeight = 0;
    std::vector<TControl*> tabChain;
    TControl* focused = nullptr;
    TControl* pressed = nullptr;  // the mouse's press was on it, until released
};

// The keys a test can press, whatever a keyboard calls them.
enum class NullKey {
    Tab, Return, Enter, Space, Left, Right, Up, Down, Home, End, PageUp, PageDown, Delete, Backspace,
    A, C, V,  // the letters the window's controls answer to (with Ctrl; A alone plays the plot)
    Plus, Minus,  // the plot's speed of sound
    F1, Escape,  // the window's own (TForm::OnFormKey)
};

// ---- For the tests: putting in what the user does.

// A mouse button pressed and then released at (x, y) of the window's client
// area. The press goes to the control under it (the last made, where
// controls overlap); the release goes to the control the press was on,
// wherever the pointer is by then, with the point counted from that
// control's top-left corner. On the plot the release enters a point; a
// press on a field, a button or a list line gives it the focus (the plot
// takes the focus from the keyboard only); a button released over itself is
// clicked; a press on a list's line selects it. Disabled controls take
// nothing.
void MousePress(TForm& window, int x, int y, TMouseButton button = mbLeft, TShiftState shift = {});
void MouseRelease(TForm& window, int x, int y, TMouseButton button = mbLeft, TShiftState shift = {});
// The same on a screen of `scale` device pixels per pixel (1.5 at 150 %):
// (x, y) is a device pixel of the window's client area, and the press or
// release is at the window's pixel it belongs to, by the rule of every
// platform (shared/PixelMarks.h, PixelOfDevicePixel).
void MousePressOnDevice(TForm& window, long x, long y, double scale, TMouseButton button = mbLeft,
                        TShiftState shift = {});
void MouseReleaseOnDevice(TForm& window, long x, long y, double scale, TMouseButton button = mbLeft,
                          TShiftState shift = {});

// A key pressed (and released) with the shift keys held (ssShift, ssCtrl,
// ssAlt), to the control with the focus; repeated: the key is held down and
// this is its repetition. Tab and Shift+Tab move the focus along the tab
// chain (without Ctrl or Alt); F1 and Escape go to the window's OnFormKey
// first, and on to the control only where it leaves them; on a button, Return and Enter alone and
// Space with any keys click it, once per press; on the plot, the arrows
// (Shift: by ten) move the keyboard's crosshair and Space, Return and Enter
// enter a point at it, without Ctrl or Alt; on a list, Up, Down, Home, End,
// PageUp and PageDown move its current and selected line (from the first
// where it has none) and Ctrl+C copies the selected line; on a field,
// Ctrl+A selects its text, Ctrl+C copies the selected text, Ctrl+V types
// the clipboard, Delete deletes the selected text and Backspace that or the
// last character. Other keys do nothing.
void PressKey(TForm& window, NullKey key, TShiftState shift = {}, bool repeated = false);

// Text typed into the field at its end, in place of its text where that is
// selected; nothing for a disabled field. The focus stays where it is.
void TypeText(TEdit& edit, const std::string& text);
// The whole text of the field selected, as a triple click selects it.
void SelectAllText(TEdit& edit);

// The focus to a control, as Tab gives it (a field's text is selected, a
// list's selected line, or else its first, becomes current): refused
// (false) for a control that cannot take it or is disabled.
bool SetFocus(TControl& control);

// The list scrolled to show `top` first, as its scroll bar does (kept
// within the lines it has); the wheel turned by notches over it, three lines
// a notch, negative towards the user (down the list), as a wheel counts.
void ScrollList(TListBox& list, int top);
void TurnWheel(TListBox& list, int notches);

// ---- For the tests: the calls run later (TApplication::RunLater).

// Each mouse press and release and each key above, once handled, runs the
// calls it left waiting (and those they leave in turn) before it returns, as the desktop's event loop runs
// them before the user's next input. While a HeldCalls lives they wait
// instead, for the test to look at what the input alone did and to run them
// itself.
class HeldCalls {
public:
    HeldCalls();
    ~HeldCalls();
    HeldCalls(const HeldCalls&) = delete;
    HeldCalls& operator=(const HeldCalls&) = delete;
};
// Runs the calls waiting, and those they leave, to the end, held or not; how
// many ran.
int RunWaitingCalls();

// ---- For the tests: reading back what the window system shows and tells.

// The control with the keyboard's focus on the window; null for none.
TControl* FocusedControl(const TForm& window);
// How many windows there are (made and not yet destroyed).
int WindowCount();
// The window last shown or brought to the front that is still shown; null
// for none.
const TForm* FrontWindow();
// The order in which Tab visits the controls: the designed order, then the
// plot (disabled controls are in it, and passed over).
const std::vector<TControl*>& FocusOrder(const TForm& window);

// What a screen reader hears of a control: its role, its name (its own or
// its label's; a button's or label's caption, a window's caption where it
// has none), its description (the plot's: what it shows, and where the
// crosshair is while it has the focus), and the label that names it.
AccessibleRole RoleOf(const TControl& control);
std::string ReadName(const TControl& control);
std::string ReadDescription(const TControl& control);
const TLabel* NamingLabel(const TControl& control);

// A list as shown.
const ListView& ViewOf(const TListBox& list);
// How many whole lines the list shows at once.
int ShownLines(const TListBox& list);
// The line of the list marked for a screen reader as focused: its current
// line while it has the focus; -1 otherwise.
int FocusedLine(const TListBox& list);

// The plot as shown: the canvas's pixel with, while the plot has the focus,
// the focus mark and the keyboard's crosshair over it; InvalidColor outside.
TColor ShownPixel(const TPaintBox& box, int x, int y);
// Where the keyboard's crosshair is on the plot.
struct CrosshairAt {
    int x, y;
};
CrosshairAt CrosshairOf(const TPaintBox& box);
// How many times the plot has been painted (OnPaint run).
int PaintCount(const TPaintBox& box);

// An error box as it was shown: its title and its (shortened) text.
struct ShownErrorBox {
    std::string title;
    std::string text;
};
// The error boxes shown (none while a test takes the reports itself through
// TApplication::SetErrorReport) and the announcements handed to screen
// readers, since the last ForgetRecords().
const std::vector<ShownErrorBox>& ErrorBoxes();
const std::vector<std::string>& AnnouncementsMade();
// The clipboard's text, which Ctrl+C on a list and
// TApplication::CopyToClipboard set and Ctrl+V in a field types; a test
// may set it.
std::string& Clipboard();
// Forgets the error boxes and announcements recorded and empties the clipboard.
void ForgetRecords();

// The sound output (SoundOutput.h): every buffer it was given to play, in
// order; the one playing played to its end (its `finished` run; false when
// none is playing); whether the machine has an audio device (at first it
// has); everything forgotten and the device back.
const std::vector<std::vector<std::int16_t>>& SoundsPlayed();
bool FinishSound();
void SetAudioDevice(bool present);
void ForgetSounds();

// ---- For this folder's sources.

inline std::unique_ptr<TControl::Impl> PartFor(AccessibleRole role, TControl* window)
{
    return std::make_unique<TControl::Impl>(role, window);
}

// The window a control is on (the window itself for a window).
TForm& WindowOf(TControl& control);
const TForm& WindowOf(const TControl& control);

// How the focus came to a control: a field reached by Tab has its text
// selected, one clicked has not.
enum class FocusReason { Keyboard, Mouse };
// The focus to the control (which must be able to take it), the one that
// had it told first.
void MoveFocus(TForm& window, TControl& control, FocusReason reason);
// To the next (or previous) control of the tab chain that takes it, round
// from the last to the first.
void MoveFocusAlongChain(TForm& window, bool forward);
// Whether the control can take the focus now.
bool TakesFocus(const TControl& control);
// What each kind of control does when the focus leaves or reaches it.
void FocusLeft(TControl& control);
void FocusReached(TControl& control, FocusReason reason);

// Keys on each kind of control; false where the key is not theirs.
bool ButtonKey(TButton& button, NullKey key, TShiftState shift, bool repeated);
bool EditKey(TEdit& edit, NullKey key, TShiftState shift);
bool ListKey(TListBox& list, NullKey key, TShiftState shift);
bool PlotKey(TPaintBox& box, NullKey key, TShiftState shift, bool repeated);
// The focus left (false) or reached a list or the plot.
void ListFocusChanged(TListBox& list, bool focused, FocusReason reason);
void PlotFocusChanged(TPaintBox& box);
// A press on the list's line at y from its top.
void ListPressed(TListBox& list, int y);
// The plot shown for the first time: painted.
void PlotShown(TPaintBox& box);
// The list's selected line set by the keyboard or the mouse (it is then
// current), with those kept in step.
void MoveCurrentLine(TListBox& list, int line);

// The window now in front of the others (null: none), and a window's part
// gone with its window.
void NoteFrontWindow(const TForm* window);
void ForgetWindow(const TControl::Impl* part);

// An input handled: the calls waiting run, unless held.
void RunCallsAfterInput();

// Records an error box or an announcement.
void RecordErrorBox(const std::string& title, const std::string& text);
void RecordAnnouncement(const std::string& text);
