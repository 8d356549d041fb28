#pragma once

// A row of the memory list: the process's resident memory beside its name,
// and its "Free Up" button. Interface thread only.

#include "CProcessItem.h"

#include <memory>

namespace Ui {
class RamAccelerateItem;
}

class CRamAccelerateItem : public CProcessItem
{
    Q_OBJECT

public:
    explicit CRamAccelerateItem(QWidget* parent);
    ~CRamAccelerateItem() override;

    // The memory text of a figure in KB as the kernel counts them (1024
    // bytes each), in the program's size steps of 1000 (622836 ->
    // "637.78MB", as 637,784,064 bytes read on every other page).
    static QString MemoryText(int kilobytes);

protected:
    QString FigureText(const ST_CpuProcessInfo& info) const override { return MemoryText(info.nMemorySize); }
    bool FigureDiffers(const ST_CpuProcessInfo& a, const ST_CpuProcessInfo& b) const override
    {
        return a.nMemorySize != b.nMemorySize;
    }

private:
    std::unique_ptr<Ui::RamAccelerateItem> ui;
};
