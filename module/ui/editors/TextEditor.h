#pragma once

#include "framework/window/Controls.h"
#include "ui/editors/WindowEditor.h"

/// Edits a cell's value as a line of text. Enter, Tab and the loss of the focus commit; Esc discards.
class KOMTextEditor : public KEditCtrl, public KOMWindowEditor {
public:
    /// The item and the value may be null.
    class KIDelegate {
    public:
        virtual bool CanEdit(KOMTextEditor&, KOMObject* /*item*/, KOMObject* /*value*/) { return true; }
        /// False rejects the text: the value stays as it is, and the editor stays open.
        virtual bool CommitText(KOMTextEditor& editor, KOMObject* item, KOMObject* value, const char* text) = 0;

    protected:
        ~KIDelegate() = default;
    };

    KOMTextEditor() : KOMWindowEditor(static_cast<KWindow&>(*this)) {}
    ~KOMTextEditor() override { Stop(false); }

    /// Without a delegate the value reads the text itself.
    void SetDelegate(KIDelegate* delegate) { mDelegate = delegate; }

protected:
    LRESULT OnMessage(const KMessage& message) override;

private:
    bool Open(const KRect& rect) override;
    void OnOpened() override;
    bool Commit() override;
    void SelectAllText() override { SelectAll(); }

    KIDelegate* mDelegate = nullptr;
};
