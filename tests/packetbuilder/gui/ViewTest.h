#pragma once

#include "tests/packetbuilder/gui/support/BuilderWindow.h"

#include <gtest/gtest.h>

using Bytes = std::vector<uint8_t>;
using Texts = std::vector<std::string>;

constexpr size_t kTimeToLiveByte = 22;
constexpr size_t kIPv4ChecksumByte = 24;
constexpr size_t kUdpPayloadByte = 42;

inline Bytes BytesOf(const KFrameData& frame, size_t offset = 0, size_t count = std::dynamic_extent)
{
    const auto bytes = frame.GetRawBytes().subspan(offset, count);
    return {bytes.begin(), bytes.end()};
}

/// An Ethernet builder that shows a new UDP frame, in a configuration that counts as saved.
class KViewTest : public testing::Test, protected KBuilderWindow {
protected:
    KViewTest()
    {
        Command(IDM_ADD_UDP);
        TakeModified();
    }
};
