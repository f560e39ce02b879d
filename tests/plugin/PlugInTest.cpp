#include "plugin/PlugIn.h"
#include "framework/com/Boundary.h"
#include "plugin/Action.h"
#include "plugin/host/HostAccess.h"
#include "plugin/host/ModuleVersion.h"
#include "plugin/host/OnlineHelpManager.h"
#include "tests/plugin/exports/MinimalHost.h"
#include "tests/support/LinkedModule.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

namespace {

std::string OfferedActions(KTestHost& host)
{
    std::string names;
    for (const auto& action : host.Core().InsertActions())
        names += action.name + (action.enabled ? ";" : " (disabled);");
    return names;
}

/// An insert context that is also its own position and selected node.
class KSelection : public KComObject<IInsertContext, IInsertPosition, IInsertTarget, INodeKind> {
public:
    KSelection(uint32_t count, NodeKind kind) : mCount(count), mKind(kind) {}

    HRESULT Insert(IUnknown*, IInsertPosition*) override { return E_NOTIMPL; }
    HRESULT GetPosition(IInsertPosition** position) override { return HandOut(this, position); }
    HRESULT GetKind(NodeKind* kind) override { return Answer(kind, mKind); }
    HRESULT GetSelection(uint32_t, IUnknown** object, uint32_t* count) override
    {
        *count = mCount;
        return HandOut(Unknown(), object);
    }

private:
    uint32_t mCount;
    NodeKind mKind;
};

TEST(InsertActions, AreOfferedForTheBusesThatHaveChannels)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ethernet": 2, "wlan": 1})", "Insert Ethernet Packet Builder;Insert WLAN Packet Builder;"},
        {R"({"ethernet": 0, "wlan": 1})", "Insert WLAN Packet Builder;"},
        {R"({"ethernet": 0, "wlan": 0})", ""},
    };
    KTestHost host(LinkedModule());
    for (const auto& [channels, expected] : cases) {
        host.Load(std::string(R"({"channels": )") + channels + "}");
        EXPECT_EQ(OfferedActions(host), expected) << channels;
    }
}

TEST(InsertActions, AreDisabledWhileAMeasurementRuns)
{
    KTestHost host(LinkedModule());
    host.Load(R"({"channels": {"ethernet": 1, "wlan": 0}})");
    host.Start();
    EXPECT_EQ(OfferedActions(host), "Insert Ethernet Packet Builder (disabled);");
    host.Stop();
    EXPECT_EQ(OfferedActions(host), "Insert Ethernet Packet Builder;");
}

TEST(InsertActions, NeedOneSelectedNodeOfTheRightKind)
{
    EXPECT_TRUE(CanInsertAt(MakeCom<KSelection>(1, NodeKind::SendBranch)->Unknown()));
    EXPECT_FALSE(CanInsertAt(MakeCom<KSelection>(2, NodeKind::Channel)->Unknown()));
    EXPECT_FALSE(CanInsertAt(MakeCom<KSelection>(1, NodeKind{5})->Unknown()));
    EXPECT_FALSE(CanInsertAt(nullptr));
}

TEST(InsertActions, InsertABuilderForTheirBusAndLeakNothing)
{
    KTestHost host;
    for (const auto& action : host.Core().InsertActions()) {
        EXPECT_EQ(action.action->Execute(nullptr), S_OK);
        host.Core().Execute(action, [](BusType) { return std::nullopt; });
        host.Core().Execute(action, [](BusType bus) { return NHost::KChannelId{bus, 1}; });
    }
    ASSERT_EQ(host.Setup().Save().blocks.size(), 2u);
    EXPECT_EQ(host.Block(0).Name(), "Ethernet Packet Builder");
    EXPECT_EQ(host.Block(1).Name(), "WLAN Packet Builder");
    EXPECT_EQ(host.Block(1).Channel().bus, BusType::Wlan);
    EXPECT_TRUE(host.Shutdown());
}

TEST(HostAccess, RaisesOnceThePlugInHasLeftTheHost)
{
    KTestHost host(LinkedModule());
    EXPECT_EQ(GetEthernetChannelCount(), 2u);
    host.Shutdown();
    EXPECT_EQ(Boundary([] { GetEthernetChannelCount(); }), E_FAIL);
}

TEST(HostAccess, AnswersNothingWhereTheHostOffersNothing)
{
    KComPtr<IClassFactory> classObject;
    ASSERT_EQ(DllGetClassObject(KPlugIn::kClassId, IID_IClassFactory, classObject.PutVoid()), S_OK);
    KComPtr<IPlugIn> plugIn;
    ASSERT_EQ(classObject->CreateInstance(nullptr, IPlugIn::kId, plugIn.PutVoid()), S_OK);
    const auto host = MakeCom<KMinimalHost>(HostEdition::Analysis, kBuiltInLanguage);
    ASSERT_EQ(plugIn->Init(host->Unknown()), S_OK);

    EXPECT_FALSE(IsMeasurementRunning());
    EXPECT_EQ(GetEthernetChannelCount(), std::nullopt);
    EXPECT_FALSE(GetUIEventSource());
    EXPECT_EQ(Boundary([] { KHostBinding::GetPacketLibrary(); }), E_NOTIMPL);
    EXPECT_EQ(plugIn->Exit(), S_OK);
}

TEST(ModuleVersion, AnswersAnEmptyTextForAMissingKey)
{
    EXPECT_EQ(ReadModuleVersionString("ProductName", KModuleState::Instance()), "Lumbra");
    EXPECT_EQ(ReadModuleVersionString("Comments", KModuleState::Instance()), "");
}

TEST(OnlineHelp, FallsBackToTheBuiltInLanguageAndShowsNothingWithoutAFile)
{
    const KTestHost host(LinkedModule(), {.language = 7});
    EXPECT_TRUE(KOnlineHelpManager::Instance().GetHelpFile().View().ends_with("\\..\\Help01\\BravikTessaly.chm"));
    EXPECT_FALSE(KOnlineHelpManager().ShowHelp(HelpContext::WlanPacketBuilder));
}

} // namespace
