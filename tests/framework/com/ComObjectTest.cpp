#include "framework/com/ComObject.h"
#include "framework/com/Boundary.h"
#include "framework/com/Bstr.h"
#include "framework/com/DllLoader.h"
#include "sdk/Block.h"
#include "sdk/HostSettings.h"

#include <gtest/gtest.h>

namespace {

class KSample : public KComObject<IHelp, ISettingEvents2> {
public:
    HRESULT ShowHelp() override { return S_OK; }
    HRESULT OnSettingChanged(SettingKind, uint32_t) override { return S_OK; }
    HRESULT OnConfigurationChanged() override { return S_OK; }
};

TEST(ComObject, AnswersForItsInterfacesAndTheirBasesWithOneIdentity)
{
    const auto object = MakeCom<KSample>();
    const auto events = Query<ISettingEvents>(object);
    ASSERT_TRUE(events);
    EXPECT_EQ(Query<IUnknown>(events), Query<IUnknown>(Query<IHelp>(object)));
    EXPECT_FALSE(Query<ILabel>(object));
}

TEST(ComObject, LocksTheModuleUntilItsLastRelease)
{
    KComPtr<IHelp> last = MakeCom<KSample>();
    EXPECT_TRUE(KModuleState::IsLocked());
    last.Reset();
    EXPECT_FALSE(KModuleState::IsLocked());
}

TEST(Boundary, TurnsExceptionsIntoResultCodes)
{
    EXPECT_EQ(Boundary([] {}), S_OK);
    EXPECT_EQ(Boundary([] { return S_FALSE; }), S_FALSE);
    EXPECT_EQ(Boundary([] { ThrowIfFailed(E_ABORT); }), E_ABORT);
    EXPECT_EQ(Boundary([] { throw std::bad_alloc(); }), E_OUTOFMEMORY);
    EXPECT_EQ(Boundary([] { throw std::out_of_range("anything else"); }), E_FAIL);
}

TEST(Bstr, KeepsNoTextApartFromTheEmptyText)
{
    EXPECT_FALSE(KBstr(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(KBstr(""));
    EXPECT_EQ(KBstr("Gr\xFC\xDF").View(), L"Gr\u00FC\u00DF");
    EXPECT_EQ(KBstr(L"Gr\u00FC\u00DF").ToAnsi(), "Gr\xFC\xDF");
}

TEST(DllLoader, HoldsNothingAfterAFailedLoad)
{
    KDllLoader loader;
    ASSERT_TRUE(loader.Load("version.dll"));
    EXPECT_FALSE(loader.Load("no-such-library.dll"));
    EXPECT_EQ(loader.GetModule(), nullptr);
}

TEST(InterfaceId, ReadsTheRegistryForm)
{
    EXPECT_EQ(MakeGuid("B196B284-BAB4-101A-B69C-00AA00341D07"), IID_IConnectionPointContainer);
}

} // namespace
