#pragma once

// A row of the heavy-consumer list: the process's CPU use beside its name,
// and its "Deactivate" button. Interface thread only.

#include "CProcessItem.h"

#include <memory>

namespace Ui {
class CRunningAccelerateItem;
}

class CRunningAccelerateItem : public CProcessItem
{
    Q_OBJECT

public:
    explicit CRunningAccelerateItem(QWidget* parent);
    ~CRunningAccelerateItem() override;

    // The CPU text of a value: up to six significant digits and "%"
    // (1 -> "1%", 3.14159265 -> "3.14159%").
    static QString CpuText(double rate);

protected:
    QString FigureText(const ST_CpuProcessInfo& info) const override { return CpuText(info.dCpuRate); }
    bool FigureDiffers(const ST_CpuProcessInfo& a, const ST_CpuProcessInfo& b) const override
    {
        return a.dCpuRate != b.dCpuRate;
    }

private:
    std::unique_ptr<Ui::CRunningAccelerateItem> ui;
};
