#include "ethernetig/model/EIGPersistentMessage.h"

#include "ethernetig/model/EIGPersistentData.h"
#include "ethernetig/model/EIGPersistentProperty.h"
#include "framework/com/Boundary.h"
#include "objectmodel/Configuration.h"

namespace NEthernetIG {
namespace {

constexpr char kTypeKey[] = "msgType";
constexpr char kNameKey[] = "name";
constexpr char kPayloadLengthKey[] = "dlc";
constexpr char kCycleTimeKey[] = "cycleTime";
constexpr char kSendTypeKey[] = "sendType";

void ReadValues(IConfigurationReader* reader, KEIGMessage& message)
{
    if (const auto name = ReadValue(reader, kNameKey))
        message.SetName(name->c_str());
    if (const auto cycleTime = ReadNumber(reader, kCycleTimeKey))
        message.SetCycleTime(*cycleTime);
    if (const auto length = ReadNumber(reader, kPayloadLengthKey))
        message.SetPayloadLength(*length);
    if (const auto sendType = ReadNumber(reader, kSendTypeKey))
        message.SetSendType(SendType{*sendType});
}

void ReadChildren(IConfigurationReader* reader, KEIGMessage& message)
{
    while (const auto child = ReadNextChild(reader)) {
        if (const auto data = Query<KEIGPersistentData>(child))
            message.SetPayload(data->GetPayload().Get());
        else if (const auto property = Query<KEIGPersistentProperty>(child))
            property->ApplyTo(message.GetProperties());
    }
}

void WriteValues(IConfigurationWriter* writer, const KEIGMessage& message)
{
    WriteNumber(writer, kTypeKey, static_cast<uint32_t>(message.GetMessageType()));
    WriteValue(writer, kNameKey, message.GetName());
    WriteNumber(writer, kPayloadLengthKey, message.GetPayloadLength());
    WriteNumber(writer, kCycleTimeKey, message.GetCycleTime());
    WriteNumber(writer, kSendTypeKey, static_cast<uint32_t>(message.GetSendType()));
}

void WriteChildren(IConfigurationWriter* writer, KEIGMessage& message)
{
    const auto data = MakeCom<KEIGPersistentData>();
    data->SetPayload(message.GetPayload());
    WriteChild(writer, data.Get());
    for (const auto& property : message.GetProperties())
        property->SaveTo(writer);
}

} // namespace

HRESULT KEIGPersistentMessage::Load(IConfigurationReader* reader)
{
    return Boundary([&] {
        if (!reader)
            return;
        const auto type = ReadNumber(reader, kTypeKey);
        mMessage = CreateEIGMessage(type ? MessageType{*type} : MessageType::Ethernet);
        if (!mMessage)
            return;
        ReadValues(reader, *mMessage);
        ReadChildren(reader, *mMessage);
    });
}

HRESULT KEIGPersistentMessage::Save(IConfigurationWriter* writer)
{
    return Boundary([&] {
        if (!mMessage)
            return;
        WriteValues(writer, *mMessage);
        WriteChildren(writer, *mMessage);
    });
}

} // namespace NEthernetIG
