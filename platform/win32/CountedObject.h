#pragma once
// The reference count of a COM object of ours (an interface it implements
// for screen readers): created with one reference, deleted at its last
// Release. The object answers QueryInterface itself.
#include <windows.h>

template <class Interface>
class CountedObject : public Interface {
public:
    CountedObject() = default;
    CountedObject(const CountedObject&) = delete;
    CountedObject& operator=(const CountedObject&) = delete;

    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&count_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&count_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

protected:
    virtual ~CountedObject() = default;

private:
    LONG count_ = 1;
};
