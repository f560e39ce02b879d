#pragma once

#include "objectmodel/StringBuffer.h"

/// The texts that name and explain where a MAC address comes from. Selections are kept and compared as texts, so the
/// adapter list, the frames and the link layers all take them from here.
struct KAdapterTexts {
    KStringBuffer currentChannel = "<Current channel>";
    KStringBuffer broadcast = "<Broadcast>";
    KStringBuffer manual = "<Config manual>";

    KStringBuffer currentChannelLabel = "Use MAC Id of adapter from Current Channel";
    KStringBuffer broadcastLabel = "Broadcast MAC Id";
    KStringBuffer manualLabel = "Manual configured MAC Id";
    KStringBuffer adapterLabelPrefix = "Use MAC Id of adapter from ";
    KStringBuffer senderPrefix = "Sender - ";
    KStringBuffer receiverPrefix = "Receiver - ";
};

const KAdapterTexts& AdapterTexts();

/// Brings the texts into the host's language. One that the string table lacks stays as it is.
void LoadAdapterTexts();
