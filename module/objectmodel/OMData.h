#pragma once

#include "objectmodel/OMValue.h"

#include <vector>

/// An array of bytes: a frame, a payload or a long field. Reading a text never changes its length.
class KOMData : public KOMValue {
public:
    /// How the bytes are written and read as text; without any, as lower-case hex digits in one run.
    enum Flags : uint32_t {
        /// The separator stands between the bytes of the text, and white space between those of the input.
        kSeparated = 1,
        kDecimal = 2,
        kUpperCase = 4,
        /// Punctuation, and letters that no number has, separate the input like white space.
        kLenientInput = 8,
        /// Hexadecimal only.
        kNoLeadingZeros = 16,
    };

    KOMData() = default;
    /// That many zeros.
    explicit KOMData(size_t length) : mBytes(length) {}
    explicit KOMData(std::span<const uint8_t> bytes) : mBytes(bytes.begin(), bytes.end()) {}

    /// Takes the bytes and the text form; false when the other is this object.
    bool CopyFrom(const KOMData& other);

    size_t GetLength() const { return mBytes.size(); }
    /// Valid until the length changes.
    std::span<const uint8_t> GetBytes() const { return mBytes; }
    std::span<uint8_t> GetBytes() { return mBytes; }
    /// The bytes from the offset to the end; none when it is past the end.
    std::span<const uint8_t> GetBytesAt(size_t offset) const { return GetBytes().subspan(Clamp(offset)); }
    std::span<uint8_t> GetBytesAt(size_t offset) { return GetBytes().subspan(Clamp(offset)); }
    /// An index out of range reads as 0, and is ignored when set.
    uint8_t GetByte(size_t index) const { return index < mBytes.size() ? mBytes[index] : 0; }
    void SetByte(size_t index, uint8_t byte);
    /// Fills the target as far as there are bytes, and answers how many those were.
    size_t CopyBytes(size_t offset, std::span<uint8_t> target) const;

    /// The new bytes may be some of the present ones, here and in InsertBytes.
    void SetBytes(std::span<const uint8_t> bytes) { mBytes = std::vector(bytes.begin(), bytes.end()); }
    /// These three answer false for no bytes and for a position past the end.
    bool InsertBytes(size_t position, std::span<const uint8_t> bytes);
    /// Inserts zeros.
    bool InsertBytes(size_t position, size_t count);
    bool RemoveBytes(size_t position, size_t count);
    /// Grows with zeros, or cuts.
    void SetLength(size_t length) { mBytes.resize(length); }

    uint32_t GetFlags() const { return mFlags; }
    void SetFlags(uint32_t flags) { mFlags = flags & kDecimal ? flags & ~kNoLeadingZeros : flags; }
    void SetSeparator(char separator) { mSeparator = separator; }

    Ordering Compare(const KOMObjectBase* other) const override;

    KRef<KOMValue> Clone() const override { return MakeRef<KOMData>(*this); }
    KStringBuffer ToText() const override;
    /// Separated input may be short or long: missing bytes become 0. Any other must have two digits for every byte.
    bool FromText(const char* text) override;
    bool IsSet() const override { return !mBytes.empty(); }

private:
    size_t Clamp(size_t offset) const { return offset < mBytes.size() ? offset : mBytes.size(); }
    void ReadSeparated(std::string text);

    std::vector<uint8_t> mBytes;
    uint32_t mFlags = 0;
    char mSeparator = ':';
};
