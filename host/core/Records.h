#pragma once

// Between the module's persistent objects and the configuration's records. A failure raises a KHostError that starts
// with the record's place, such as "blocks[0].children[2]".

#include "host/core/ModuleClasses.h"
#include "host/core/config/Configuration.h"
#include "sdk/Persistence.h"

namespace NHost {

/// Checks the classes of the record and of all its descendants, also of those that no object would ask for.
void RequireKnownClasses(const KModuleClasses& classes, const KRecord& record, const std::string& place);

void LoadObject(IPersistentObject& object, const KModuleClasses& classes, const KRecord& record,
                const std::string& place);
KRecord SaveObject(IPersistentObject& object, const std::string& place);

} // namespace NHost
