#pragma once

#include "objectmodel/StringBuffer.h"

#include <array>

namespace NCommon::NIP {

/// An IPv6 address together with its text.
class KIPv6Address {
public:
    using Bytes = std::array<uint8_t, 16>;

    enum Format : uint32_t {
        /// Keeps a text as it was given. Together with any other flag it counts as the default format.
        kAsEntered = 1,
        kNoLeadingZeros = 2,
        /// "::" for the longest run of zero groups.
        kCompressZeros = 4,
        /// The last four bytes as an IPv4 address.
        kDottedTail = 8,
        kUpperCase = 16,
        kDefaultFormat = kNoLeadingZeros | kUpperCase,
    };

    /// All zeros.
    KIPv6Address() { SetBytes({}); }
    /// An invalid text gives all zeros.
    explicit KIPv6Address(const char* text, uint32_t format = kDefaultFormat);

    static bool IsValidText(const char* text);

    const KStringBuffer& GetText() const { return mText; }
    /// White space is ignored. An invalid text answers false and changes nothing.
    bool SetText(const char* text);
    const Bytes& GetBytes() const { return mBytes; }
    void SetBytes(const Bytes& bytes);

private:
    Bytes mBytes{};
    KStringBuffer mText;
    uint32_t mFormat = kDefaultFormat;
};

} // namespace NCommon::NIP
