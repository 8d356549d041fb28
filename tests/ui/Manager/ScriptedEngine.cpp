#include "ScriptedEngine.h"

#include "TestWait.h"

#include <stdexcept>

namespace enginetest {

// How long a held scan or clean waits for the test at most: a test that
// failed before letting it go does not hang for ever.
constexpr std::chrono::milliseconds kGateTimeout(testwait::kHangMs);

class ScriptedEngine::Scanner final : public IFileScanner
{
public:
    Scanner(ScriptedEngine* engine, int type, CCallBack* callback)
        : m_engine(engine), m_type(type), m_callback(callback)
    {
    }
    ~Scanner() = default;

    // Copies the script under the lock so the test may change scripts while the scan runs. A root
    // scan uses the type's root script if one was set, otherwise the plain one. Each record is
    // freed right after its callback returns, so the receiver must copy what it keeps.
    void Scan(bool root, std::string path) override
    {
        ScanScript script;
        {
            std::lock_guard<std::mutex> lock(m_engine->m_mutex);
            NoteCall(Call::kScan, root, path);
            const auto rootScript = m_engine->m_rootScans.find(m_type);
            // For a type never given a plain script, operator[] inserts a default-constructed
            // ScanScript and uses it.
            script = root && rootScript != m_engine->m_rootScans.end() ? rootScript->second : m_engine->m_scans[m_type];
        }
        m_callback->OnStateChange(CALLBACK_SCAN_BEGIN, 0, 0, nullptr);
        for (const itemtest::RecordSpec& desc : script.items) {
            // Checked before each record, so a Stop cuts the list short. The later steps (throw,
            // wait, end) still run.
            if (Stopped()) {
                break;
            }
            ST_ItemInfo* item = itemtest::MakeRecord(desc);
            m_callback->OnStateChange(CALLBACK_SCAN_ITEM, 0, 0, item);
            itemtest::FreeRecord(item);
        }
        if (script.throwAfterItems) {
            // Thrown after the records are sent, so no end event follows.
            throw std::runtime_error("scripted failure");
        }
        if (script.waitForStop) {
            std::unique_lock<std::mutex> lock(m_engine->m_mutex);
            // Waits for a Stop but gives up after kGateTimeout, then goes on to report the end as
            // if stopped.
            m_engine->m_changed.wait_for(lock, kGateTimeout, [this] { return m_stopped; });
        }
        if (script.reportEnd) {
            // The result travels as an unsigned value through long long, so a negative result can
            // be read back by casting it the same way. The type goes in the second argument.
            m_callback->OnStateChange(CALLBACK_SCAN_END,
                                      static_cast<unsigned long long>(static_cast<long long>(script.result)),
                                      static_cast<unsigned long long>(m_type), nullptr);
        }
    }
    // The first stopsIgnored calls, read from the plain script, are recorded but do not stop the
    // scan. With stopsIgnored 1, the first Stop makes m_stopsSeen 1, which is not above 1; the
    // second makes 2 and stops. notify_all runs even for an ignored Stop, and the waiting
    // predicate checks again.
    void Stop(bool root) override
    {
        std::lock_guard<std::mutex> lock(m_engine->m_mutex);
        NoteCall(Call::kStop, root, std::string());
        if (++m_stopsSeen > m_engine->m_scans[m_type].stopsIgnored) {
            m_stopped = true;
        }
        m_engine->m_changed.notify_all();
    }
    // The lock is released before CleanItem because CleanItem takes the mutex itself and may block
    // at the gate. An item without pData is recorded with an empty path.
    CleanResult Clean(const ST_ItemInfo& item, const CleanOptions& how) override
    {
        const bool root = how.ThroughTaskServer();
        {
            std::lock_guard<std::mutex> lock(m_engine->m_mutex);
            NoteCall(Call::kClean, root, item.pData ? item.pData->strPath : std::string());
        }
        return CleanResult::FromCode(m_engine->CleanItem(this, item, root));
    }
    void SetScanUserDir(std::string) override {}
    // The run's paths are recorded one per line in the call's path field.
    void BeginCleanRun(const std::vector<std::string>& paths) override
    {
        std::string lines;
        for (const std::string& path : paths) {
            lines += path + "\n";
        }
        std::lock_guard<std::mutex> lock(m_engine->m_mutex);
        NoteCall(Call::kBeginRun, false, lines);
    }
    void EndCleanRun() override
    {
        std::lock_guard<std::mutex> lock(m_engine->m_mutex);
        NoteCall(Call::kEndRun, false, std::string());
    }

    // Engine mutex held.
    void NoteCall(Call::Kind kind, bool root, const std::string& path)
    {
        if (m_destroyed) {
            ++m_engine->m_callsOnDestroyed;
        }
        Call call;
        call.kind = kind;
        call.type = m_type;
        call.root = root;
        call.path = path;
        call.thread = std::this_thread::get_id();
        call.scanner = this;
        m_engine->m_calls.push_back(call);
    }
    bool Stopped()
    {
        std::lock_guard<std::mutex> lock(m_engine->m_mutex);
        return m_stopped;
    }

    ScriptedEngine* m_engine;
    int m_type;
    CCallBack* m_callback;
    bool m_stopped = false;    // engine mutex
    int m_stopsSeen = 0;       // engine mutex
    bool m_destroyed = false;  // engine mutex
};

ScriptedEngine::ScriptedEngine() = default;
ScriptedEngine::~ScriptedEngine() = default;

void ScriptedEngine::SetScan(ENFirstLevelScanType type, ScanScript script)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scans[type] = std::move(script);
}

void ScriptedEngine::SetRootScan(ENFirstLevelScanType type, ScanScript script)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rootScans[type] = std::move(script);
}

void ScriptedEngine::SetCleaner(std::function<int(const ST_ItemInfo&, bool)> cleaner)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cleaner = std::move(cleaner);
}

void ScriptedEngine::RefuseType(ENFirstLevelScanType type)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refused.insert(type);
}

void ScriptedEngine::HoldCleans(bool hold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holdCleans = hold;
    m_changed.notify_all();
}

// A negative count opens the gate for good. A count of zero or more adds that many permits, each
// letting one held clean through.
void ScriptedEngine::ReleaseCleans(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (count < 0) {
        m_holdCleans = false;
    } else {
        m_released += count;
    }
    m_changed.notify_all();
}

bool ScriptedEngine::WaitForCleansStarted(int count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_cleansStarted >= count; });
}

// The start is counted and announced before waiting, so WaitForCleansStarted also sees cleans that
// are held. The cleaner is copied under the lock but called outside it, so a slow cleaner does not
// block recording. With no cleaner set, the result is 0.
int ScriptedEngine::CleanItem(const Scanner*, const ST_ItemInfo& item, bool root)
{
    std::function<int(const ST_ItemInfo&, bool)> cleaner;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_cleansStarted;
        m_changed.notify_all();
        // After the timeout the clean goes on even with the gate shut. A permit is used only if
        // one exists while cleans are still held, so permits granted before the hold is lifted
        // stay unused.
        m_changed.wait_for(lock, kGateTimeout, [this] { return !m_holdCleans || m_released > 0; });
        if (m_holdCleans && m_released > 0) {
            --m_released;
        }
        cleaner = m_cleaner;
    }
    return cleaner ? cleaner(item, root) : 0;
}

std::vector<Call> ScriptedEngine::Calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

// Filters a snapshot copy, so it does not hold the mutex while filtering.
std::vector<Call> ScriptedEngine::Calls(Call::Kind kind) const
{
    std::vector<Call> out;
    for (const Call& call : Calls()) {
        if (call.kind == kind) {
            out.push_back(call);
        }
    }
    return out;
}

int ScriptedEngine::LiveScanners() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int live = 0;
    for (const auto& scanner : m_scanners) {
        live += scanner->m_destroyed ? 0 : 1;
    }
    return live;
}

int ScriptedEngine::CallsOnDestroyedScanners() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_callsOnDestroyed;
}

// The caller holds the mutex; Record stamps the calling thread on the call.
void ScriptedEngine::Record(Call call)
{
    call.thread = std::this_thread::get_id();
    m_calls.push_back(call);
}

// Refused types and FIRST_SCAN_SPEEDUP get null, but the attempt is still recorded as a create
// call with no scanner.
IFileScanner* ScriptedEngine::CreateScanner(ENFirstLevelScanType type, CCallBack* callback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Call call;
    call.kind = Call::kCreate;
    call.type = type;
    if (m_refused.count(type) || type == FIRST_SCAN_SPEEDUP) {
        Record(call);
        return nullptr;
    }
    m_scanners.push_back(std::make_unique<Scanner>(this, type, callback));
    call.scanner = m_scanners.back().get();
    Record(call);
    return m_scanners.back().get();
}

// A null scanner is ignored and not recorded. The Scanner is only marked destroyed and stays in
// m_scanners, so its pointer stays valid. A second destroy of the same scanner is counted as a
// call on a destroyed scanner.
void ScriptedEngine::DestroyScanner(IFileScanner* scanner)
{
    if (!scanner) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    auto* own = static_cast<Scanner*>(scanner);
    if (own->m_destroyed) {
        ++m_callsOnDestroyed;  // handed back twice
    }
    own->m_destroyed = true;
    Call call;
    call.kind = Call::kDestroy;
    call.type = own->m_type;
    call.scanner = own;
    Record(call);
}

}  // namespace enginetest
