#include "packetbuilder/gui/drop/FrameDropTarget.h"

#include "framework/com/DllLoader.h"
#include "framework/window/DataSource.h"
#include "tests/ui/support/TestWindow.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;
using DELibrary::TraceBusCode;

/// The frame that these bytes begin.
Bytes Padded(Bytes bytes)
{
    bytes.resize(KFrameData::kMinLength);
    return bytes;
}

class FrameDropTarget : public testing::Test, private KFrameDropTarget::KIFrameDrop {
protected:
    void SetUp() override
    {
        // Once it is loaded, the drop target finds the library by its bare name.
        ASSERT_TRUE(mLibrary.Load("build\\bin\\Pellow3.dll"));
        ASSERT_TRUE(mLibrary.Find("CreateDataObject", mCreateDataObject));
        ASSERT_TRUE(mTarget.Register(mWindow, TraceBusCode::Ethernet));
    }

    DWORD Drop(IDataObject* data)
    {
        mDropped.clear();
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        mTarget.Interface()->DragEnter(data, 0, {}, &effect);
        EXPECT_EQ(effect, DROPEFFECT_COPY);
        EXPECT_EQ(mTarget.Interface()->Drop(data, 0, {}, &effect), S_OK);
        return effect;
    }

    DWORD Drop(const std::vector<const char*>& texts, const char* type = DELibrary::kTraceDataType)
    {
        KComPtr<IDataObject> data;
        EXPECT_EQ(mCreateDataObject(type, texts.data(), texts.size(), data.Put()), S_OK);
        return Drop(data.Get());
    }

    void OnFramesDropped(const KFrameDropTarget::Frames& frames) override
    {
        EXPECT_TRUE(frames.Count() > 0 && mDropped.empty());
        for (const KFrameData* frame : frames)
            mDropped.emplace_back(frame->GetRawBytes().begin(), frame->GetRawBytes().end());
    }

    KDllLoader mLibrary;
    DELibrary::CreateDataObject* mCreateDataObject = nullptr;
    KTestWindow mWindow;
    KFrameDropTarget mTarget{*this};
    std::vector<Bytes> mDropped;
};

} // namespace

TEST_F(FrameDropTarget, HandsOverASingleFrameAndTheGoodFramesOfAList)
{
    EXPECT_EQ(Drop({"0;5dc;x0002;aB01"}), DROPEFFECT_COPY);
    EXPECT_EQ(mDropped, std::vector<Bytes>{Padded({0xAB, 0x01})});

    EXPECT_EQ(Drop({"0;5DC;x1;01", "0;640;x1;02", "1;5DC;x1;03", "0;5DC;x2;04", "0;000005DC;;1;05ff"}),
              DROPEFFECT_COPY);
    EXPECT_EQ(mDropped, (std::vector<Bytes>{Padded({0x01}), Padded({0x05})}));
}

TEST_F(FrameDropTarget, RefusesMalformedFramesAndPassesOverOtherRows)
{
    const std::string tooLong = "0;5DC;x10000;" + std::string(2 * 0x10000, '0');
    for (const char* text :
         {"0;", "0;5DC", "0;5DC;", "0;;x1;00", "0;640;x1;00", "0;5DC;x1", "0;5DC;1;00", "0;5DC;x0;00", "0;5DC;x2;000",
          "0;5DC;x2;00zz", "0;5DC;x1;0z", "0;5DC;x-1;00", tooLong.c_str()}) {
        EXPECT_EQ(Drop({text}), DROPEFFECT_NONE) << text;
        EXPECT_TRUE(mDropped.empty()) << text;
    }
    for (const char* text : {"", "0", "00;5DC;x1;00", "1;5DC;x1;00"}) {
        EXPECT_EQ(Drop({text}), DROPEFFECT_COPY) << text;
        EXPECT_TRUE(mDropped.empty()) << text;
    }
}

TEST_F(FrameDropTarget, TakesNothingFromOtherTypesAndForeignDataObjects)
{
    Drop({"0;5DC;x1;01"}, "KOtherData");
    EXPECT_TRUE(mDropped.empty());

    KDataSource text;
    text.CacheData(CF_TEXT, Bytes{'0', ';', 0});
    EXPECT_EQ(Drop(text.MakeDataObject().Get()), DROPEFFECT_NONE);
    EXPECT_TRUE(mDropped.empty());
}

TEST_F(FrameDropTarget, CutsAFrameThatIsTooLong)
{
    Drop({("0;5DC;xFFFF;" + std::string(2 * 0xFFFF, '7')).c_str()});
    EXPECT_EQ(mDropped, std::vector<Bytes>{Bytes(KFrameData::kMaxLength, 0x77)});
}

TEST_F(FrameDropTarget, FollowsTheBusThatItWasRegisteredFor)
{
    KTestWindow wlanWindow;
    ASSERT_TRUE(mTarget.Register(wlanWindow, TraceBusCode::Wlan));
    Drop({"0;5DC;x1;01", "0;640;x1;02"});
    EXPECT_EQ(mDropped, std::vector<Bytes>{Padded({0x02})});
}
