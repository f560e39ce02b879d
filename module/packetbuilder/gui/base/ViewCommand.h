#pragma once

/// What the block and the panes post to a packet builder's view, as WM_COMMAND.
enum class ViewCommand : unsigned {
    Refresh = 40005,
    MeasurementStarted = 40006,
    MeasurementStopped = 40007,
    CurrentFrameChanged = 40009,
    /// Lays the current frame out again, and then refreshes.
    Reevaluate = 40011,
    ConfigurationChanged = 40013,
};
