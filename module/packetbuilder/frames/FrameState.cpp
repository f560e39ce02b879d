#include "packetbuilder/frames/FrameState.h"

size_t KFrameState::GetSize() const
{
    size_t size = sizeof(*this) + bytes.capacity();
    for (const auto& [protocol, held] : fields) {
        for (const auto& [id, field] : held)
            size += sizeof(field) + field.GetLength();
    }
    return size;
}
