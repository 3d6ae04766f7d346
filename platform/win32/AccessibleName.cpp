// A control's accessible name through MSAA, and the plot's role and
// description. The system's own object for a window
// (CreateStdAccessibleObject) names an edit by its text, or on Windows by a
// label before it; neither is the name the form gives (a label's caption
// that is not just before its field, "Color RGB: rosso"); and it knows the
// plot only as a client area. So a control with a name of its own answers
// WM_GETOBJECT with a thin IAccessible that asks the system's object for
// everything but the name, and for the plot also but its role (a chart) and
// its description (what it shows, and where the crosshair is).
// Wine does not implement the Dynamic Annotation API (SetHwndPropStr), and
// this way needs nothing that Wine lacks. The interfaces' ids by __uuidof:
// mingw's oleacc library gives IID_IAccessible as the address of an import
// thunk, not of the id.
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include "CountedObject.h"
#include "ListBox.h"
#include "PaintBox.h"
#include "Win32Access.h"

namespace {
constexpr UINT_PTR kNameSubclass = 3;

class NamedAccessible final : public CountedObject<IAccessible> {
public:
    NamedAccessible(IAccessible* inner, HWND hwnd) : inner_(inner), hwnd_(hwnd) {}

    // IUnknown: this object for its own interfaces, the system's for the
    // rest (IEnumVARIANT, IOleWindow, IServiceProvider).
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (out == nullptr)
            return E_POINTER;
        if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IDispatch)) || IsEqualIID(iid, __uuidof(IAccessible))) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return inner_->QueryInterface(iid, out);
    }

    // The one answer of its own: the control's name as it is now, for the
    // window itself (its children, the list's lines, keep the system's).
    // A list's line is named by its whole text, which the program draws
    // itself (Wine's object for a list names no line).
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        const TControl* control = ControlOf(hwnd_);
        if (name == nullptr || control == nullptr || child.vt != VT_I4)
            return inner_->get_accName(child, name);
        if (child.lVal != CHILDID_SELF) {
            const auto* list = dynamic_cast<const TListBox*>(control);
            if (list == nullptr || child.lVal < 1 || child.lVal > list->Items()->Count())
                return inner_->get_accName(child, name);
            return Give(list->Items()->Strings(child.lVal - 1), name);
        }
        if (control->AccessibleName().empty())
            return inner_->get_accName(child, name);
        return Give(control->AccessibleName(), name);
    }

    // IDispatch and the rest of IAccessible: the system's object.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { return inner_->GetTypeInfoCount(n); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID lcid, ITypeInfo** info) override
    {
        return inner_->GetTypeInfo(i, lcid, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT n, LCID lcid, DISPID* ids) override
    {
        return inner_->GetIDsOfNames(iid, names, n, lcid, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argument) override
    {
        return inner_->Invoke(id, iid, lcid, flags, params, result, exception, argument);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return inner_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* n) override { return inner_->get_accChildCount(n); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override
    {
        return inner_->get_accChild(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return inner_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override
    {
        const TPaintBox* plot = PlotOf(child);
        if (text == nullptr || plot == nullptr)
            return inner_->get_accDescription(child, text);
        return Give(PlotDescription(*plot), text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (role == nullptr || PlotOf(child) == nullptr)
            return inner_->get_accRole(child, role);
        VariantInit(role);
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_CHART;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return inner_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return inner_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        return inner_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override
    {
        return inner_->get_accKeyboardShortcut(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return inner_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return inner_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return inner_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return inner_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        return inner_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        return inner_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override
    {
        return inner_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return inner_->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return inner_->put_accName(child, name); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return inner_->put_accValue(child, value);
    }

private:
    ~NamedAccessible() override { inner_->Release(); }

    static HRESULT Give(const std::string& text, BSTR* out)
    {
        const std::wstring wide = Widen(text);
        *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
        return *out != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    // The paint box, when the question is about the window itself and the
    // window is one.
    const TPaintBox* PlotOf(const VARIANT& child) const
    {
        if (child.vt != VT_I4 || child.lVal != CHILDID_SELF)
            return nullptr;
        return dynamic_cast<const TPaintBox*>(ControlOf(hwnd_));
    }

    IAccessible* inner_;
    HWND hwnd_;
};

LRESULT CALLBACK NameProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(hwnd, NameProcedure, kNameSubclass);
    // The object id comes as a 32-bit number in a wider lParam.
    const TControl* control = ControlOf(hwnd);
    if (message != WM_GETOBJECT || static_cast<LONG>(lParam) != OBJID_CLIENT || control == nullptr ||
        (control->AccessibleName().empty() && dynamic_cast<const TPaintBox*>(control) == nullptr))
        return DefSubclassProc(hwnd, message, wParam, lParam);
    IAccessible* inner = nullptr;
    if (FAILED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&inner))))
        return DefSubclassProc(hwnd, message, wParam, lParam);
    auto* named = new NamedAccessible(inner, hwnd);
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, named);
    named->Release();  // LresultFromObject holds its own reference
    return result;
}
}  // namespace

void ExposeAccessibleName(HWND hwnd)
{
    SetWindowSubclass(hwnd, NameProcedure, kNameSubclass, 0);
}
