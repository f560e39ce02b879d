#pragma once

#include "framework/window/Dialog.h"

#include <cstdint>
#include <span>

/// What each edge of a control does when its dialog is resized: it stays, or it moves with the dialog's right or
/// bottom edge. An edge with neither bit goes to 0.
enum Anchor : uint32_t {
    kLeftStays = 1,
    kLeftMoves = 2,
    kRightStays = 4,
    kRightMoves = 8,
    kTopStays = 16,
    kTopMoves = 32,
    kBottomStays = 64,
    kBottomMoves = 128,

    kAnchorTopLeft = kLeftStays | kRightStays | kTopStays | kBottomStays,
    kAnchorTopRight = kLeftMoves | kRightMoves | kTopStays | kBottomStays,
    kAnchorBottomLeft = kLeftStays | kRightStays | kTopMoves | kBottomMoves,
    kAnchorBottomRight = kLeftMoves | kRightMoves | kTopMoves | kBottomMoves,
    kAnchorFillHeight = kLeftStays | kRightStays | kTopStays | kBottomMoves,
    kAnchorFill = kLeftStays | kRightMoves | kTopStays | kBottomMoves,
};

struct KLayoutEntry {
    UINT controlId;
    uint32_t anchors;
};

/// A dialog that keeps its controls anchored to its edges, has a minimum size, and shows a size grip. As a child it
/// takes its template's id as its control id.
class KResizeableDialog : public KDialog {
public:
    using KDialog::KDialog;

    void HideSizeGrip() { mHasGrip = false; }
    /// In a smaller window the controls lie as they do at this size.
    void SetMinimumSize(KSize size) { mMinimumSize = size; }

protected:
    LRESULT OnMessage(const KMessage& message) override;

    virtual std::span<const KLayoutEntry> GetLayout() const = 0;

private:
    LRESULT OnCreate(const KMessage& message);
    void LayOut();
    bool ShowsGrip() const { return mHasGrip && !IsZoomed(*this); }
    KRect Corner(KSize size) const;
    void PaintGrip() const;

    /// The client size that the controls are laid out for.
    KSize mLaidOutSize;
    KSize mMinimumSize{10, 10};
    bool mHasGrip = true;
    bool mHasControls = false;
};
