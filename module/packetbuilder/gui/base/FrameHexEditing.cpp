#include "packetbuilder/gui/base/FrameHexEditing.h"

void KFrameHexEditing::Serve(KHexEditCtrl& editor, KNumEditCtrl& lengthField)
{
    editor.SetDataSource(this);
    editor.SetDelegate(this);
    editor.SetSizeLimit(KFrameData::kMaxLength);
    lengthField.SetDataSource(this);
    lengthField.SetDelegate(this);
}

bool KFrameHexEditing::OnKeyDown(KHexEditCtrl& editor, UINT key)
{
    const bool control = IsKeyDown(VK_CONTROL);
    if (key == VK_ESCAPE || key == VK_RETURN || (key == 'Z' && control))
        EndTyping();
    else if (key == 'V' && control)
        editor.SetPasteMode(mBlock.IsKind16Setting() ? PasteMode::Hex : PasteMode::Decimal);
    return true;
}

void KFrameHexEditing::OnCaretChanged(KHexEditCtrl& editor)
{
    // Typing that has left every byte as it was ends without a commit.
    if (!editor.HasFocus())
        EndTyping();
}

std::optional<KFrameRange> KFrameHexEditing::GetSelectedBytes(const KHexEditCtrl& editor)
{
    if (const auto selection = editor.GetSelection())
        return KFrameRange{selection->first, selection->last - selection->first + 1};
    if (const auto caret = editor.GetCaretIndex())
        return KFrameRange{*caret, 1};
    return std::nullopt;
}

std::string KFrameHexEditing::GetPositionText(const KHexEditCtrl& editor)
{
    const auto caret = editor.GetCaretIndex();
    return caret ? std::to_string(*caret) : "-";
}
