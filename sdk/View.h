#pragma once

// A block's window, and the place that the host gives it.

#include "sdk/InterfaceId.h"

struct IView;

struct IViewSite : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D340");

    virtual HRESULT GetParentWindow(HWND* parent) = 0;
    /// The view's block is leaving the measurement setup.
    virtual HRESULT RemoveView(IView* view) = 0;
};

/// Offered by a view site that shows a caption.
struct IViewCaption : IUnknown {
    static constexpr GUID kId = MakeGuid("5612B130-DCEB-11D5-9ACB-0001021C297D");

    virtual HRESULT SetCaption(BSTR caption) = 0;
};

struct IView : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D341");

    virtual HRESULT GetHWND(HWND* window) = 0;
    /// Answers S_FALSE when the site can't name a parent window. The host sizes the window from then on.
    virtual HRESULT Create(IViewSite* site) = 0;
    virtual HRESULT Destroy() = 0;
};
