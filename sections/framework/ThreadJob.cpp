/*
 * Runs a job's Run on a worker thread: Start joins the previous run, resets the state and spawns
 * threadProc, which stores the result and lowers the program-wide job count.
 */
#include "sections/framework/ThreadJob.h"

#include <system_error>

namespace zan {

namespace {
std::atomic<int> g_jobInEsecuzione{0};
} // namespace

int CThreadJob::JobInEsecuzione() {
    return g_jobInEsecuzione.load();
}

CThreadJob::~CThreadJob() {
    Wait();
}

void CThreadJob::Wait() {
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) m_thread.join();
}

bool CThreadJob::Start(QObject* window, int code) {
    Wait();
    m_notify = true;
    m_window = window;
    m_code = code;
    m_stop.store(false);
    m_state.store(kInEsecuzione);
    m_running.store(true);
    // Counted before the thread exists, so a job that ends at once cannot lower the count first; a
    // failed start takes it back.
    g_jobInEsecuzione.fetch_add(1);
    try {
        m_thread = std::thread(&CThreadJob::threadProc, this);
    } catch (const std::system_error&) {
        m_running.store(false);
        g_jobInEsecuzione.fetch_sub(1);
        return false;
    }
    return true;
}

void CThreadJob::threadProc() {
    const int result = Run();
    m_running.store(false);
    m_state.store(result);
    g_jobInEsecuzione.fetch_sub(1);
}

} // namespace zan
