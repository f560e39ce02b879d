/*
 * Compares the packet library with tshark, which serves as the independent judge. The
 * parameterised tests build their frames for one link type, have them dissected in one batch and
 * match the answers by position, so frames and their cases must be added in the same order. They
 * check the layers found, the values read back, and that broken checksums are noticed by both
 * sides. The last two tests read frames written out by hand and compare the fields that both sides
 * find.
 */
#include "tests/tshark/Tshark.h"
#include "tests/host/packetlib/support/Samples.h"

#include <gtest/gtest.h>

using namespace NIPB;

namespace {

class LinkTest : public testing::TestWithParam<Token> {
protected:
    bool IsWlan() const { return GetParam() == NToken::kWlan; }

    std::vector<NTshark::Dissection> Dissect(const std::vector<Bytes>& frames,
                                             std::vector<std::string> fields = {}) const
    {
        return NTshark::Dissect(IsWlan() ? NTshark::Link::Wlan : NTshark::Link::Ethernet, frames, std::move(fields));
    }
};

/// A number in decimal, whichever way it was written; any other text as it is.
std::string Normalized(const std::string& text)
{
    char* end = nullptr;
    const unsigned long long number = std::strtoull(text.c_str(), &end, text.starts_with("0x") ? 16 : 10);
    return text.empty() || *end ? text : std::to_string(number);
}

TEST_P(LinkTest, TsharkFindsEveryDefaultPacketSound)
{
    // The link header of WLAN is longer; the packet keeps the same room after it.
    const int extra = IsWlan() ? 18 : 0;
    std::vector<DefaultCase> cases(DefaultCases().begin(), DefaultCases().end());
    cases.push_back({GetParam(), 60, "data"});
    // Does nothing on Ethernet, where extra is 0. The bound is the size of the original table,
    // because cases grows inside the loop, and neither the copies nor the link's own case may be
    // lengthened.
    for (size_t i = 0; extra != 0 && i < DefaultCases().size(); ++i) {
        // The builder's menu offers these on WLAN, at the same lengths as on Ethernet.
        if (cases[i].protocol >= NToken::kGeoCnh && cases[i].protocol != NToken::kPtp)
            cases.push_back(cases[i]);
        // Comes after the copy is taken, so on WLAN a menu entry of 60 bytes is tested at both 60
        // and 78.
        cases[i].length += extra;
    }

    std::vector<Bytes> frames;
    for (const DefaultCase& test : cases)
        frames.push_back(KTestPacket::Default(GetParam(), test.protocol, test.length).GetBytes());
    const auto dissections = Dissect(frames);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "protocol " << cases[i].protocol << " at " << cases[i].length);
        const std::string expected = std::string(IsWlan() ? "wlan:llc:" : "eth:ethertype:") + cases[i].dissectors;
        // Only the beginning has to match, so tshark may find more layers after the expected ones:
        // "eth:ethertype:ip:udp" also accepts a trailing ":data". Too few layers still fail.
        EXPECT_EQ(dissections[i].protocols.substr(0, expected.size()), expected);
        EXPECT_EQ(dissections[i].complaints, "");
    }
}

TEST_P(LinkTest, TsharkReadsBackWhatTheSamplesSet)
{
    std::vector<const Sample*> samples;
    std::vector<Bytes> frames;
    std::vector<std::string> fields;
    for (const Sample& sample : Samples()) {
        if (sample.Link() != GetParam())
            continue;
        // The pointer stays good because Samples returns a list that lives as long as the program.
        // Samples and frames grow together, which keeps their indexes equal.
        samples.push_back(&sample);
        frames.push_back(sample.Build().GetBytes());
        for (const Setting& setting : sample.settings) {
            if (setting.tsharkField)
                fields.emplace_back(setting.tsharkField);
        }
    }

    // The fields of all samples are asked for at once; below, each frame is checked just for those
    // that its own sample sets.
    const auto dissections = Dissect(frames, fields);
    for (size_t i = 0; i < samples.size(); ++i) {
        SCOPED_TRACE(samples[i]->name);
        EXPECT_EQ(dissections[i].complaints, "");
        for (const Setting& setting : samples[i]->settings) {
            if (!setting.tsharkField)
                continue;
            // Both sides are normalized, since a setting may be hexadecimal where tshark prints
            // decimal, or the reverse.
            EXPECT_EQ(Normalized(dissections[i].fields.at(setting.tsharkField)),
                      Normalized(setting.tsharkValue ? setting.tsharkValue : setting.value))
                << setting.label;
        }
    }
}

TEST_P(LinkTest, TsharkComplainsOfWhatTheLibraryWarnsOf)
{
    std::vector<Bytes> frames;
    for (const Token protocol : {NToken::kIPv4, NToken::kUdp, NToken::kTcp, NToken::kIcmpV4, NToken::kIcmpV6}) {
        const KTestPacket packet = KTestPacket::Default(GetParam(), protocol, 100);
        const FieldInfo checksum =
            packet.Find(protocol, protocol == NToken::kIPv4 ? "Header Checksum" : "Checksum").info;
        // Flipping the lowest bit makes the checksum differ from the computed one, whatever that
        // was: 0x1234 becomes 0x1235. The packet must not be completed after this, as that could
        // set the checksum right again.
        ASSERT_EQ(WriteNumber(checksum, ReadNumber(checksum) ^ 1), Result::Ok);
        EXPECT_NE(packet.Warnings(), "") << protocol;
        frames.push_back(packet.GetBytes());
    }
    for (const NTshark::Dissection& dissection : Dissect(frames))
        EXPECT_NE(dissection.complaints, "") << dissection.protocols;
}

TEST(SecurityHeader, ReadsASignedPacketAsTsharkDoes)
{
    Bytes frame = FromHex("ffffffffffff 020000000001 8947 12001a01"
                          "02 15 8001 0102030405060708 00 0001020304050607 05 24 01 28"
                          "10500080 0004 0100 1400020000000001 00000000 00000011 00000022 00000000 00000000 13891388"
                          "43 01 00 00");
    // These 64 bytes fill up the trailer. With the four that end the text above, they make the 68
    // bytes expected at the end of the test.
    frame.resize(frame.size() + 64, 0x55);
    // The packet isn't completed, so the library reads the bytes just as tshark gets them.
    const KTestPacket packet(NToken::kEthernet, frame);
    auto dissection =
        NTshark::Dissect(NTshark::Link::Ethernet, {&frame, 1},
                         {"geonw.sec.time64", "geonw.sec.app_id", "geonw.src_pos.long", "btpa.dstport"})[0];
    EXPECT_EQ(dissection.complaints, "");
    EXPECT_EQ(packet.Warnings(), "");
    // Compares the uninterpreted text, as tshark also gives the bare number here.
    EXPECT_EQ(packet.Find(NToken::kSecurity, "Generation Time").text, dissection.fields["geonw.sec.time64"]);
    EXPECT_EQ(packet.Find(NToken::kSecurity, "Application ID").text, dissection.fields["geonw.sec.app_id"]);
    EXPECT_EQ(packet.Find(NToken::kGeoEh, "Longitude").text, dissection.fields["geonw.src_pos.long"]);
    EXPECT_EQ(packet.Find(NToken::kBtp, "Destination Port").text, dissection.fields["btpa.dstport"]);
    EXPECT_EQ(packet.Find(NToken::kSecurity, "Trailer").info.bitLength, 68u * 8);
}

TEST(SecurityHeader, ReadsTheFirstVersionAsTsharkDoes)
{
    const Bytes frame = FromHex("ffffffffffff 020000000001 8947 02001a01"
                                "01 01 0c 05 0002 00 0001020304050607 2a 00 28"
                                "10500080 0004 0100 1400020000000001 00000000 00000011 00000022 00000000 00000000"
                                "13891388 00");
    const KTestPacket packet(NToken::kEthernet, frame);
    // The fields are copied out, because the returned dissections are gone at the end of this
    // statement.
    auto fields = NTshark::Dissect(NTshark::Link::Ethernet, {&frame, 1},
                                   {"geonw.sec.msg_id", "geonw.sec.time64", "btpa.dstport"})[0]
                      .fields;
    EXPECT_EQ(packet.Find(NToken::kSecurity, "Message Type").text, fields["geonw.sec.msg_id"]);
    EXPECT_EQ(packet.Find(NToken::kSecurity, "Generation Time").text, fields["geonw.sec.time64"]);
    EXPECT_EQ(packet.Find(NToken::kBtp, "Destination Port").text, fields["btpa.dstport"]);
}

// Runs the TEST_P tests once for each link; the SecurityHeader tests stand apart and use Ethernet.
INSTANTIATE_TEST_SUITE_P(PacketLibrary, LinkTest, testing::Values(NToken::kEthernet, NToken::kWlan));

} // namespace
