// The block in the host's configuration: its name and defaults, then its frames, then the state of its windows.

#include "packetbuilder/PacketBuilder.h"

#include "framework/com/Boundary.h"
#include "objectmodel/Configuration.h"
#include "packetbuilder/persistence/PersistentFrameWrapper.h"
#include "packetbuilder/persistence/PersistentSettings.h"

namespace {

constexpr char kName[] = "Name";
constexpr char kNameWhenMissing[] = "EPB";

} // namespace

HRESULT KPacketBuilder::GetClassName(BSTR* name)
{
    return CopyOut(kProgramId, name);
}

HRESULT KPacketBuilder::Load(IConfigurationReader* reader)
{
    return Boundary([&] {
        AssignLabel(ReadValue(reader, kName).value_or(kNameWhenMissing).c_str());
        if (const auto bus = ReadBusProtocol(reader))
            mConfiguredBus = bus;
        ReadDefaults(reader, mSettings);
        FollowBus();

        while (const auto child = ReadNextChild(reader)) {
            if (const auto wrapper = Query<KPersistentFrameWrapper>(child))
                AppendFrame(wrapper->GetRecord().ToFrame(mBus));
            else
                TakeSettingEntry(child.Get(), mView->GetSettingsTable());
        }
    });
}

HRESULT KPacketBuilder::Save(IConfigurationWriter* writer)
{
    return Boundary([&] {
        WriteValue(writer, kName, GetCurrentName().ToAnsi());
        WriteDefaults(writer, mSettings);
        for (const KFrameData* frame : mFrames)
            WriteChild(writer, MakeCom<KPersistentFrameWrapper>(KFrameRecord::Of(*frame)).Get());
        mView->SaveState();
        WriteSettingEntries(writer, mView->GetSettingsTable());
    });
}
