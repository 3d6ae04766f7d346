/*
 * Reads names, descriptions and roles through a window's IAccessible object. Each query gets the
 * object through ObjectOf, makes one call on it and releases it. Failures come back as marker
 * texts or -1 rather than as exceptions, so a test's comparison shows them.
 */
#include "Msaa.h"

#include <cstdio>

#include "win32/Win32Access.h"

namespace {
// One of the window's objects (its client area, its scroll bar), or null
// with the error in `failure`.
IAccessible* ObjectOf(HWND hwnd, std::string& failure, LONG part = OBJID_CLIENT)
{
    // The caller owns the returned reference and must release it.
    IAccessible* object = nullptr;
    const HRESULT found = AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(part), __uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&object));
    // A call that succeeds but gives no object also fails here, with the code 00000000.
    if (FAILED(found) || object == nullptr) {
        char code[32];
        std::snprintf(code, sizeof code, "%08lx", static_cast<unsigned long>(found));
        failure = std::string("(no object: ") + code + ")";
        return nullptr;
    }
    return object;
}

using ReadText = HRESULT (*)(IAccessible& object, VARIANT child, BSTR* text);

// One of the texts the window's object gives (its name, its description)
// for itself or a child, the BSTR freed and the object released.
std::string TextOf(HWND hwnd, LONG child, ReadText read)
{
    std::string failure;
    IAccessible* object = ObjectOf(hwnd, failure);
    if (object == nullptr)
        return failure;
    BSTR text = nullptr;
    const HRESULT result = read(*object, ChildVariant(child), &text);
    // The object can go before the text is read, because the BSTR belongs to the caller.
    object->Release();
    // Only S_OK counts: S_FALSE, the usual answer for a missing property, gives "(none)".
    const std::string narrow = result == S_OK && text != nullptr ? BstrText(text) : "(none)";
    // Freed after the copy is made; a null BSTR is allowed here.
    SysFreeString(text);
    return narrow;
}
}  // namespace

VARIANT ChildVariant(LONG child)
{
    VARIANT which;
    VariantInit(&which);
    which.vt = VT_I4;
    which.lVal = child;
    return which;
}

std::string BstrText(BSTR text)
{
    // The stored length is used because a BSTR may hold embedded null characters.
    return text == nullptr ? std::string() : Narrow(std::wstring(text, SysStringLen(text)));
}

std::string NameOf(HWND hwnd, LONG child)
{
    // The lambda captures nothing, so it converts to the plain function pointer ReadText.
    return TextOf(hwnd, child,
                  [](IAccessible& object, VARIANT which, BSTR* text) { return object.get_accName(which, text); });
}

std::string DescriptionOf(HWND hwnd)
{
    return TextOf(hwnd, CHILDID_SELF, [](IAccessible& object, VARIANT which, BSTR* text) {
        return object.get_accDescription(which, text);
    });
}

long RoleOf(HWND hwnd, LONG part)
{
    std::string failure;
    IAccessible* object = ObjectOf(hwnd, failure, part);
    if (object == nullptr)
        return -1;
    VARIANT role;
    VariantInit(&role);
    const HRESULT result = object->get_accRole(ChildVariant(CHILDID_SELF), &role);
    object->Release();
    // A role may also be given as a string in the VARIANT; lVal is meaningful only for VT_I4.
    return result == S_OK && role.vt == VT_I4 ? role.lVal : -1;
}
