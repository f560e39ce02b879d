#pragma once

namespace NHost {

/// Whether windows can be shown at all. Under Wine they can't without an X server.
bool HasDisplay();

/// A length for 96 dots per inch, at the screen's resolution.
int Scaled(int pixels);

} // namespace NHost
