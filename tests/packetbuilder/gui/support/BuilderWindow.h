#pragma once

#include "packetbuilder/PacketBuilder.h"
#include "resources/BuilderViewIds.h"
#include "tests/support/TestHost.h"
#include "tests/ui/support/Input.h"
#include "tests/ui/support/TestWindow.h"

/// A packet builder with its window in the real host, and the ways in which a user works it. Controls are found by
/// their ids, and fields by the names that they show.
class KBuilderWindow {
public:
    explicit KBuilderWindow(HostEdition edition = HostEdition::Analysis, NHost::KChannelId channel = {});
    ~KBuilderWindow();

    KTestHost& Host() { return mHost; }
    KPacketBuilder& Block() { return mHost.BlockAs<KPacketBuilder>(); }
    KFrameData& Frame(size_t index = 0) { return *Block().GetFrames().At(index); }
    /// Replaces the block by one with that configuration.
    void Open(const NHost::KBlockRecord& block);
    NHost::KBlockRecord Save() { return mHost.Block().Save(); }
    /// Whether the host was told of a change since the last call.
    bool TakeModified();

    KWindowHandle View() const { return mView; }
    KWindowHandle ListPane() const { return mView.Item(IDD_FRAME_LIST); }
    KWindowHandle RawPane() const { return mView.Item(IDD_RAW_FRAME); }
    KOMInspectorView& Info() const;
    KOMOutlineView& List() const;
    KOMOutlineView& Tree(ProtocolId layer) const;
    KHexEditCtrl& RawBytes() const;
    KHexEditCtrl& PayloadBytes() const;
    /// The captions of the sections that are shown.
    std::vector<std::string> Sections() const;

    /// Chooses a menu command, or presses a button of the frame list.
    void Command(UINT id) const;
    void SelectFrame(int row) const;
    /// Opens the cell of the list's current row, and enters the text.
    void EditListCell(const char (&columnId)[5], std::string_view text) const;

    /// Throws when the layer shows no such field.
    int FieldRow(ProtocolId layer, std::string_view name) const;
    /// The name, the value, the position and the interpretation, with tabs between them.
    std::string FieldLine(ProtocolId layer, std::string_view name) const;
    void SelectField(ProtocolId layer, std::string_view name) const;
    void EditField(ProtocolId layer, std::string_view name, std::string_view text) const;
    /// One of the buttons beside the layer's tree, from the top; no window when there are fewer.
    KWindowHandle Button(ProtocolId layer, UINT index) const;

private:
    KWindowHandle Section(UINT mainControlId) const;

    KTestWindow mWindow;
    KTestHost mHost;
    KWindowHandle mView;
};

void ClickRow(KOMOutlineView& view, int row);
/// Focuses the editor, and walks its caret to that byte with the keys.
void MoveCaret(KHexEditCtrl& editor, uint32_t index);
/// Replaces the text of an edit control, and presses Enter.
void Enter(KWindowHandle field, std::string_view text);
