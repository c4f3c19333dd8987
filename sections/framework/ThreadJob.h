#pragma once
// The worker-job base: a derived class supplies the work in Run; Start runs
// it once on a worker thread and the job keeps the result as its state. The
// owner reads the state; nothing is posted when the job ends.
//
// State and stop flag are atomic, so the owner may read them while the job
// runs. The worker thread is joined before the job is started again and
// when the job is destroyed. A derived class whose Run reads its own members
// must call Wait() in its destructor, so that the thread has ended before
// those members are gone (CBaseSect does).
//
// What a job may read off the calling thread (the rule of every job):
// - Its own object graph: a section's price job reads the section, its
//   controls companion, its neighbours and its unit. Until the job has
//   ended the owner leaves that unit alone and starts no second job on it;
//   jobs of different units may run at once.
// - The program's shared state, fixed before any job starts and read-only
//   while one runs: the section catalogue (theCatalogoSezioni()) and the
//   product line (GetLineaProdotto()). Loading or emptying the catalogue
//   and changing the product line are refused while a job runs
//   (JobInEsecuzione() > 0).
// - The formula evaluator of its own thread: theFormulaParser is one
//   instance per thread, with its own evaluation state, look-up cache and
//   read-only connections to the catalogue's databases (a connection serves
//   one thread at a time), opened on the thread's first look-up.
// - The text tables (theTextTable, ...), whose look-ups take a lock.
// - The notifier (MessageBox): the recording notifier takes a lock; a
//   notifier that shows windows must hand a job's message to the
//   user-interface thread.
// Anything else a job needs it is given before Start, as its own copy.
#include <QObject>
#include <QPointer>
#include <atomic>
#include <thread>

namespace zan {

class CThreadJob {
public:
    // 0 = never started, 9 = started and running, else what Run returned.
    static constexpr int kNonAvviato = 0;
    static constexpr int kInEsecuzione = 9;

    CThreadJob() = default;
    virtual ~CThreadJob();
    CThreadJob(const CThreadJob&) = delete;
    CThreadJob& operator=(const CThreadJob&) = delete;

    // The work of the job; its result becomes the state.
    virtual int Run() = 0;
    // Starts the job on a worker thread (after the previous run has ended):
    // notify = 1, window and code recorded, stop cleared, state 9. False when
    // no thread could be made; the state then stays 9.
    virtual bool Start(QObject* window, int code);
    virtual void SetStop(bool flag) { m_stop.store(flag); }

    int GetState() const { return m_state.load(); }
    bool IsStopRequested() const { return m_stop.load(); }
    // True while the worker thread runs Run.
    bool IsRunning() const { return m_running.load(); }
    QObject* GetWindow() const { return m_window.data(); }
    bool GetNotify() const { return m_notify; }
    int GetCode() const { return m_code; }
    // Waits for the worker thread, when there is one.
    void Wait();

    // Jobs of the whole program started and not yet ended (counted from
    // Start until Run has returned and the state is stored).
    static int JobInEsecuzione();

private:
    void threadProc();

    std::thread m_thread;
    std::atomic<int> m_state{kNonAvviato};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    QPointer<QObject> m_window;
    bool m_notify = false;
    int m_code = 0;
};

} // namespace zan
