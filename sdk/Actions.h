#pragma once

// How a plug-in adds entries to the host's insert menu (analysis edition only).

#include "sdk/InterfaceId.h"

/// The host is building its insert menu. The event's context answers for IInsertContext.
inline constexpr GUID kInsertMenuEvent = MakeGuid("64354D02-0E71-11D6-9AEB-0001021C297D");

struct IAction : IUnknown {
    static constexpr GUID kId = MakeGuid("A50719C4-E013-11D5-9ACF-0001021C297D");

    virtual HRESULT Execute(IUnknown* context) = 0;
    virtual HRESULT GetName(BSTR* name) = 0;
    virtual HRESULT GetDescription(BSTR* description) = 0;
    virtual HRESULT GetChecked(BOOL* checked) = 0;
    virtual HRESULT IsEnabled(BOOL* enabled) = 0;
    virtual HRESULT GetIcon(HICON* icon) = 0;
};

struct IActionList : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D320");

    virtual HRESULT Add(IAction* action) = 0;
};

struct IUIEventsEx : IUnknown {
    static constexpr GUID kId = MakeGuid("F5E55C30-E8A9-11D5-9AD6-0001021C297D");

    virtual HRESULT OnIdle() = 0;
    virtual HRESULT OnUIEvent(REFGUID event, IActionList* actions, IUnknown* context) = 0;
};

/// Has a connection point for IUIEventsEx.
struct IUIEventSource : IUnknown {
    static constexpr GUID kId = MakeGuid("432B9871-9100-11D7-9C6B-0001021C297D");
};

/// The place in the measurement setup where the user wants something inserted.
struct IInsertPosition : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D321");

    /// Hands out the selected object with that number (counted from 1), and how many are selected.
    virtual HRESULT GetSelection(uint32_t number, IUnknown** object, uint32_t* count) = 0;
};

struct IInsertContext : IUnknown {
    static constexpr GUID kId = MakeGuid("AF301D50-DE5B-11D5-9ACD-0001021C297D");

    virtual HRESULT Insert(IUnknown* block, IInsertPosition* position) = 0;
    virtual HRESULT GetPosition(IInsertPosition** position) = 0;
};

/// A selected object beneath which blocks can be inserted.
struct IInsertTarget : IUnknown {
    static constexpr GUID kId = MakeGuid("AA0E5B00-E5A4-11D5-9AD4-0001021C297D");
};

enum class NodeKind : uint32_t { SendBranch = 3, Channel = 4 };

struct INodeKind : IUnknown {
    static constexpr GUID kId = MakeGuid("999324AF-CD52-425C-A0F8-B85E0BBFF503");

    virtual HRESULT GetKind(NodeKind* kind) = 0;
};
