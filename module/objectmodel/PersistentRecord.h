#pragma once

#include "framework/com/Bstr.h"
#include "framework/com/ComObject.h"
#include "sdk/Persistence.h"

/// The base of the records that blocks keep in the host's configuration. Each names its kId and its kProgramId; an
/// owner recognises one among its children by querying for the class itself.
template <class Record>
class KPersistentRecord : public KComObject<IPersistentObject> {
public:
    HRESULT GetClassName(BSTR* name) override { return CopyOut(Record::kProgramId, name); }

private:
    void* FindInterface(REFIID id) override
    {
        return id == Record::kId ? static_cast<Record*>(this) : KComObject::FindInterface(id);
    }
};
