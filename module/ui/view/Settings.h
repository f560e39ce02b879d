#pragma once

#include "objectmodel/FourCC.h"
#include "objectmodel/OMUserSettings.h"

/// Something that keeps its view state in a store of settings, under its window's control id. What is loaded may come
/// from a damaged file, so no value is trusted.
class KOMSettings {
public:
    virtual void SaveSettings(KOMUserSettings& settings) = 0;
    virtual void LoadSettings(const KOMUserSettings& settings) = 0;

protected:
    ~KOMSettings() = default;
};

/// The keys of the view state. Saved configurations hold them, so they never change.
namespace NViewKey {

// Once for each outline view, inspector view or hex editor
constexpr uint32_t kScrollX = FourCC("posx");
constexpr uint32_t kScrollY = FourCC("posy");
constexpr uint32_t kCurrentRow = FourCC("row");
constexpr uint32_t kBytesPerLine = FourCC("wdth");

// For each column, by its position
constexpr uint32_t kColumnId = FourCC("tag_");
constexpr uint32_t kColumnShown = FourCC("vis_");
constexpr uint32_t kColumnWidth = FourCC("wdth");
constexpr uint32_t kSortDescending = FourCC("srto");
constexpr uint32_t kSorted = FourCC("srtd");

// For each pane of a split view or section of an inspector view, by its number
constexpr uint32_t kExpanded = FourCC("expd");
constexpr uint32_t kPaneSize = FourCC("size");
constexpr uint32_t kPaneRatio = FourCC("rtio");
constexpr uint32_t kSectionShown = FourCC("actv");

} // namespace NViewKey
