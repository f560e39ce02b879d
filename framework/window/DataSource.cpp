#include "framework/window/DataSource.h"

#include "framework/com/Boundary.h"
#include "framework/com/ComObject.h"

#include <algorithm>

#include <shlobj.h>

namespace {

using KFormats = std::map<UINT, std::vector<uint8_t>>;

/// The object that this binary put on the clipboard last, while it lives. The clipboard holds its reference.
IDataObject* gOnClipboard = nullptr;

/// Offers fixed bytes in memory blocks.
class KDataObject : public KComObject<IDataObject> {
public:
    // What lies on the clipboard must not keep the DLL loaded: unloading flushes it.
    explicit KDataObject(KFormats formats) : mFormats(std::move(formats)) { KModuleState::Unlock(); }

    ~KDataObject() override
    {
        KModuleState::Lock();
        if (gOnClipboard == this)
            gOnClipboard = nullptr;
    }

    HRESULT QueryGetData(FORMATETC* format) override
    {
        if (!format)
            return E_INVALIDARG;
        if (!mFormats.contains(format->cfFormat))
            return DV_E_FORMATETC;
        return format->tymed & TYMED_HGLOBAL ? S_OK : DV_E_TYMED;
    }

    HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) override
    {
        if (const HRESULT result = medium ? QueryGetData(format) : E_INVALIDARG; FAILED(result))
            return result;
        const std::vector<uint8_t>& bytes = mFormats.find(format->cfFormat)->second;
        const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, bytes.size());
        if (!block)
            return E_OUTOFMEMORY;
        std::ranges::copy(bytes, static_cast<uint8_t*>(GlobalLock(block)));
        GlobalUnlock(block);
        *medium = {.tymed = TYMED_HGLOBAL, .hGlobal = block};
        return S_OK;
    }

    HRESULT EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override
    {
        if (direction != DATADIR_GET)
            return E_NOTIMPL;
        return Boundary([&] {
            std::vector<FORMATETC> formats;
            for (const auto& [format, bytes] : mFormats)
                formats.push_back({static_cast<CLIPFORMAT>(format), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
            return SHCreateStdEnumFmtEtc(static_cast<UINT>(formats.size()), formats.data(), out);
        });
    }

    HRESULT GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    KFormats mFormats;
};

} // namespace

void KDataSource::CacheData(UINT format, std::span<const uint8_t> bytes)
{
    mData[format].assign(bytes.begin(), bytes.end());
}

KComPtr<IDataObject> KDataSource::MakeDataObject() const
{
    return MakeCom<KDataObject>(mData);
}

bool KDataSource::SetClipboard() const
{
    const KComPtr<IDataObject> object = mData.empty() ? nullptr : MakeDataObject();
    if (FAILED(OleSetClipboard(object.Get())))
        return false;
    gOnClipboard = object.Get();
    return true;
}

void KDataSource::FlushClipboard()
{
    if (gOnClipboard && OleIsCurrentClipboard(gOnClipboard) == S_OK)
        OleFlushClipboard();
}
