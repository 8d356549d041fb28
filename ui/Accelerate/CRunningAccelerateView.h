#pragma once

// The heavy-consumer sub-page: the processes using at least 1 % of a core,
// busiest first, each with a "Deactivate" button, and " Deactivate " for the
// ticked ones. Interface thread only.

#include "CProcessListView.h"

#include <memory>

namespace Ui {
class CRunningAccelerateView;
}

class CRunningAccelerateView : public CProcessListView
{
    Q_OBJECT

public:
    explicit CRunningAccelerateView(QWidget* parent);
    ~CRunningAccelerateView() override;

protected:
    CProcessItem* CreateItem() override;
    // Compared as doubles: false when either is not a number.
    bool AtLeast(const ST_CpuProcessInfo& record, const ST_CpuProcessInfo& row) const override
    {
        return record.dCpuRate >= row.dCpuRate;
    }

private:
    std::unique_ptr<Ui::CRunningAccelerateView> ui;
};
