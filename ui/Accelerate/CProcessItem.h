#pragma once

// One row of the heavy-consumer and memory lists: check box, the icon of the
// process's program (from the desktop's icon theme, AppIcons.h), its name,
// one figure (CPU or memory) and the row's stop button. The two pages' rows derive from it with their own forms and
// figure; this class keeps the record and does what both rows do.
// Interface thread only.

#include "CAccelarateManager.h"

#include <QString>
#include <QWidget>

class QLabel;
class ZxDrawLabel;
class ZxStyleButton;
class ZxStyleCheckBox;

class CProcessItem : public QWidget
{
    Q_OBJECT

public:
    // What the row's process is to the page. A row shows one process for its
    // whole life (SetCpuProcessInfo takes records of that process only), so
    // the row under the pointer never turns into another process's row.
    enum class RowState {
        Live,      // listed by the last sample: figure, check box and button
        Stopping,  // signalled; the next sample tells whether it quit
        Gone,      // left the list while the pointer rested over it
    };

    // Takes the record in: rewrites the name, figure and icon only where
    // they changed (the figure also when it was never written), then keeps
    // a copy. The check state, highlight and tool tip stay. A record of
    // another process than the row's is refused (false), once the row has
    // one.
    bool SetCpuProcessInfo(const ST_CpuProcessInfo& info);
    ST_CpuProcessInfo GetCpuProcessInfo() const { return m_stInfo; }
    // The record the row shows, without a copy (valid until the next
    // SetCpuProcessInfo).
    const ST_CpuProcessInfo& Info() const { return m_stInfo; }

    // Whether another row of the list shows the same name: the name's tool
    // tip then also gives the process's first argument ("python3.11
    // train.py"), so the rows can be told apart.
    void SetNameShared(bool shared);

    Qt::CheckState CheckedState() const;
    void SetCheckedState(Qt::CheckState state);

    void SetItemSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }

    // Why the last stop request left this row (the row's failure mark and
    // tool tip, AccelerateLook.h); an empty text clears it.
    void SetStopFailure(const QString& reason);

    // The row's process ignored a request to quit (it came back live from
    // Stopping); it stays so for the row's life.
    void SetDidNotQuit() { m_bDidNotQuit = true; }
    bool DidNotQuit() const { return m_bDidNotQuit; }

    // Live rows are shown as they are; the others greyed, without their
    // button and with an empty, disabled check box (they take part in no
    // request). The row keeps its place and size either way.
    void SetRowState(RowState state);
    RowState GetRowState() const { return m_enState; }
    bool IsLive() const { return m_enState == RowState::Live; }

    // The process a record names: a pid is reused by later processes, so
    // the start time is part of the identity.
    static bool SameProcess(const ST_CpuProcessInfo& a, const ST_CpuProcessInfo& b)
    {
        return a.nPid == b.nPid && a.ullStartTime == b.ullStartTime;
    }

signals:
    // The row's button: stop this process (a copy of the record the row
    // showed when the button went down).
    void SignalKillProcess(ST_CpuProcessInfo info);
    // The row's check box was clicked.
    void SignalClickCheckBox();

public slots:
    void on_btn_Prohibit_pressed();
    void on_btn_Prohibit_clicked();

protected:
    // The form's widgets that this class drives (owned by the form).
    struct Parts {
        QWidget* background = nullptr;  // "widget": the row's colour
        ZxStyleCheckBox* checkBox = nullptr;
        ZxDrawLabel* icon = nullptr;
        QLabel* name = nullptr;
        QLabel* figure = nullptr;
        ZxStyleButton* button = nullptr;
    };

    explicit CProcessItem(QWidget* parent);

    // Called by the derived constructor once its form is built: fonts,
    // button looks and text, white background, check-box relay.
    void InitRow(const Parts& parts, const QString& buttonText);

    // The row's figure and whether it differs between two records.
    virtual QString FigureText(const ST_CpuProcessInfo& info) const = 0;
    virtual bool FigureDiffers(const ST_CpuProcessInfo& a, const ST_CpuProcessInfo& b) const = 0;

private:
    // The name label's tool tip: the whole name when it is elided, with the
    // first argument after it while the name is shared; none otherwise.
    void UpdateNameToolTip();

    Parts m_parts;
    ST_CpuProcessInfo m_stInfo;
    bool m_bHasProcess = false;     // m_stInfo names the row's process
    ST_CpuProcessInfo m_stPressed;  // what the row showed when its button went down
    bool m_bPressed = false;
    bool m_bSelected = false;
    bool m_bFigureNotShown = true;  // the figure label was never written
    bool m_bDidNotQuit = false;     // a stop request left the process running
    bool m_bNameShared = false;     // another row shows the same name
    RowState m_enState = RowState::Live;
};
