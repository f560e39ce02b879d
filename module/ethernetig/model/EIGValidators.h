#pragma once

#include "ethernetig/model/EIGPropertyChecks.h"
#include "ethernetig/net/IpStack.h"

namespace NEthernetIG {

class KEIGProperty;
class KEIGSettings;

/// Pulls a number back between 0 and a maximum.
class KEIGLimitedNumberCorrector : public IEIGPropertyCorrector {
public:
    explicit KEIGLimitedNumberCorrector(int32_t maximum) : mMaximum(maximum) {}

    bool Correct(KOMValue* value) override;

private:
    int32_t mMaximum;
};

/// A validator that explains each fault with a text of the string table.
class KEIGValidator : public IEIGPropertyValidator {
public:
    bool Validate(const KOMValue* value) final;
    KStringBuffer GetMessage() const final;

protected:
    /// The string id of what is wrong with a value.
    using Fault = std::optional<unsigned>;

    virtual Fault FindFault(const KOMValue* value) const = 0;

private:
    Fault mFault;
};

/// Accepts 1 to 65535.
class KEIGLimitedNumberValidator : public KEIGValidator {
public:
    explicit KEIGLimitedNumberValidator(unsigned messageId) : mMessageId(messageId) {}

private:
    Fault FindFault(const KOMValue* value) const override;

    unsigned mMessageId;
};

/// Accepts a gateway that is another host of the generator's own subnet.
class KEIGatewayValidator : public KEIGValidator {
public:
    explicit KEIGatewayValidator(const KEIGSettings& settings) : mSettings(settings) {}

private:
    Fault FindFault(const KOMValue* value) const override;

    const KEIGSettings& mSettings;
};

/// Accepts a destination that can be reached directly or through the gateway: by the stack's addresses while it runs,
/// else by the configured ones.
class KEIGRouteValidator : public KEIGValidator {
public:
    KEIGRouteValidator(const KEIGSettings& settings, const KIpStack& ipStack) : mSettings(settings), mIpStack(ipStack)
    {
    }

private:
    Fault FindFault(const KOMValue* value) const override;

    const KEIGSettings& mSettings;
    const KIpStack& mIpStack;
};

/// Gives a number the checks that its id calls for. A message's property gets the same as its default in the settings.
void AttachNumberChecks(KEIGProperty& property);

} // namespace NEthernetIG
