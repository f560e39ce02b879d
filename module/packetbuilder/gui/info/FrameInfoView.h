#pragma once

#include "packetbuilder/gui/base/BuilderBlock.h"
#include "packetbuilder/gui/base/BuilderView.h"
#include "packetbuilder/gui/info/PDBInspector.h"
#include "ui/inspector/InspectorView.h"

#include <map>
#include <memory>
#include <vector>

class KHexViewPDB;
class KOutlinePDB;

/// The pane with the current frame's fields and payload. It has a section for every protocol that the engine knows, and
/// shows those of the frame's layers.
class KFrameInfoView final : public KOMInspectorView, public KIFrameSelection, private KPDBInspector::KIFocusHandler {
public:
    KFrameInfoView(KIBuilderBlock& block, KIBuilderView& view);
    ~KFrameInfoView() override;

    /// The frame with which the sections keep their switches: the engine's current one, or null.
    void SetFrameSettings(KFrameData* frame);
    KFrameData* GetFrameSettings() const { return mFrame; }
    /// Has the sections keep their switches with the current frame's layers, also with one that an edit has brought.
    void SaveFrameState();
    void Refresh() override;
    /// Commits the field that is being edited, if any.
    void EndFieldEdits();

    void SetSelectionSource(const KIFrameSelection* source) { mSelectionSource = source; }
    /// Selects the field or the payload bytes that the selection source points at.
    void OnRawSelectionChanged();
    std::optional<KFrameRange> GetSelection() const override;

    /// For the sections. With the flag the frame was edited; without it only what is selected or expanded has changed.
    void PostEdit(bool reparse);
    void RefreshRawWindow() { mView.RefreshRawWindow(); }
    void TakeFocusFrom(HWND section) { mView.TakeFocusFrom(section); }

    void LoadSettings(const KOMUserSettings& settings) override;

private:
    LRESULT OnMessage(const KMessage& message) override;
    void OnFocus(KPDBInspector& inspector) override;
    void MoveFocus(KPDBInspector& inspector, bool forward) override;

    void CreateSections();
    void AddSection(KPDBInspector& section);
    void ShowLayers();
    void ShowPayload();
    bool IsShown(const KPDBInspector& section) const;
    /// Null for a layer without a section.
    KOutlinePDB* FindOutline(const KProtocol* layer) const;
    static KPDBInspector& SectionOf(const KEntry& entry) { return *static_cast<KPDBInspector*>(entry.inspector); }

    KIBuilderBlock& mBlock;
    KIBuilderView& mView;
    const KIFrameSelection* mSelectionSource = nullptr;
    KFrameData* mFrame = nullptr;

    // The sections exist while the window does.
    std::vector<std::unique_ptr<KOutlinePDB>> mOutlines;
    /// Of two outlines for one protocol, the later one.
    std::map<ProtocolId, KOutlinePDB*> mOutlinesByProtocol;
    std::unique_ptr<KHexViewPDB> mPayload;
};
