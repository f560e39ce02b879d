#pragma once

#include "framework/window/DataSource.h"
#include "tests/ui/support/Input.h"
#include "tests/ui/support/TestWindow.h"
#include "ui/hexedit/HexEditCtrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

using KBytes = std::vector<uint8_t>;

/// The owner of a focused hex editor that has 8 bytes per line and 5 lines in sight. It logs what it is told.
class HexEdit : public testing::Test, KHexEditCtrl::KIDataSource, KHexEditCtrl::KIDelegate {
protected:
    static constexpr UINT kId = 1003;
    // Where the columns start.
    static constexpr int kHexCell = 11;
    static constexpr int kTextCell = 36;

    HexEdit() { Recreate(); }

    void Recreate()
    {
        mEdit = std::make_unique<KHexEditCtrl>();
        mEdit->Create(mFrame, {0, 0, 700, 300}, kId);
        mEdit->SetDataSource(this);
        mEdit->SetDelegate(this);
        mEdit->SetBytesPerLine(8);
        Resize(50, 5);
    }

    /// Gives the client area that many cells and lines, while it has no scroll bars.
    void Resize(int cells, int lines) const
    {
        const KSize window = mEdit->Bounds().Size();
        const KSize client = mEdit->ClientRect().Size();
        const KPoint corner = Cell(cells, lines).Moved(window.cx - client.cx, window.cy - client.cy);
        mEdit->Move(KRect(0, 0, corner.x, corner.y));
    }

    static KBytes Counting(size_t size)
    {
        KBytes bytes(size);
        std::iota(bytes.begin(), bytes.end(), 0);
        return bytes;
    }

    void Load(const KBytes& bytes)
    {
        mData = MakeRef<KOMData>(bytes);
        mEdit->ReloadData();
        mEdit->Focus();
    }

    void Leave() const { mFrame.Focus(); }
    KBytes Stored() const { return {mData->GetBytes().begin(), mData->GetBytes().end()}; }

    KBytes Committed() const
    {
        PressKey(VK_RETURN);
        return Stored();
    }

    static void Press(int key, int modifier = 0, int secondModifier = 0)
    {
        std::optional<KHeldKey> held;
        if (secondModifier)
            held.emplace(secondModifier);
        modifier ? PressKey(modifier, key) : PressKey(key);
    }

    /// A cell's top left corner.
    KPoint Cell(int cell, int line) const
    {
        return KPoint(cell * mEdit->GetCharSize().cx, line * mEdit->GetCharSize().cy);
    }

    void ClickCell(int cell, int line, UINT keys = 0) const
    {
        SendMouse(mEdit->Handle(), WM_LBUTTONDOWN, Cell(cell, line).Moved(1, 1), keys);
    }

    /// Whether a cell of the first line has red in it.
    bool HasRedInk(int cell) const
    {
        for (int x = Cell(cell, 0).x; x < Cell(cell + 1, 0).x; ++x) {
            for (int y = 0; y < Cell(cell, 1).y; ++y) {
                const COLORREF color = PixelAt(*mEdit, KPoint(x, y));
                if (GetRValue(color) == 255 && GetGValue(color) < 64)
                    return true;
            }
        }
        return false;
    }

    static void PutOnClipboard(UINT format, std::string_view content)
    {
        KDataSource source;
        source.CacheData(format, {reinterpret_cast<const uint8_t*>(content.data()), content.size()});
        ASSERT_TRUE(source.SetClipboard());
    }

    KRef<KOMData> mData;
    uint32_t mMaxLength = UINT32_MAX;
    bool mSwallowKeys = false;
    std::string mLog;
    std::function<void()> mOnCallback;
    KTestWindow mFrame;
    std::unique_ptr<KHexEditCtrl> mEdit;

private:
    void Log(const std::string& event)
    {
        mLog += event + ' ';
        if (mOnCallback)
            mOnCallback();
    }

    KRef<KOMData> GetData(KHexEditCtrl&) override
    {
        Log("load");
        return mData;
    }

    void OnEdit() override { Log("edit"); }
    void OnCaretChanged(KHexEditCtrl&) override { Log("caret"); }

    void OnDataChanged(KHexEditCtrl&, KOMData& data) override
    {
        mData = &data;
        Log("commit");
    }

    bool OnKeyDown(KHexEditCtrl&, UINT) override
    {
        Log("key");
        return !mSwallowKeys;
    }

    bool CanAppend(KHexEditCtrl&, uint32_t newLength) override
    {
        Log("append" + std::to_string(newLength));
        return newLength <= mMaxLength;
    }
};
