#pragma once

#include "packetbuilder/protocols/base/HostPacket.h"
#include "packetbuilder/protocols/base/TokenEntry.h"

/// Is led through one layer of a packet by the library, and notes what it is told in a tree of token entries.
class KTokenCollector final : public NIPB::IPacketInspector,
                              public NIPB::IFormatter,
                              public NIPB::IValueTableDefinition {
public:
    using Result = NIPB::Result;

    /// Without a root it only listens for warnings, which spares it the texts and the value tables. With `topLevelOnly`
    /// it notes the top-level fields and their places, and nothing else.
    KTokenCollector(KTokenEntry* root, const KHostPacket& packet, NIPB::Token protocol,
                    NIPB::IProtocolConstants& constants, bool topLevelOnly = false);

    bool HasWarnings() const { return mHasWarnings; }

    Result VisitToken(NIPB::Token token) override;
    Result GetFormatter(NIPB::TextMode mode, IFormatter** formatter) override;
    Result LeaveToken() override;
    const void* GetOwnerType() override;

    Result GetRadix(uint32_t* radix) override { return Answer(radix, 10); }
    Result GetDetailLevel(uint32_t* level) override { return Answer(level, 1); }
    Result GetIndent(uint32_t* indent) override { return Answer(indent, 0); }
    Result SetRequest(const NIPB::FormatRequest* request) override { return Require(request); }
    Result FormatField(const NIPB::FieldInfo* field) override;
    Result AddText(const char* text) override;
    Result AddLine(const char* text) override { return AddText(text); }
    Result AddSeparator() override { return Result::Ok; }
    Result FormatNumber(uint32_t value, uint32_t byteCount, uint32_t base) override;
    Result BeginGroup() override { return Result::Ok; }
    Result FormatBytes(uint32_t, const uint8_t* bytes) override { return Require(bytes); }
    Result EndGroup() override { return Result::Ok; }
    Result FormatNumberBits(uint32_t value, uint32_t bitCount, uint32_t base) override;

    Result AddValue(const NIPB::ValueRecord* record) override;

private:
    static Result Require(const void* argument) { return argument ? Result::Ok : Result::NullArgument; }
    static Result Answer(uint32_t* target, uint32_t value);

    bool IsListening() const { return mRoot || mMode == NIPB::TextMode::Warning; }
    void OpenEntry(const NIPB::FieldInfo& field, const NIPB::IFieldDefinition& definition);
    void AddByMode(const KStringBuffer& text);

    KTokenEntry* mRoot;
    const KHostPacket& mPacket;
    NIPB::Token mProtocol;
    NIPB::IProtocolConstants& mConstants;

    /// The root and the fields that have been entered.
    std::vector<KTokenEntry*> mOpen;
    /// The field that the texts are for.
    KTokenEntry* mCurrent = nullptr;
    bool mInsideLayer = false;
    NIPB::TextMode mMode = NIPB::TextMode::None;
    bool mHasWarnings = false;
    bool mTopLevelOnly;
};
