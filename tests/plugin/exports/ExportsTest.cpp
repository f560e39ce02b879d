/*
 * Tests the built Lumbra.tpz through its raw DLL exports, with no host core around it. The fixture
 * loads the module and finds its functions before each test, and the factories, objects and
 * plug-in visits of the tests are then obtained through those function pointers. Smart pointers
 * hold what comes back, and their release matters: the teardown asks the module whether it can be
 * unloaded, so a test must have let go of its objects and locks when its body ends.
 */
#include "tests/plugin/exports/MinimalHost.h"

#include "framework/com/DllLoader.h"

#include <gtest/gtest.h>

namespace {

constexpr GUID kPlugInClass = MakeGuid("3A40474B-C27A-425A-80F9-15E831C9ABD2");
constexpr GUID kSettingEntryClass = MakeGuid("E55B391B-5398-4BBB-AA26-AC92C631CC9E");

// A null programId marks a class that can be reached by its class ID only.
struct KExpectedClass {
    const char* programId;
    GUID classId;
};

constexpr KExpectedClass kClasses[] = {
    {"Lumbra.PlugIn", kPlugInClass},
    {"Lumbra.PacketBuilder", MakeGuid("C8D5EEB1-0879-40E2-947E-8CA2A384DFB5")},
    {"Lumbra.KPersistentFrameWrapper", MakeGuid("3848E36C-7DD1-4538-984A-F021B9834199")},
    {"Lumbra.PROP", MakeGuid("6A6028A2-7127-485C-A016-EB6893ECDBFB")},
    {"Lumbra.MESSAGE", MakeGuid("E497E76B-C64C-4A64-8F06-9885C55B5185")},
    {"Lumbra.DATA", MakeGuid("04D09246-4C67-4FBA-B344-3725101D5A16")},
    {"Lumbra.EthernetIG", MakeGuid("4FC00662-1429-48AD-A15C-745BBE925DFC")},
    {nullptr, MakeGuid("BB8F1ECE-4DB6-439F-9122-08E87D5E932D")},
    {"Lumbra.SE", kSettingEntryClass},
};

/// Loads the module afresh for each test, and expects it to be free to go at the end.
class Exports : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mModule.Load("build\\bin\\Lumbra.tpz"));
        ASSERT_TRUE(mModule.Find("DllGetPlugInCLSID", mExports.DllGetPlugInCLSID));
        ASSERT_TRUE(mModule.Find("DllGetClassObject", mExports.DllGetClassObject));
        ASSERT_TRUE(mModule.Find("DllCanUnloadNow", mExports.DllCanUnloadNow));
    }

    void TearDown() override
    {
        // Asked before Free, because the pointer leads into the module's own code.
        EXPECT_EQ(mExports.DllCanUnloadNow(), S_OK);
        mModule.Free();
        // No handle means that Free gave up the last reference, so the next test starts with fresh
        // module state.
        EXPECT_EQ(GetModuleHandleA("Lumbra.tpz"), nullptr);
    }

    KComPtr<IClassFactory> ClassObject(REFCLSID classId) const
    {
        KComPtr<IClassFactory> factory;
        // A failure is thrown, which lets callers chain on the result without checking it.
        ThrowIfFailed(mExports.DllGetClassObject(classId, IID_IClassFactory, factory.PutVoid()));
        return factory;
    }

    template <class Interface>
    KComPtr<Interface> Create(REFCLSID classId) const
    {
        KComPtr<Interface> object;
        // The factory is a temporary and is released at the end of this statement, so the caller
        // holds nothing but the object.
        ThrowIfFailed(ClassObject(classId)->CreateInstance(nullptr, InterfaceId<Interface>(), object.PutVoid()));
        return object;
    }

    /// Takes the plug-in through Init and Exit.
    KComPtr<KMinimalHost> Visit(HostEdition edition, uint32_t language) const
    {
        // The plug-in is released on return, but the host lives on with its records for the test
        // to read. The checks are EXPECTs because ASSERTs need a function that returns void, so
        // Exit is called even after a failed Init.
        auto host = MakeCom<KMinimalHost>(edition, language);
        const auto plugIn = Create<IPlugIn>(kPlugInClass);
        EXPECT_EQ(Query<IVersion>(plugIn)->SetHostInfo(host.Get()), S_OK);
        EXPECT_EQ(plugIn->Init(host->Unknown()), S_OK);
        EXPECT_EQ(plugIn->Exit(), S_OK);
        return host;
    }

    KDllLoader mModule;
    // Filled by SetUp and usable only until mModule is freed.
    KModuleExports mExports{};
};

TEST_F(Exports, AreTheFiveAndNoOthers)
{
    // A module handle is the address where the image is mapped. The headers can therefore be read
    // in place, and each relative address is added to it.
    const auto* image = reinterpret_cast<const char*>(mModule.GetModule());
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(image + reinterpret_cast<const IMAGE_DOS_HEADER*>(image)->e_lfanew);
    const auto* directory = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        image + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
    // This counts the address table, so an export without a name would show too. SetUp finds three
    // of the five by name, and the loop below the other two.
    EXPECT_EQ(directory->NumberOfFunctions, 5u);

    for (const char* name : {"DllRegisterServer", "DllUnregisterServer"}) {
        HRESULT (*function)() = nullptr;
        ASSERT_TRUE(mModule.Find(name, function)) << name;
        EXPECT_EQ(function(), S_OK);
    }
}

TEST_F(Exports, TranslateProgramIdentifiers)
{
    CLSID found{};
    for (const auto& [programId, classId] : kClasses) {
        // A null name isn't an unknown one: it would ask for the plug-in's class, as the call
        // after the loop shows.
        if (programId) {
            EXPECT_EQ(mExports.DllGetPlugInCLSID(programId, &found), S_OK) << programId;
            EXPECT_EQ(found, classId) << programId;
        }
    }
    // The loop left the class of its last row, Lumbra.SE, in found, so the match below proves that
    // this call wrote it.
    EXPECT_EQ(mExports.DllGetPlugInCLSID(nullptr, &found), S_OK);
    EXPECT_EQ(found, kPlugInClass);

    for (const char* unknown : {"lumbra.plugin", "", "Lumbra.SE "})
        EXPECT_EQ(mExports.DllGetPlugInCLSID(unknown, &found), E_FAIL) << unknown;
    // Refused names leave the output alone: it still holds the answer to the null name. The three
    // names differ from real ones in case, by being empty, and by a trailing space.
    EXPECT_EQ(found, kPlugInClass);
    EXPECT_EQ(mExports.DllGetPlugInCLSID("Lumbra.PlugIn", nullptr), E_FAIL);
}

TEST_F(Exports, RefuseUnknownClassesAndAggregation)
{
    // Starts as a pointer that isn't null, so that a null afterwards proves that the module
    // cleared it on failure.
    void* object = this;
    // An interface ID serves here as a class ID that the module doesn't know.
    EXPECT_EQ(mExports.DllGetClassObject(IID_IUnknown, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(mExports.DllGetClassObject(kPlugInClass, IID_IClassFactory, nullptr), E_POINTER);

    for (const auto& entry : kClasses) {
        const auto factory = ClassObject(entry.classId);
        object = this;
        // The factory itself plays the outer object. It is a real COM object, so the refusal is
        // about aggregation and not about a bad pointer.
        EXPECT_EQ(factory->CreateInstance(factory.Get(), IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
        EXPECT_EQ(object, nullptr);
    }
}

TEST_F(Exports, MakeOnePlugInButANewRecordForEveryRequest)
{
    // Objects are compared as IUnknown, the interface by which COM defines identity. Both
    // temporaries live until the comparison is done, so the records in the next check can't share
    // an address merely because one was freed first.
    EXPECT_EQ(Create<IUnknown>(kPlugInClass), Create<IUnknown>(kPlugInClass));
    EXPECT_NE(Create<IUnknown>(kSettingEntryClass), Create<IUnknown>(kSettingEntryClass));
    // The class exists, but its objects don't offer IPlugIn, and Create turns the failed request
    // into an exception.
    EXPECT_THROW(Create<IPlugIn>(kSettingEntryClass), KResultError);
}

TEST_F(Exports, KeepTheModuleWhileTheHostHoldsAnObjectOrALock)
{
    auto plugIn = Create<IPlugIn>(kPlugInClass);
    EXPECT_EQ(mExports.DllCanUnloadNow(), S_FALSE);
    plugIn.Reset();
    EXPECT_EQ(mExports.DllCanUnloadNow(), S_OK);

    // The factory is gone after this statement, so the lock alone keeps the module. It is released
    // through a second request for the factory, and TearDown then expects S_OK again.
    ClassObject(kPlugInClass)->LockServer(TRUE);
    EXPECT_EQ(mExports.DllCanUnloadNow(), S_FALSE);
    ClassObject(kPlugInClass)->LockServer(FALSE);
}

TEST_F(Exports, PlugInTellsItsNameAndVersion)
{
    const auto plugIn = Create<IPlugIn>(kPlugInClass);
    const auto version = Query<IVersion>(plugIn);
    KBstr text;
    EXPECT_EQ(plugIn->GetName(text.Put()), S_OK);
    EXPECT_EQ(text.ToAnsi(), "Lumbra");
    EXPECT_EQ(plugIn->GetName(nullptr), E_FAIL);
    EXPECT_EQ(version->GetDescription(text.Put()), S_OK);
    EXPECT_EQ(text.ToAnsi(), "Packet builder and Ethernet interactive generator");

    uint32_t major = 0;
    uint32_t build = 0;
    // A caller may pass null for a part of the version that it doesn't want.
    EXPECT_EQ(version->GetVersion(&major, nullptr, &build), S_OK);
    EXPECT_EQ(major, 11u);
    EXPECT_EQ(build, 55u);
}

TEST_F(Exports, PlugInRefusesAnObjectThatIsNoHost)
{
    const auto plugIn = Create<IPlugIn>(kPlugInClass);
    EXPECT_EQ(plugIn->Init(nullptr), E_FAIL);
    // The plug-in is a valid COM object but lacks the host's interfaces, so this fails for another
    // reason than null does.
    EXPECT_EQ(plugIn->Init(plugIn.Get()), E_FAIL);
}

TEST_F(Exports, PlugInRegistersThreeToolsInBothEditionsButWantsUIEventsOnlyForAnalysis)
{
    // The comparison covers the order of registration too. The first and third tools share a class
    // and differ in number, bus and name.
    const std::vector<KMinimalHost::KRegistration> tools = {
        {1, BusType::Ethernet, "Lumbra.PacketBuilder", "Ethernet Packet Builder"},
        {2, BusType::Ethernet, "Lumbra.EthernetIG", "Ethernet Interactive Generator"},
        {3, BusType::Wlan, "Lumbra.PacketBuilder", "WLAN Packet Builder"},
    };
    for (const HostEdition edition : {HostEdition::Analysis, HostEdition::Simulation}) {
        const auto host = Visit(edition, kBuiltInLanguage);
        EXPECT_EQ(host->registrations, tools);
        EXPECT_EQ(host->askedForUIEvents, edition == HostEdition::Analysis);
    }
}

TEST_F(Exports, PlugInTakesItsTextsFromTheLanguageModuleWhenThereIsOne)
{
    const auto names = [&](uint32_t language) {
        const auto host = Visit(HostEdition::Analysis, language);
        std::string text;
        for (const auto& registration : host->registrations)
            text += std::get<3>(registration).value_or("null") + ";";
        return text;
    };
    // The third tool is registered with a null name in language 7, which the host keeps as an
    // empty optional and the lambda prints as null.
    EXPECT_EQ(names(7), "Ethernet-Paketbaukasten;Interaktiver Ethernet-Generator;null;");
    EXPECT_EQ(names(9), "Ethernet Packet Builder;Ethernet Interactive Generator;WLAN Packet Builder;");
}

} // namespace
