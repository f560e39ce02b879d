#include "packetbuilder/protocols/base/TokenCollector.h"

#include "packetbuilder/protocols/base/FieldCoder.h"

using NIPB::FieldKind;
using NIPB::Result;
using NIPB::TextMode;

namespace {

std::optional<char> SeparatorOf(uint32_t flags)
{
    if (flags & NIPB::kFieldShownWithColons)
        return ':';
    if (flags & NIPB::kFieldShownWithDashes)
        return '-';
    return std::nullopt;
}

const char* NumberFormat(uint32_t byteCount, uint32_t base)
{
    constexpr const char* kHexadecimal[] = {"0x%X", "0x%.2X", "0x%.4X", "0x%.6X", "0x%.8X"};
    constexpr const char* kDecimal[] = {"%u", "%.3u", "%.5u", "%.8u", "%.10u"};
    if (base == 0 || base == 16)
        return byteCount < std::size(kHexadecimal) ? kHexadecimal[byteCount] : "%X";
    return byteCount < std::size(kDecimal) ? kDecimal[byteCount] : "%u";
}

} // namespace

KTokenCollector::KTokenCollector(KTokenEntry* root, const KHostPacket& packet, NIPB::Token protocol,
                                 NIPB::IProtocolConstants& constants, bool topLevelOnly)
    : mRoot(root), mPacket(packet), mProtocol(protocol), mConstants(constants), mOpen{root}, mTopLevelOnly(topLevelOnly)
{
}

Result KTokenCollector::VisitToken(NIPB::Token token)
{
    if (token == NIPB::NToken::kNone)
        return Result::NullArgument;
    mCurrent = nullptr;
    if (token == mProtocol) {
        if (mRoot)
            mRoot->ClearChildren();
        mOpen = {mRoot};
        mInsideLayer = true;
        return Result::Ok;
    }

    const NIPB::IFieldDefinition* definition = nullptr;
    // Which skips the children.
    if (mTopLevelOnly && mOpen.size() > 1)
        return Result::Failure;
    if (!mInsideLayer || mConstants.GetFieldDefinition(token, &definition) != Result::Ok)
        return Result::Failure;
    if (definition->GetKind() == FieldKind::Header || definition->GetKind() == FieldKind::Data)
        return Result::Failure;

    // A field that comes again keeps its first entry. One that gets no entry is still left like any other.
    if (!mRoot || mRoot->FindTokenEntry(token))
        mOpen.push_back(mOpen.back());
    else if (const auto field = mPacket.GetField(mProtocol, token))
        OpenEntry(*field, *definition);
    else
        return Result::Failure;
    return Result::Ok;
}

void KTokenCollector::OpenEntry(const NIPB::FieldInfo& field, const NIPB::IFieldDefinition& definition)
{
    mCurrent = &mOpen.back()->children.emplace_back();
    mOpen.push_back(mCurrent);

    mCurrent->field = field;
    mCurrent->kind = definition.GetKind();
    mCurrent->separator = SeparatorOf(definition.GetFlags());
    mCurrent->isChecksum = definition.GetFlags() & NIPB::kFieldIsChecksum;
    if (mTopLevelOnly)
        return;
    if (char name[NIPB::kFieldNameSize]; definition.GetName(name, sizeof name) == Result::Ok)
        mCurrent->definitionName = name;
    definition.EnumerateValues(mPacket.Get(), this);
}

Result KTokenCollector::GetFormatter(TextMode mode, IFormatter** formatter)
{
    if (!formatter || mode == TextMode::None)
        return Result::NullArgument;
    if (mTopLevelOnly)
        return Result::Failure;
    mMode = mode;
    *formatter = this;
    return Result::Ok;
}

Result KTokenCollector::LeaveToken()
{
    mCurrent = nullptr;
    if (mOpen.size() < 2) {
        mInsideLayer = false;
        return Result::Failure;
    }
    mOpen.pop_back();
    return Result::Ok;
}

const void* KTokenCollector::GetOwnerType()
{
    static const char identity = 0;
    return &identity;
}

Result KTokenCollector::FormatField(const NIPB::FieldInfo* field)
{
    if (!field || !field->protocol)
        return Result::NullArgument;
    if (!IsListening())
        return Result::Ok;
    const KFieldCoder coder(*mPacket.GetLibrary(), *field);
    const auto plain = coder.ReadText(false);
    const auto interpreted = coder.ReadText(true);
    if (!plain || !interpreted)
        return Result::Failure;
    if (*interpreted != *plain && !(mCurrent && mCurrent->kind == FieldKind::Text))
        AddByMode(*interpreted);
    return Result::Ok;
}

Result KTokenCollector::AddText(const char* text)
{
    if (mMode != TextMode::Value && IsListening())
        AddByMode(text);
    return Result::Ok;
}

Result KTokenCollector::FormatNumber(uint32_t value, uint32_t byteCount, uint32_t base)
{
    if (mMode == TextMode::Warning)
        AddByMode(FormatText(NumberFormat(byteCount, base), value));
    return Result::Ok;
}

Result KTokenCollector::FormatNumberBits(uint32_t value, uint32_t bitCount, uint32_t base)
{
    return FormatNumber(value, (bitCount + 7) / 8, base);
}

Result KTokenCollector::AddValue(const NIPB::ValueRecord* record)
{
    if (!mCurrent || !record || (record->size != 1 && record->size != 2 && record->size != 4))
        return Result::Failure;
    uint32_t value = 0;
    for (uint32_t i = record->size; i-- > 0;)
        value = value << 8 | record->value[i];

    KStringBuffer text = record->label;
    if (record->notation == NIPB::ValueNotation::Hexadecimal)
        text.AppendFormat(" (0x%0*x)", static_cast<int>(record->size * 2), value);
    else if (record->notation == NIPB::ValueNotation::Decimal)
        text.AppendFormat(" (%u)", value);
    else
        return Result::Failure;
    mCurrent->valueTable[value] = std::move(text);
    return Result::Ok;
}

Result KTokenCollector::Answer(uint32_t* target, uint32_t value)
{
    if (target)
        *target = value;
    return Require(target);
}

void KTokenCollector::AddByMode(const KStringBuffer& text)
{
    if (text.IsEmpty())
        return;
    if (mMode == TextMode::Warning && (mCurrent || !mRoot))
        mHasWarnings = true;
    if (!mCurrent)
        return;
    switch (mMode) {
    case TextMode::Label: mCurrent->label.Append(text); break;
    case TextMode::Value: mCurrent->valueText.Append(text); break;
    case TextMode::Warning:
        mCurrent->warning.Append(text);
        mCurrent->isValid = false;
        break;
    default: break;
    }
}
