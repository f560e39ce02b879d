#pragma once

#include "framework/window/BusyFlag.h"
#include "framework/window/Window.h"

/// One pass of KDialog::UpdateData: from the members to the controls, or (saving) the other way.
class KDataExchange {
public:
    KDataExchange(KWindowHandle dialog, bool saving) : mDialog(dialog), mSaving(saving) {}

    bool IsSaving() const { return mSaving; }

    /// Gives the dialog's control of that id to the object, unless the object has a window.
    void Control(UINT id, KWindow& control) const;
    void Text(UINT id, std::string& text) const;

    /// Refuses what the user entered in that control, which gets the focus.
    void Fail(UINT id);
    bool HasFailed() const { return mFailed; }

private:
    KWindowHandle mDialog;
    bool mSaving;
    bool mFailed = false;
};

/// A modal dialog, or a dialog that is a child of another window. Its WM_CREATE comes before the template's controls
/// exist, OnInitDialog after.
class KDialog : public KWindow {
public:
    /// The template comes from KModuleState::ResourceModule, or else from the binary itself.
    explicit KDialog(UINT templateId) : mTemplateId(templateId) {}

    UINT TemplateId() const { return mTemplateId; }

    /// Creates the dialog without running it. It doesn't take the focus.
    bool Create(HWND parent);
    /// The same from a template in memory (plain or extended, aligned to 4 bytes).
    bool CreateIndirect(const DLGTEMPLATE* dialogTemplate, HWND parent);

    /// Runs the dialog over the owner's top-level window, centred on it. Answers what EndModal was given, or -1.
    INT_PTR DoModal(HWND owner);
    void EndModal(INT_PTR result);

    /// Runs DoDataExchange, during which the controls' notifications are dropped; false when it failed.
    bool UpdateData(bool save);

protected:
    LRESULT OnMessage(const KMessage& message) override;
    /// Handles IDOK and IDCANCEL while the dialog is modal.
    bool OnCommand(const KCommand& command) override;

    /// Fills the controls through UpdateData.
    virtual void OnInitDialog();
    virtual void DoDataExchange(KDataExchange&) {}
    /// Ends the dialog when its data can be saved.
    virtual void OnOK();

private:
    void CenterOnOwner() const;

    UINT mTemplateId;
    KBusyFlag mModal;
    KBusyFlag mExchanging;
};
