#pragma once

#include "ethernetig/model/EIGCategory.h"
#include "ethernetig/net/IpStack.h"

namespace NEthernetIG {

/// A generator's configuration: the addresses of its stack and the defaults of new messages, as a tree of categories.
class KEIGSettings final : private IObserver {
public:
    KEIGSettings() = default;
    KEIGSettings(const KEIGSettings&) = delete;
    KEIGSettings& operator=(const KEIGSettings&) = delete;

    /// Creates the tree with its defaults. This is a second step because the validator refers to the settings.
    void Build(const KRef<IEIGPropertyValidator>& routeValidator);

    KEIGCategory& GetRootCategory() { return mRoot; }
    /// Every property of the tree, in the order in which they are saved.
    KEIGPropertyCollection& GetProperties() { return mProperties; }
    const KEIGPropertyCollection& GetProperties() const { return mProperties; }

    KIpStack::Configuration GetStackConfiguration() const;

    /// The stack's properties can't change while it runs; nor can the manual addresses while the method is DHCP.
    void LockWhileRunning();
    void UnlockAfterRunning();

private:
    void OnNotify(IPublisher& publisher) override;

    void BuildStackCategory();
    void BuildMessageCategories(const KRef<IEIGPropertyValidator>& routeValidator);
    void SetAddressesLocked(bool locked);

    KEIGCategory mRoot;
    KEIGPropertyCollection mProperties;
};

} // namespace NEthernetIG
