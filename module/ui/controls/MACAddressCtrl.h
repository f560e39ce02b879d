#pragma once

#include "ui/controls/Edit.h"

#include <array>

/// Six fields of two hex digits for a MAC address, which work like those of the system's IP address control. Like
/// that one, it sends its parent EN_KILLFOCUS when the focus leaves it.
class KMACAddressCtrl : public KWindow, private KEdit::KIIntercept {
public:
    /// Posted to the parent for each edit, with the control object's address as wParam.
    static constexpr UINT kChangedMessage = WM_USER + 1;

    ~KMACAddressCtrl() override { Destroy(); }

    static bool RegisterWindowClass();

    /// To be called once the control has its window.
    void CreateFields();

    /// The first field shows bits 40 to 47.
    void SetAddress(uint64_t address) const;
    /// A field without a number leaves its byte as it is in the fallback.
    uint64_t GetAddress(uint64_t fallback = 0) const;

    void EnableChangeNotify(bool enable) { mNotifiesChanges = enable; }

protected:
    LRESULT OnMessage(const KMessage& message) override;
    bool OnCommand(const KCommand& command) override;
    const char* WindowClass() const override;

private:
    static constexpr int kFieldCount = 6;

    bool OnKeyDown(KEdit& field, UINT key, UINT repeatCount, UINT flags) override;
    bool OnChar(KEdit& field, UINT character, UINT repeatCount, UINT flags) override;
    void OnCharDone(KEdit& field) override;

    /// The field that many places further right; null beyond the ends.
    KEdit* Neighbour(const KEdit& field, int distance);
    KRect FieldRect(int index) const;
    void LayOutFields() const;
    void Paint() const;

    std::array<KEdit, kFieldCount> mFields;
    bool mNotifiesChanges = true;
    bool mCharacterTyped = false;
};
