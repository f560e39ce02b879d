// This library is loaded and unloaded with every measurement, and with it its own copy of the C++ run time, which
// expects to stay until the process ends. For the same reason no function here has a static local with a constructor:
// the first one makes the thread library take two handles and a thread-local slot for good.

namespace __gnu_cxx {
void __freeres() noexcept;
} // namespace __gnu_cxx

/// Gives back the 73 KiB that the run time sets aside for throwing exceptions when memory is short.
[[gnu::destructor]] static void FreeRunTimeReserve()
{
    __gnu_cxx::__freeres();
}
