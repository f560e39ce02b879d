#include "host/packetlib/Inspection.h"

#include "host/packetlib/engine/Checksum.h"
#include "host/packetlib/engine/FieldText.h"

namespace NPacketLib {

using NIPB::Result;
using NIPB::TextMode;

namespace {

/// One walk through a layer. It takes its own copy of all that it needs first, since the inspector may call the
/// library about the same packet.
class KInspection {
public:
    KInspection(KPacket& packet, const KLayout& layout, size_t index, NIPB::IPacketInspector& inspector)
        : mPacket(packet), mIndex(index), mLayer(layout.Layers()[index]), mInspector(inspector)
    {
        layout.Describe(index, mFields);
        if (mLayer.fault.text)
            Warn(mLayer.fault.field, mLayer.fault.text);
        if (IsChecksumWrong(layout, index)) {
            const Bits field = ChecksumField(mLayer);
            Warn(field, "Should be " + HexText(CorrectChecksum(layout, index), field.length));
        }
    }

    Result Run()
    {
        if (const Result result = mInspector.VisitToken(mLayer.token); result != Result::Ok)
            return result;
        VisitPart(mLayer.GetProtocol().headerToken, mLayer.Header());
        VisitFields(mFields);
        VisitPart(mLayer.GetProtocol().DataToken(), mLayer.Data());
        mInspector.LeaveToken();
        return Result::Ok;
    }

private:
    struct Warning {
        Token token;
        std::string text;
    };

    /// A fault in a field that isn't shown goes to the layer's first field.
    void Warn(Bits bits, const std::string& text)
    {
        const auto placed = std::ranges::find(mFields, bits, &PlacedField::bits);
        mWarnings.push_back({(placed == mFields.end() ? mFields.front() : *placed).token, " [" + text + "]"});
    }

    void VisitPart(Token token, Bits bits) { Visit({&KFieldDefinition::Find(token)->GetField(), token, bits}, {}); }

    void VisitFields(std::span<const PlacedField> fields)
    {
        for (auto parent = fields.begin(); parent != fields.end();) {
            const auto sibling = std::find_if(
                parent + 1, fields.end(), [&](const PlacedField& field) { return !parent->bits.Contains(field.bits); });
            Visit(*parent, {parent + 1, sibling});
            parent = sibling;
        }
    }

    void Visit(const PlacedField& placed, std::span<const PlacedField> children)
    {
        if (mInspector.VisitToken(placed.token) != Result::Ok)
            return;
        AddText(TextMode::Label, placed.field->name);
        if (NIPB::IFormatter* formatter = Formatter(TextMode::Value)) {
            const NIPB::FieldInfo info = mPacket.MakeFieldInfo(mIndex, placed.token, placed.bits);
            formatter->FormatField(&info);
        }
        for (const Warning& warning : mWarnings) {
            if (warning.token == placed.token)
                AddText(TextMode::Warning, warning.text.c_str());
        }
        VisitFields(children);
        mInspector.LeaveToken();
    }

    NIPB::IFormatter* Formatter(TextMode mode)
    {
        NIPB::IFormatter* formatter = nullptr;
        return mInspector.GetFormatter(mode, &formatter) == Result::Ok ? formatter : nullptr;
    }

    void AddText(TextMode mode, const char* text)
    {
        if (NIPB::IFormatter* formatter = Formatter(mode))
            formatter->AddText(text);
    }

    KPacket& mPacket;
    size_t mIndex;
    Layer mLayer;
    NIPB::IPacketInspector& mInspector;
    std::vector<PlacedField> mFields;
    std::vector<Warning> mWarnings;
};

} // namespace

Result InspectLayer(KPacket& packet, Token token, NIPB::IPacketInspector& inspector)
{
    const KLayout& layout = packet.Layout();
    const auto index = layout.Find(token);
    return index ? KInspection(packet, layout, *index, inspector).Run() : Result::LayerNotFound;
}

} // namespace NPacketLib
