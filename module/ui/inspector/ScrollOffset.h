#pragma once

#include <algorithm>
#include <cstdint>

/// How far an inspector view's content is scrolled in one direction: 0 or a negative number of pixels.
class KScrollOffset {
public:
    int Offset() const { return mOffset; }
    int Content() const { return mContent; }
    int Client() const { return mClient; }
    bool IsScrollable() const { return mContent > mClient; }

    /// Keeps the offset so that no space shows after the content.
    void SetExtents(int content, int client)
    {
        mContent = content;
        mClient = client;
        ScrollTo(mOffset);
    }

    void ScrollTo(int offset) { mOffset = std::clamp(offset, std::min(mClient - mContent, 0), 0); }

    /// Takes a saved offset before the extents are known that it belongs to.
    void Restore(int offset) { mOffset = std::clamp<int>(offset, INT16_MIN, 0); }

    /// Scrolls as little as it takes to show a stretch of the content, its end first. False when it shows already.
    /// The stretch may lie in content that has grown since the extents were set.
    bool Reveal(int start, int end)
    {
        if (end + mOffset > mClient)
            mOffset = mClient - end;
        else if (start + mOffset < 0)
            mOffset = -start;
        else
            return false;
        return true;
    }

private:
    int mOffset = 0;
    int mContent = 0;
    int mClient = 0;
};
