#pragma once

#include "ui/controls/ResizeableDialog.h"

#include <functional>
#include <map>
#include <vector>

/// What a click on a control does.
using KControlCommand = std::function<void()>;

/// A resizable child dialog without a resource. Its controls are made in code, and registered one by one.
class KDynamicDialog : public KResizeableDialog {
public:
    /// The dialog takes the next id for itself.
    KDynamicDialog() : KResizeableDialog(NextControlId()) {}

    /// The window starts hidden.
    bool Create(HWND parent);
    /// Registering an id again replaces its anchors and its command.
    void AddControl(KLayoutEntry entry, KControlCommand command = {});

    /// Dialogs and their controls draw on one counter for the whole module.
    static UINT NextControlId() { return gNextId++; }
    static void ResetControlIds() { gNextId = kFirstId; }

protected:
    std::span<const KLayoutEntry> GetLayout() const override { return mLayout; }
    LRESULT OnMessage(const KMessage& message) override;

private:
    static constexpr UINT kFirstId = 14000;
    static inline UINT gNextId = kFirstId;

    std::vector<KLayoutEntry> mLayout;
    std::map<UINT, KControlCommand> mCommands;
};
