#pragma once

// The memory sub-page ("Free Up RAM"): the processes holding at least 50 MB,
// largest first, each with a "Free Up" button, and " Free Up " for the
// ticked ones. Interface thread only.

#include "CProcessListView.h"

#include <memory>

namespace Ui {
class RamAccelerateView;
}

class CRamAccelerateView : public CProcessListView
{
    Q_OBJECT

public:
    explicit CRamAccelerateView(QWidget* parent);
    ~CRamAccelerateView() override;

protected:
    CProcessItem* CreateItem() override;
    bool AtLeast(const ST_CpuProcessInfo& record, const ST_CpuProcessInfo& row) const override
    {
        return record.nMemorySize >= row.nMemorySize;
    }

private:
    std::unique_ptr<Ui::RamAccelerateView> ui;
};
