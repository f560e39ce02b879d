#pragma once

#include "objectmodel/OMMacId.h"
#include "objectmodel/OMMutableArray.h"

/// One origin of a MAC address that the user can select: an adapter of the host, the current channel's adapter,
/// broadcast, or manual entry.
class KAdapterDescription : public KOMObject {
public:
    /// The channel of the entries that stand for no adapter.
    static constexpr int32_t kNoChannel = -1;

    /// Reloads the shared adapter texts.
    KAdapterDescription(const KOMMacId& macId, KStringBuffer name, int32_t channel, bool isCurrent);

    const KOMMacId& GetMacId() const { return mMacId; }
    /// The selection text that names this entry.
    const KStringBuffer& GetName() const { return mName; }
    int32_t GetChannel() const { return mChannel; }
    bool IsCurrent() const { return mIsCurrent; }
    KOMMacId::Kind GetKind() const;

private:
    KOMMacId mMacId;
    KStringBuffer mName;
    int32_t mChannel;
    bool mIsCurrent;
};

using KAdapterCollection = KOMMutableArray<KAdapterDescription>;

/// The kind of MAC address that a selection text stands for.
KOMMacId::Kind KindOfSelection(const KStringBuffer& text);
