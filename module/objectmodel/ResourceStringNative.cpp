#include "objectmodel/StringBuffer.h"

KStringBuffer LoadResourceString(unsigned)
{
    return {};
}
