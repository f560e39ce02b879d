#pragma once

#include <utility>

/// Owns a Windows handle, or none, and closes it with KCloser. It converts to the plain handle.
template <class Handle, class KCloser>
class KUniqueHandle {
public:
    KUniqueHandle() = default;
    explicit KUniqueHandle(Handle handle) : mHandle(handle) {}
    KUniqueHandle(KUniqueHandle&& other) noexcept : mHandle(other.Detach()) {}
    ~KUniqueHandle() { Reset(); }

    KUniqueHandle& operator=(KUniqueHandle&& other) noexcept
    {
        Reset(other.Detach());
        return *this;
    }

    Handle Get() const { return mHandle; }
    operator Handle() const { return mHandle; }

    void Reset(Handle handle = nullptr)
    {
        if (Handle old = std::exchange(mHandle, handle))
            KCloser()(old);
    }

    /// Gives the handle to the caller.
    Handle Detach() { return std::exchange(mHandle, nullptr); }

private:
    Handle mHandle = nullptr;
};
