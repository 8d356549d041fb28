#pragma once

// What a module controller is doing, one value at a time (the values are
// single bits). Every module controller keeps one and returns it from
// GetPageOperateStatus(); the main window reads the status of the page in
// front before it asks whether to quit, and treats kPageCleaning as a
// running clean that must be stopped first.
enum EPageOperateStatus : int {
    kPageHome = 1,
    kPageScanning = 2,
    kPagePreview = 4,
    kPageCleaning = 8,
    kPageCleanFinished = 16,
};
