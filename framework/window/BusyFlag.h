#pragma once

#include <memory>

/// Tells a window that it is being called back from inside its own work: `const auto busy = mFlag.Raise();`
class KBusyFlag {
public:
    /// The flag is up for as long as the result lives, which may be longer than the flag does.
    [[nodiscard]] std::shared_ptr<void> Raise() const { return mToken; }
    bool IsUp() const { return mToken.use_count() > 1; }

private:
    std::shared_ptr<void> mToken = std::make_shared<char>();
};
