#include "objectmodel/OMObject.h"

namespace {

/// Far from zero, so that a destructor which hands the object around doesn't delete it a second time.
constexpr uint32_t kDying = 0x40000000;

} // namespace

void KOMObject::Release() const
{
    if (--mReferences != 0)
        return;
    mReferences = kDying;
    delete this;
}
