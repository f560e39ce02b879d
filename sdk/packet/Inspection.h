#pragma once

// What a caller implements to be told of a layer's fields. The library only borrows these objects for one call.

#include "sdk/packet/Types.h"

namespace NIPB {

/// Takes the texts of the field that is being visited.
struct IFormatter {
    virtual Result GetRadix(uint32_t* radix) = 0;
    virtual Result GetDetailLevel(uint32_t* level) = 0;
    virtual Result GetIndent(uint32_t* indent) = 0;
    virtual Result SetRequest(const FormatRequest* request) = 0;
    /// The formatter reads the value itself, through the coder that the field's protocol gives.
    virtual Result FormatField(const FieldInfo* field) = 0;
    virtual Result AddText(const char* text) = 0;
    virtual Result AddLine(const char* text) = 0;
    virtual Result AddSeparator() = 0;
    virtual Result FormatNumber(uint32_t value, uint32_t byteCount, uint32_t base) = 0;
    virtual Result BeginGroup() = 0;
    virtual Result FormatBytes(uint32_t count, const uint8_t* bytes) = 0;
    virtual Result EndGroup() = 0;
    virtual Result FormatNumberBits(uint32_t value, uint32_t bitCount, uint32_t base) = 0;

protected:
    ~IFormatter() = default;
};

/// Is led through a layer by ILayer::Inspect. The first visit is of the layer's own token; inside it come the header,
/// the fields and the data. No token comes twice, and a repeated field has another token each time.
///
/// After a field's visit its label goes to AddText of the Label formatter, the field to FormatField of the Value
/// formatter, and a warning, where there is one, to AddText of the Warning formatter. A warning starts with a blank,
/// ready to be appended to the value's text. Then come the field's children, and then LeaveToken.
struct IPacketInspector {
    /// Any answer but Ok skips the field with its children and its LeaveToken, and the inspection goes on.
    virtual Result VisitToken(Token token) = 0;
    virtual Result GetFormatter(TextMode mode, IFormatter** formatter) = 0;
    virtual Result LeaveToken() = 0;
    /// An address that stands for the implementing class.
    virtual const void* GetOwnerType() = 0;

protected:
    ~IPacketInspector() = default;
};

/// Takes the named values of a field.
struct IValueTableDefinition {
    virtual Result AddValue(const ValueRecord* value) = 0;

protected:
    ~IValueTableDefinition() = default;
};

} // namespace NIPB
