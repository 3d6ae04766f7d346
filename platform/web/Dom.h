#pragma once
// The page's side of the controls: functions of Dom.js, which builds and
// changes the elements. An element is known by a number; texts are UTF-8.
#include <cstdint>

extern "C" {

enum DomKind { DomForm, DomPaintBox, DomLabel, DomEdit, DomButton, DomListBox };

// A new element of the kind inside the client area of the window `parent`
// (-1 for a window, which goes on the page).
int DomCreate(int kind, int parent);
void DomRemove(int element);

void DomSetName(int element, const char* name);
void DomSetBounds(int element, int left, int top, int width, int height);
// A label's size as its text makes it.
int DomNaturalWidth(int element);
int DomNaturalHeight(int element);
void DomSetEnabled(int element, int enabled);
void DomSetVisible(int element, int visible);
int DomIsVisible(int element);
void DomSetFont(int element, const char* name, int pixels);
// rgb is 0x00BBGGRR.
void DomSetTextColor(int element, std::uint32_t rgb);
void DomSetBackground(int element, std::uint32_t rgb);

// A window's caption, a label's or a button's caption, an edit's text.
void DomSetText(int element, const char* text);
// The text, in memory from malloc that the caller frees.
char* DomGetText(int element);

// A screen reader's name for the element: its own (empty for none), or the
// text of a label element (-1 for none) where it has none of its own.
void DomSetAccessibleName(int element, const char* name);
void DomSetNamingLabel(int element, int label);
// What a screen reader tells of the element beside its name.
void DomSetDescription(int element, const char* text);

void DomListAdd(int element, const char* line);
void DomListClear(int element);
void DomListSetItemHeight(int element, int pixels);
// The two lists scroll and select together from now on.
void DomKeepInStep(int list, int other);

// Draws the crosshair at pixel (x, y) over the paint box, never into its
// pixels: count marks of five numbers each (x, y, width, height in the paint
// box's pixels, 1 for the halo's colour); none hides it. Colours are
// 0x00BBGGRR.
void DomShowCrosshair(int element, int x, int y, const int* marks, int count, std::uint32_t colour,
                      std::uint32_t halo);

// Shows width x height pixels, 4 bytes each (red, green, blue, alpha).
void DomPaint(int element, const std::uint8_t* rgba, int width, int height);

// Puts the elements in this order for Tab and gives the first the focus.
void DomSetTabChain(const int* elements, int count);
void DomFocusFirst(int window);

// An action the program performs as the user would, told to the page's
// watchers of the user: kind 0 a click of the button, 1 a release at (x, y)
// of the paint box; after 0 before it runs, 1 after.
void DomPerformed(int element, int kind, int x, int y, int after);

// Brings the window into view and the keyboard into it, where it is not
// there already.
void DomBringToFront(int window);

// The text on the clipboard, as the browser's Copy puts it there.
void DomCopyText(const char* text);

// The error box: a modal dialog with the title, the stop sign, the text and
// an OK button. Boxes raised while one is open follow it in turn.
void DomErrorBox(const char* title, const char* text);

// Tells screen readers the text through the page's polite live region,
// which is not seen.
void DomAnnounce(const char* text);

// The page's language's decimal separator.
int DomDecimalSeparator();
}
