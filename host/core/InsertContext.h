#pragma once

#include "framework/com/ComObject.h"
#include "host/core/FirstFailure.h"
#include "host/core/Setup.h"
#include "sdk/Actions.h"

#include <functional>

namespace NHost {

/// Answers the channel of that bus on which a new block goes, or none when the user thinks better of it.
using KChannelPicker = std::function<std::optional<KChannelId>(BusType)>;

/// Where the plug-in's actions insert their blocks. The setup has one such place, beneath a channel, so this object is
/// the context, its position and the selected node in one. Which channel it is gets settled when the block is known.
class KInsertContext : public KComObject<IInsertContext, IInsertPosition, IInsertTarget, INodeKind>,
                       public KFirstFailure {
public:
    KInsertContext(KSetup& setup, KChannelPicker pickChannel) : mSetup(setup), mPickChannel(std::move(pickChannel)) {}

    HRESULT Insert(IUnknown* block, IInsertPosition* position) override;
    HRESULT GetPosition(IInsertPosition** position) override;
    HRESULT GetSelection(uint32_t number, IUnknown** object, uint32_t* count) override;
    HRESULT GetKind(NodeKind* kind) override;

private:
    KSetup& mSetup;
    KChannelPicker mPickChannel;
};

} // namespace NHost
