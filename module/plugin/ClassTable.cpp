#include "plugin/ClassTable.h"

#include "ethernetig/EthernetIG.h"
#include "ethernetig/model/EIGPersistentData.h"
#include "ethernetig/model/EIGPersistentMessage.h"
#include "ethernetig/model/EIGPersistentProperty.h"
#include "framework/com/ClassObject.h"
#include "objectmodel/SettingEntry.h"
#include "packetbuilder/PacketBuilder.h"
#include "packetbuilder/persistence/PersistentFrameWrapper.h"
#include "plugin/PlugIn.h"

namespace {

struct KClass {
    CLSID classId;
    /// Null for a class that can't be found by name.
    const char* programId;
    IClassFactory* (*classObject)();
};

template <class ClassObject>
IClassFactory* CachedClassObject()
{
    static const KComPtr<IClassFactory> classObject = MakeCom<KCachedObject<ClassObject>>();
    return classObject.Get();
}

template <class T, template <class> class ClassObject = KClassObject>
constexpr KClass Class()
{
    KClass entry{T::kClassId, nullptr, CachedClassObject<ClassObject<T>>};
    if constexpr (requires { T::kProgramId; })
        entry.programId = T::kProgramId;
    return entry;
}

constexpr KClass kClasses[] = {
    Class<KPlugIn, KSingletonClassObject>(),
    Class<KPacketBuilder>(),
    Class<KPersistentFrameWrapper>(),
    Class<NEthernetIG::KEIGPersistentProperty>(),
    Class<NEthernetIG::KEIGPersistentMessage>(),
    Class<NEthernetIG::KEIGPersistentData>(),
    Class<KSettingEntry>(),
    Class<NEthernetIG::KEthernetIG>(),
    Class<NEthernetIG::KTimer>(),
};

} // namespace

std::optional<CLSID> FindClassId(std::string_view programId)
{
    for (const KClass& entry : kClasses) {
        if (entry.programId && programId == entry.programId)
            return entry.classId;
    }
    return std::nullopt;
}

IClassFactory* FindClassObject(REFCLSID classId)
{
    for (const KClass& entry : kClasses) {
        if (classId == entry.classId)
            return entry.classObject();
    }
    return nullptr;
}
