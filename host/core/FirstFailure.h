#pragma once

#include "framework/com/Boundary.h"

#include <exception>

namespace NHost {

/// The module may carry on, and answer S_OK, after one of its calls into the host has failed. This keeps the first such
/// failure until the module has returned.
class KFirstFailure {
public:
    /// Runs the body of a COM operation, as Boundary does.
    template <class Body>
    HRESULT Guard(Body&& body) noexcept
    {
        return Boundary([&] {
            try {
                return body();
            } catch (...) {
                if (!mFailure)
                    mFailure = std::current_exception();
                throw;
            }
        });
    }

    void RaiseFailure() const
    {
        if (mFailure)
            std::rethrow_exception(mFailure);
    }

private:
    std::exception_ptr mFailure;
};

} // namespace NHost
