/*
 * Drives the packet library through its interfaces and turns failed results into exceptions.
 * Inspect parses the packet and hands a recorder to one layer, which calls back with tokens,
 * fields and texts; the recorder gathers them into one InspectedField for each token below the
 * outermost. Find and Warnings build on Inspect, so they too see the packet's present bytes.
 * WriteNumber and WriteBytes return their result instead of throwing, which leaves it to the
 * caller to judge a refusal.
 */
#include "tests/host/packetlib/support/TestPacket.h"

#include <algorithm>
#include <stdexcept>

using namespace NIPB;
using NPacketLib::PacketLibrary;

namespace {

void Require(Result result, const char* what)
{
    if (result != Result::Ok)
        throw std::runtime_error(std::string(what) + " failed with " + std::to_string(static_cast<uint32_t>(result)));
}

std::string ReadText(const FieldInfo& field, bool interpreted)
{
    // The string ends at the first zero, so the coder has to terminate its text within this
    // buffer.
    char text[kFieldNameSize];
    const FormatRequest request{.interpreted = interpreted};
    Require(CoderOf(field).Read(&field, &request, CoderMode::Text, sizeof text, text, nullptr), "formatting");
    return text;
}

/// Notes all that it is told, and asks the library about each field as it goes, as the packet builder does.
class KRecorder final : public IPacketInspector, public IFormatter {
public:
    KRecorder(const KTestPacket& packet, Token protocol) : mPacket(packet), mProtocol(protocol) {}

    std::vector<InspectedField> TakeFields()
    {
        // Each visit must have been left again, or the recorded depths can't be relied on. The
        // fields are moved out, so this is called once, after the inspection.
        Require(mDepth == 0 ? Result::Ok : Result::Failure, "leaving every token");
        return std::move(mFields);
    }

    Result VisitToken(Token token) override
    {
        // The outermost visit is the layer itself and records nothing. It raises mDepth to 1, so a
        // field right below it raises it to 2 and is noted with depth 0; a field nested in that
        // one gets depth 1.
        if (mDepth++ == 0)
            return Result::Ok;
        const IFieldDefinition* definition = nullptr;
        Require(NPacketLib::ProtocolConstants().GetFieldDefinition(token, &definition), "GetFieldDefinition");
        mFields.push_back({mPacket.Field(mProtocol, token), definition->GetKind(), mDepth - 2});
        return Result::Ok;
    }

    Result GetFormatter(TextMode mode, IFormatter** formatter) override
    {
        // The mode stays in force for the AddText calls that follow. The recorder is its own
        // formatter, so those texts land in the field visited last.
        mMode = mode;
        *formatter = this;
        return Result::Ok;
    }

    Result LeaveToken() override
    {
        --mDepth;
        return Result::Ok;
    }

    Result FormatField(const FieldInfo* field) override
    {
        // Formatting has to come after the visit of the same field and before that of a nested
        // one, since the last entry is taken for the current field.
        InspectedField& current = mFields.back();
        // VisitToken looked the field up by its token, while the layer passes the field it is
        // really at. If their places differ, the recorded info would describe another field, so
        // the inspection stops with an exception.
        const bool same = field->bitOffset == current.info.bitOffset && field->bitLength == current.info.bitLength;
        Require(same ? Result::Ok : Result::Failure, "finding the visited field by its token");
        current.text = ReadText(*field, false);
        current.meaning = ReadText(*field, true);
        return Result::Ok;
    }

    // Text may arrive in pieces and is therefore appended. Any mode other than Label counts as a
    // warning.
    Result AddText(const char* text) override
    {
        (mMode == TextMode::Label ? mFields.back().label : mFields.back().warning) += text;
        return Result::Ok;
    }

    const void* GetOwnerType() override { return nullptr; }
    // Calls that the recorder has no use for answer with Failure, so that nothing is dropped
    // behind an Ok.
    Result GetRadix(uint32_t*) override { return Result::Failure; }
    Result GetDetailLevel(uint32_t*) override { return Result::Failure; }
    Result GetIndent(uint32_t*) override { return Result::Failure; }
    Result SetRequest(const FormatRequest*) override { return Result::Failure; }
    Result AddLine(const char*) override { return Result::Failure; }
    Result AddSeparator() override { return Result::Failure; }
    Result FormatNumber(uint32_t, uint32_t, uint32_t) override { return Result::Failure; }
    Result BeginGroup() override { return Result::Failure; }
    Result FormatBytes(uint32_t, const uint8_t*) override { return Result::Failure; }
    Result EndGroup() override { return Result::Failure; }
    Result FormatNumberBits(uint32_t, uint32_t, uint32_t) override { return Result::Failure; }

private:
    // Only a reference, so the packet has to outlive the recorder.
    const KTestPacket& mPacket;
    Token mProtocol;
    // The number of tokens entered and not yet left, the outermost included.
    size_t mDepth = 0;
    TextMode mMode = TextMode::None;
    std::vector<InspectedField> mFields;
};

} // namespace

Bytes FromHex(std::string_view text)
{
    Bytes bytes;
    // Looks for the next character that is neither blank nor colon, then takes two. In "0a:1B" it
    // reads 0A at 0, skips the colon at 2 and reads 1B at 3. Trailing blanks end the loop, because
    // nothing else is found.
    for (size_t i = 0; (i = text.find_first_not_of(" :", i)) != text.npos; i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoul(std::string(text.substr(i, 2)), nullptr, 16)));
    return bytes;
}

KTestPacket::KTestPacket(Token link, std::span<const uint8_t> bytes, uint32_t capacity) : mLink(link)
{
    IPacket* packet = nullptr;
    Require(PacketLibrary().CreatePacket(link, 0, capacity, &packet), "CreatePacket");
    // Takes ownership before the next call that can throw; the packet is then released even if the
    // constructor doesn't finish.
    mPacket.reset(packet);
    uint8_t* buffer = nullptr;
    // The length is set before the copy, which writes that many bytes into the packet's buffer.
    Require(packet->SetLength(static_cast<uint32_t>(bytes.size())), "SetLength");
    Require(packet->GetBuffer(&buffer), "GetBuffer");
    std::ranges::copy(bytes, buffer);
}

KTestPacket KTestPacket::Default(Token link, Token protocol, int length, Token carrier)
{
    KTestPacket packet(link, {});
    ProtocolInfo added;
    Require(PacketLibrary().AddLayer(packet.Get(), protocol, carrier, &added), "AddLayer");
    FieldInfo data = packet.Field(protocol, NToken::kData);
    // The length asked for is that of the whole packet, and the data gets what the headers leave
    // of it, in bits. With a length of 60 and data that starts at bit 112, that is 480 - 112 = 368
    // bits, or 46 bytes.
    Require(PacketLibrary().SetFieldLength(&data, length * 8 - static_cast<int>(data.bitOffset), &data),
            "SetFieldLength");
    packet.Complete();
    return packet;
}

Bytes KTestPacket::GetBytes() const
{
    uint8_t* buffer = nullptr;
    uint32_t length = 0;
    Require(mPacket->GetBuffer(&buffer), "GetBuffer");
    Require(mPacket->GetLength(&length), "GetLength");
    // A copy, which stays valid when the packet changes or is gone.
    return {buffer, buffer + length};
}

const LayerList& KTestPacket::Parse() const
{
    const LayerList* list = nullptr;
    // Parses on every call, so that the list matches bytes written since the last one.
    Require(PacketLibrary().Parse(Get(), mLink, 0), "Parse");
    Require(mPacket->GetLayerList(&list), "GetLayerList");
    return *list;
}

std::vector<Token> KTestPacket::Layers() const
{
    std::vector<Token> tokens;
    for (const LayerListEntry& entry : Parse().Entries())
        tokens.push_back(entry.token);
    return tokens;
}

void KTestPacket::Complete()
{
    Require(PacketLibrary().CompletePacket(Get(), 0), "CompletePacket");
}

std::vector<InspectedField> KTestPacket::Inspect(Token protocol) const
{
    // The header is looked up just for its layer index, which then picks the layer from the parsed
    // list. Both have to count the layers alike.
    const uint32_t index = Field(protocol, NToken::kHeader).layerIndex;
    KRecorder recorder(*this, protocol);
    Require(Parse().Entries()[index].layer->Inspect(InspectionDepth::Fields, &recorder), "Inspect");
    return recorder.TakeFields();
}

InspectedField KTestPacket::Find(Token protocol, std::string_view label) const
{
    const size_t mark = label.find('#');
    // For "Type#2" the mark is at 4, the label to match is "Type" and the count starts at 2. Only
    // matching labels lower it, so the second one brings it to 0 and is returned. Without a mark
    // the first match is taken; a number below 1 finds nothing and ends in the exception.
    int occurrence = mark == label.npos ? 1 : std::stoi(std::string(label.substr(mark + 1)));
    for (const InspectedField& field : Inspect(protocol)) {
        if (field.label == label.substr(0, mark) && --occurrence == 0)
            return field;
    }
    throw std::runtime_error("no field " + std::string(label));
}

FieldInfo KTestPacket::Field(Token protocol, Token field) const
{
    FieldInfo info;
    Require(PacketLibrary().GetField(Get(), protocol, field, &info), "GetField");
    return info;
}

std::string KTestPacket::Warnings() const
{
    std::string warnings;
    for (const Token protocol : Layers()) {
        for (const InspectedField& field : Inspect(protocol)) {
            // The warning follows its label directly, so any space between them has to come from
            // the warning's own text. An empty result means that no field has a warning.
            if (!field.warning.empty())
                warnings += (warnings.empty() ? "" : ", ") + field.label + field.warning;
        }
    }
    return warnings;
}

ICoder& CoderOf(const FieldInfo& field)
{
    ICoder* coder = nullptr;
    // The protocol and token kept in the field choose the coder, so the FieldInfo must have been
    // filled by a lookup first.
    Require(field.protocol->GetCoder(field.token, &coder), "GetCoder");
    return *coder;
}

uint64_t ReadNumber(const FieldInfo& field)
{
    uint64_t value = 0;
    // The coder is given a full 64-bit integer, however narrow the field is.
    Require(CoderOf(field).Read(&field, nullptr, CoderMode::Integer, sizeof value, &value, nullptr), "reading");
    return value;
}

Result WriteNumber(const FieldInfo& field, uint64_t value)
{
    return CoderOf(field).Write(&field, nullptr, CoderMode::Integer, sizeof value, &value);
}

Result WriteBytes(const FieldInfo& field, std::span<const uint8_t> bytes)
{
    // Passes the size of the given bytes, not that of the field, so that the coder can tell the
    // two apart.
    return CoderOf(field).Write(&field, nullptr, CoderMode::Raw, static_cast<uint32_t>(bytes.size()), bytes.data());
}
