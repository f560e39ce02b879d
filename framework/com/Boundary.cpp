#include "framework/com/Boundary.h"

#include <new>

HRESULT ResultOfCurrentException() noexcept
{
    try {
        throw;
    } catch (const KResultError& error) {
        return error.Code();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}
