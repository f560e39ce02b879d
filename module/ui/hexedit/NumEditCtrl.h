#pragma once

#include "framework/window/Controls.h"

#include <cstdint>
#include <optional>

/// The length field beside a hex editor. It hands what the user entered to its delegate on Enter, on Tab and when it
/// loses the focus.
class KNumEditCtrl : public KEditCtrl {
public:
    class KIDataSource {
    public:
        /// Without a number the field is empty.
        virtual std::optional<uint32_t> GetNumber(KNumEditCtrl& control) = 0;

    protected:
        ~KIDataSource() = default;
    };

    class KIDelegate {
    public:
        /// The value is within the field's bounds. The field's text stays as it was typed until it is reloaded.
        virtual void OnNumberEntered(KNumEditCtrl& control, uint32_t value) = 0;

    protected:
        ~KIDelegate() = default;
    };

    static constexpr uint32_t kMaximum = 1600;

    explicit KNumEditCtrl(uint32_t minimum) : mMinimum(minimum) {}

    /// These two refuse null.
    bool SetDataSource(KIDataSource* dataSource);
    bool SetDelegate(KIDelegate* delegate);

    void ReloadData();

protected:
    LRESULT OnMessage(const KMessage& message) override;
    bool OnReflectedCommand(UINT code) override;

private:
    void Commit();

    KIDelegate* mDelegate = nullptr;
    KIDataSource* mDataSource = nullptr;
    uint32_t mMinimum;
};
