#include "framework/com/ModuleState.h"
#include "framework/window/Clipboard.h"
#include "framework/window/DataSource.h"
#include "framework/window/DropTarget.h"
#include "tests/ui/support/TestWindow.h"

#include <gtest/gtest.h>

namespace {

TEST(DataSource, KeepsItsBytesOnTheClipboardWithoutHoldingTheModule)
{
    const KTestWindow window;
    const UINT format = RegisterClipboardFormatA("LumbraTestBytes");
    const std::vector<uint8_t> bytes = {1, 0, 255};
    KDataSource source;
    source.CacheData(format, bytes);

    ASSERT_TRUE(source.SetClipboard());
    EXPECT_FALSE(KModuleState::IsLocked());
    KDataSource::FlushClipboard();
    EXPECT_EQ(KClipboardLock(window).Read(format), bytes);
    EXPECT_EQ(KClipboardLock(window).Read(CF_TEXT), std::nullopt);

    ASSERT_TRUE(KDataSource().SetClipboard());
    EXPECT_EQ(KClipboardLock(window).Read(format), std::nullopt);
}

struct KCopyTarget : KDropTarget {
    std::vector<KPoint> drops;

    DWORD OnDragOver(IDataObject&, KPoint) override { return DROPEFFECT_COPY; }
    DWORD OnDrop(IDataObject&, KPoint point) override
    {
        drops.push_back(point);
        return DROPEFFECT_COPY;
    }
};

TEST(DropTarget, AnswersWhatTheSourceAllowsAndEndsWithItsWindow)
{
    const KTestWindow parent;
    KWindow window;
    window.Create({.parent = parent, .rect = {100, 50, 200, 150}});
    const KComPtr<IDataObject> data = KDataSource().MakeDataObject();
    {
        KCopyTarget target;
        ASSERT_TRUE(target.Register(window));
        DWORD effect = DROPEFFECT_MOVE;
        target.Interface()->DragEnter(data.Get(), 0, {110, 70}, &effect);
        EXPECT_EQ(effect, DWORD{DROPEFFECT_NONE});
        effect = DROPEFFECT_MOVE | DROPEFFECT_COPY;
        target.Interface()->Drop(data.Get(), 0, {110, 70}, &effect);
        EXPECT_EQ(effect, DWORD{DROPEFFECT_COPY});
        EXPECT_EQ(target.drops, std::vector{KPoint(10, 20)});
    }
    EXPECT_TRUE(KModuleState::IsLocked());
    window.Destroy();
    EXPECT_FALSE(KModuleState::IsLocked());
}

} // namespace
