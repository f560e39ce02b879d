#pragma once

#include "ethernetig/model/EIGSettings.h"
#include "ethernetig/model/IEIGMessage.h"

namespace NEthernetIG {

/// The generator block, as its windows see it. They tell the host when the user has changed something that is saved.
struct IEthernetIG {
    /// Appends a message with the settings' defaults. Without a type it repeats the last one, which at first is UDP.
    virtual IEIGMessage* NewMessage(std::optional<MessageType> type) = 0;
    /// Leaves no message current.
    virtual void DeleteMessage(IEIGMessage* message) = 0;
    /// The index counts in the list without the message.
    virtual void MoveMessage(IEIGMessage* message, size_t index) = 0;
    virtual size_t GetMessageCount() const = 0;
    /// Null past the end.
    virtual IEIGMessage* GetMessageAt(size_t index) const = 0;

    /// The message that is selected in the list, or null. The block passes it on to its window.
    virtual IEIGMessage* GetCurrentMessage() const = 0;
    virtual void SetCurrentMessage(IEIGMessage* message) = 0;

    virtual KEIGSettings& GetSettings() = 0;
    /// Whether the host shows numbers in hexadecimal.
    virtual bool IsKind16Setting() const = 0;

protected:
    ~IEthernetIG() = default;
};

} // namespace NEthernetIG
