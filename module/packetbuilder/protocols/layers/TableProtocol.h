#pragma once

#include "packetbuilder/protocols/layers/HeaderFormat.h"

/// A layer that the module decodes itself, by a table of its fields: IPv4, TCP and UDP. It keeps no copy of the header,
/// but reads and writes the frame's bits.
class KTableProtocol : public KProtocol {
public:
    void UpdateFromFrame() override;
    bool Validate() override;
    uint32_t GetHeaderLength() const override;

    size_t GetFieldCount() override { return mFormat.fields.size() + GetOptionCount(); }
    FieldId GetFieldId(size_t ordinal) override;
    /// Null for a child, which comes with its parent. The descriptor's commands call this layer.
    KRef<KEntryDescData> CreateEntryDescriptor(FieldId id) override;
    bool ReadField(FieldId id, KEntryDescData& descriptor) override;

    uint16_t GetOwnChecksum() const { return GetCalculatedChecksum(mFormat.checksum); }

protected:
    /// Its header names the protocol above, whose form is its own.
    bool TellsTheFormAbove() const override { return false; }
    /// Those of the field that counts the header's words, which alone tells how many option words follow.
    std::span<const uint8_t> GetFormBytes() const override;
    KTableProtocol(KIProtocolContext& context, const KHeaderFormat& format);

    /// These two read a field that the table has.
    uint32_t ReadNumber(FieldId id) const;
    KOMIPAddressField::Bytes ReadAddress(FieldId id) const;

    /// The most that the Length field may tell.
    virtual uint32_t GetAvailableLength() const { return GetEnclosingLength(); }
    std::optional<uint32_t> ReadLengthField() const override;
    void WriteLengthField(uint32_t payloadLength) override;
    /// Those of the table, then the option words.
    std::vector<KFieldPlace> ListFields() override;
    bool ReadValue(FieldId id, KOMValue& value) override;
    /// A number that is too great is clamped; a child takes its low bits.
    bool WriteValue(FieldId id, KOMValue& value) override;

private:
    static constexpr uint32_t kWordSize = 4;
    static constexpr uint32_t kMaxOptions = 10;

    /// Where a field's bits really are.
    struct Bits {
        FieldRole role;
        uint32_t position;
        uint32_t count;
        bool isChild = false;
    };

    uint32_t Read(const KHeaderField& field) const { return ReadBits(field.place.bitPosition, field.place.bitLength); }
    void Write(const KHeaderField& field, uint32_t value);
    const KHeaderField* FindByRole(FieldRole role) const;
    std::optional<Bits> Locate(FieldId id) const;
    uint32_t GetOptionCount() const;
    KFieldPlace GetOptionPlace(uint32_t index) const;

    KRef<KEntryDescData> Describe(const KHeaderField& field, uint32_t containerWidth);
    KRef<KEntryDescData> DescribeOption(uint32_t index);
    std::optional<KStringBuffer> Interpret(const KHeaderField& field, uint32_t value) const;
    bool Check(const KHeaderField& field, uint32_t value, KStringBuffer& message) const;
    bool CheckLength(uint32_t length, KStringBuffer& message) const;

    const KHeaderFormat& mFormat;
};
