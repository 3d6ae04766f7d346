#pragma once
// A window read as a screen reader on Windows reads it: its object from
// AccessibleObjectFromWindow, then the object's name, description and role
// for itself or for one of its children (a list's line). Each reader asks
// for the object afresh and releases it, as a reader does, so that what the
// window answers to WM_GETOBJECT is tested every time.
#include <windows.h>

#include <oleacc.h>

#include <string>

// The VARIANT that names the object itself (CHILDID_SELF) or one of its
// children.
VARIANT ChildVariant(LONG child);

// The UTF-8 text of a BSTR, by its own length; empty for a null one.
std::string BstrText(BSTR text);

// The window's name for itself or for a child; "(none)" when it has none,
// "(no object: <HRESULT>)" when the window gives no object.
std::string NameOf(HWND hwnd, LONG child = CHILDID_SELF);

// The window's description of itself; "(none)" and "(no object: ...)" as
// for NameOf.
std::string DescriptionOf(HWND hwnd);

// The role (ROLE_SYSTEM_...) of the window's client area, or of another of
// its parts (OBJID_VSCROLL: its vertical scroll bar); -1 when it gives no
// object or no role.
long RoleOf(HWND hwnd, LONG part = OBJID_CLIENT);
