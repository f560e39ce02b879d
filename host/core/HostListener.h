#pragma once

#include "sdk/HostApplication.h"

namespace NHost {

class KHostedBlock;

/// What a user interface wants to hear from the host. By itself, it ignores everything.
class KHostListener {
public:
    virtual ~KHostListener() = default;

    virtual void OnBlockAdded(KHostedBlock&) {}
    /// The block's view is gone, and the block is about to be.
    virtual void OnBlockRemoved(KHostedBlock&) {}
    virtual void OnModifiedChanged() {}
    virtual void OnHelpTopic(HelpTopic) {}
};

} // namespace NHost
