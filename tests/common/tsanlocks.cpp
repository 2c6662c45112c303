// Only in thread-sanitizer builds: Qt's locks are compiled into the Qt
// libraries, which this build does not instrument, so the sanitizer never
// sees our code take or release a QMutex or QReadWriteLock and reports every
// access they guard as a race. These definitions take the place of Qt's for
// the calls our code makes: each forwards to Qt's own function and tells the
// sanitizer about the ordering the lock gives. The same goes for the end of
// a QThread that our code waits for or polls, for tasks handed to the thread
// pool and for calls and events queued to another thread: all of those pass
// through Qt's own queues. One token stands for every such hand-over.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFutureInterfaceBase>
#include <QMutex>
#include <QReadWriteLock>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QVariant>
#include <QWaitCondition>

#include <dlfcn.h>

// A release stores what the calling thread has done so far under the address, and a later acquire
// of the same address takes it over. The two ends of a hand-over must therefore name the same
// address.
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);

namespace {
// Only the address is used; the byte itself is never read or written.
char s_handOver;

// Finds the next definition of a symbol after this module. A plain call by name would come back to
// the replacement here and recurse without end. The versioned symbol is tried first, then the one
// without a version.
template <typename Fn>
Fn qtFunction(const char *mangled)
{
    void *f = dlvsym(RTLD_NEXT, mangled, "Qt_5");
    if (!f)
        f = dlsym(RTLD_NEXT, mangled);
    return reinterpret_cast<Fn>(f);
}
} // namespace

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    // Looked up once, at the first call. The member function is called as a plain function with
    // the object as first argument, so the function type must match the mangled name; the compiler
    // cannot check that.
    static const auto real = qtFunction<void (*)(QMutex *)>("_ZN6QMutex4lockEv");
    real(this);
    // Acquired only after Qt has granted the lock, because only then has the previous holder's
    // release surely happened.
    __tsan_acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto real = qtFunction<bool (*)(QMutex *, int)>("_ZN6QMutex7tryLockEi");
    const bool locked = real(this, timeout);
    // A failed try gives no ordering, so telling the sanitizer about one would hide real races.
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    static const auto real = qtFunction<void (*)(QMutex *)>("_ZN6QMutex6unlockEv");
    // Released while the lock is still held. After the real unlock another thread could lock and
    // acquire at once, and would miss this thread's writes.
    __tsan_release(this);
    real(this);
}

// QBasicMutex::lock() is inline in Qt's header and comes here only when the mutex is contended.
// The quick path is an atomic operation compiled into the caller, which the sanitizer sees for
// itself.
void QBasicMutex::lockInternal() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto real = qtFunction<void (*)(QBasicMutex *)>("_ZN11QBasicMutex12lockInternalEv");
    real(this);
    __tsan_acquire(this);
}

bool QBasicMutex::lockInternal(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto real = qtFunction<bool (*)(QBasicMutex *, int)>("_ZN11QBasicMutex12lockInternalEi");
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

// The counterpart for a mutex that others are waiting for; the order is the same as in
// QMutex::unlock().
void QBasicMutex::unlockInternal() noexcept
{
    static const auto real = qtFunction<void (*)(QBasicMutex *)>("_ZN11QBasicMutex14unlockInternalEv");
    __tsan_release(this);
    real(this);
}

void QReadWriteLock::lockForRead()
{
    static const auto real = qtFunction<void (*)(QReadWriteLock *)>("_ZN14QReadWriteLock11lockForReadEv");
    real(this);
    // Readers and writers share the address of the lock, so a reader takes over what the last
    // writer did.
    __tsan_acquire(this);
}

void QReadWriteLock::lockForWrite()
{
    static const auto real = qtFunction<void (*)(QReadWriteLock *)>("_ZN14QReadWriteLock12lockForWriteEv");
    real(this);
    __tsan_acquire(this);
}

bool QReadWriteLock::tryLockForRead()
{
    static const auto real = qtFunction<bool (*)(QReadWriteLock *)>("_ZN14QReadWriteLock14tryLockForReadEv");
    const bool locked = real(this);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    static const auto real = qtFunction<bool (*)(QReadWriteLock *, int)>("_ZN14QReadWriteLock14tryLockForReadEi");
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite()
{
    static const auto real = qtFunction<bool (*)(QReadWriteLock *)>("_ZN14QReadWriteLock15tryLockForWriteEv");
    const bool locked = real(this);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    static const auto real = qtFunction<bool (*)(QReadWriteLock *, int)>("_ZN14QReadWriteLock15tryLockForWriteEi");
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QReadWriteLock::unlock()
{
    static const auto real = qtFunction<void (*)(QReadWriteLock *)>("_ZN14QReadWriteLock6unlockEv");
    // Read and write locks both end here. Releasing for readers too lets the next writer see that
    // their accesses are over.
    __tsan_release(this);
    real(this);
}

// Qt gives up the mutex and takes it again inside this call, without passing through the
// replacements above. The wait is therefore described as an unlock before the real call and a lock
// after it, in all four overloads.
bool QWaitCondition::wait(QMutex *mutex, QDeadlineTimer deadline)
{
    static const auto real =
        qtFunction<bool (*)(QWaitCondition *, QMutex *, QDeadlineTimer)>("_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_release(mutex);
    const bool woken = real(this, mutex, deadline);
    __tsan_acquire(mutex);
    // Pairs with the release in wakeOne() and wakeAll(). The mutex is held again after a timeout
    // as well, so neither acquire depends on the result.
    __tsan_acquire(this);
    return woken;
}

bool QWaitCondition::wait(QMutex *mutex, unsigned long time)
{
    static const auto real =
        qtFunction<bool (*)(QWaitCondition *, QMutex *, unsigned long)>("_ZN14QWaitCondition4waitEP6QMutexm");
    __tsan_release(mutex);
    const bool woken = real(this, mutex, time);
    __tsan_acquire(mutex);
    __tsan_acquire(this);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock *lock, QDeadlineTimer deadline)
{
    static const auto real = qtFunction<bool (*)(QWaitCondition *, QReadWriteLock *, QDeadlineTimer)>(
        "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
    __tsan_release(lock);
    const bool woken = real(this, lock, deadline);
    __tsan_acquire(lock);
    __tsan_acquire(this);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock *lock, unsigned long time)
{
    static const auto real = qtFunction<bool (*)(QWaitCondition *, QReadWriteLock *, unsigned long)>(
        "_ZN14QWaitCondition4waitEP14QReadWriteLockm");
    __tsan_release(lock);
    const bool woken = real(this, lock, time);
    __tsan_acquire(lock);
    __tsan_acquire(this);
    return woken;
}

void QWaitCondition::wakeOne()
{
    static const auto real = qtFunction<void (*)(QWaitCondition *)>("_ZN14QWaitCondition7wakeOneEv");
    // Comes before the real wake, since the woken thread may run on before that call returns.
    __tsan_release(this);
    real(this);
}

void QWaitCondition::wakeAll()
{
    static const auto real = qtFunction<void (*)(QWaitCondition *)>("_ZN14QWaitCondition7wakeAllEv");
    __tsan_release(this);
    real(this);
}

void QThread::start(QThread::Priority priority)
{
    static const auto real = qtFunction<void (*)(QThread *, QThread::Priority)>("_ZN7QThread5startENS_8PriorityE");
    // Qt says the thread has ended through its own locks; its finished()
    // runs in the thread just before.
    if (!property("_tsanFinish").toBool()) {
        // The mark is kept on the object, so a thread that is started again does not get a second
        // connection.
        setProperty("_tsanFinish", true);
        // Without a context object the lambda runs directly in the thread that emits finished(),
        // which is the ending one. The release thus carries that thread's history and not that of
        // the caller of start().
        QObject::connect(this, &QThread::finished, [this] { __tsan_release(this); });
    }
    real(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    static const auto real = qtFunction<bool (*)(QThread *, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = real(this, deadline);
    // Also done when the wait timed out: until finished() has been emitted, this run has released
    // nothing that could be taken over.
    __tsan_acquire(this);
    return ended;
}

bool QThread::wait(unsigned long time)
{
    static const auto real = qtFunction<bool (*)(QThread *, unsigned long)>("_ZN7QThread4waitEm");
    const bool ended = real(this, time);
    __tsan_acquire(this);
    return ended;
}

bool QThread::isFinished() const
{
    static const auto real = qtFunction<bool (*)(const QThread *)>("_ZNK7QThread10isFinishedEv");
    const bool finished = real(this);
    // Polling until this returns true is a way to wait for the end, so it needs the same acquire
    // as wait(). The cast only fits the sanitizer's signature.
    __tsan_acquire(const_cast<QThread *>(this));
    return finished;
}

bool QThread::isRunning() const
{
    static const auto real = qtFunction<bool (*)(const QThread *)>("_ZNK7QThread9isRunningEv");
    const bool running = real(this);
    __tsan_acquire(const_cast<QThread *>(this));
    return running;
}

// ---- Hand-overs through Qt's queues -------------------------------------------

void QMetaObject::activate(QObject *sender, int signal_index, void **argv)
{
    static const auto real = qtFunction<void (*)(QObject *, int, void **)>("_ZN11QMetaObject8activateEP7QObjectiPPv");
    // Whether a connection is direct or queued is decided inside Qt, so each emission releases
    // before it, in all three overloads.
    __tsan_release(&s_handOver);
    real(sender, signal_index, argv);
}

// The overload that moc's generated signal bodies call.
void QMetaObject::activate(QObject *sender, const QMetaObject *m, int local_signal_index, void **argv)
{
    static const auto real = qtFunction<void (*)(QObject *, const QMetaObject *, int, void **)>(
        "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    __tsan_release(&s_handOver);
    real(sender, m, local_signal_index, argv);
}

void QMetaObject::activate(QObject *sender, int signalOffset, int local_signal_index, void **argv)
{
    static const auto real =
        qtFunction<void (*)(QObject *, int, int, void **)>("_ZN11QMetaObject8activateEP7QObjectiiPPv");
    __tsan_release(&s_handOver);
    real(sender, signalOffset, local_signal_index, argv);
}

bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type,
                                   void *ret)
{
    static const auto real = qtFunction<bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *)>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    __tsan_release(&s_handOver);
    const bool done = real(object, slot, type, ret);
    // With a blocking queued call the other thread has finished the function by now, and the
    // caller may read its results. This pairs with the release at the end of QObject::event().
    __tsan_acquire(&s_handOver);
    return done;
}

void QCoreApplication::postEvent(QObject *receiver, QEvent *event, int priority)
{
    static const auto real =
        qtFunction<void (*)(QObject *, QEvent *, int)>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    // Must precede the real call, because the receiver's thread may handle the event before
    // postEvent() returns.
    __tsan_release(&s_handOver);
    real(receiver, event, priority);
}

// The receiving end of queued calls. It acquires what the sender released, and releases afterwards
// for a sender that waits for the result. A class that overrides event() gets here only by calling
// the base.
bool QObject::event(QEvent *e)
{
    static const auto real = qtFunction<bool (*)(QObject *, QEvent *)>("_ZN7QObject5eventEP6QEvent");
    __tsan_acquire(&s_handOver);
    const bool handled = real(this, e);
    __tsan_release(&s_handOver);
    return handled;
}

void QThreadPool::start(QRunnable *runnable, int priority)
{
    static const auto real = qtFunction<void (*)(QThreadPool *, QRunnable *, int)>("_ZN11QThreadPool5startEP9QRunnablei");
    // Covers the submitting side only; the worker's acquire has to come from the code that it
    // runs.
    __tsan_release(&s_handOver);
    real(this, runnable, priority);
}

// Builds its own runnable instead of forwarding to Qt's overload, so that the acquire and release
// can sit around the function inside the worker thread. The runnable then goes through the
// overload above. An empty function is dropped.
void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    if (!functionToRun)
        return;
    __tsan_release(&s_handOver);
    start(QRunnable::create([f = std::move(functionToRun)] {
              __tsan_acquire(&s_handOver);
              f();
              __tsan_release(&s_handOver);
          }),
          priority);
}

// A task of QtConcurrent asks this first when it runs.
bool QFutureInterfaceBase::isCanceled() const
{
    static const auto real =
        qtFunction<bool (*)(const QFutureInterfaceBase *)>("_ZNK20QFutureInterfaceBase10isCanceledEv");
    // What matters is the order between submitting the task and its body, not the answer, so this
    // comes before the real call.
    __tsan_acquire(&s_handOver);
    return real(this);
}

bool QThreadPool::waitForDone(int msecs)
{
    static const auto real = qtFunction<bool (*)(QThreadPool *, int)>("_ZN11QThreadPool11waitForDoneEi");
    const bool done = real(this, msecs);
    // Done after a timeout too, since some tasks may have ended by then.
    __tsan_acquire(&s_handOver);
    return done;
}

void QFutureInterfaceBase::reportFinished()
{
    static const auto real = qtFunction<void (*)(QFutureInterfaceBase *)>("_ZN20QFutureInterfaceBase14reportFinishedEv");
    // Precedes the real call, which makes the finished state visible to threads that wait or poll.
    __tsan_release(&s_handOver);
    real(this);
}

void QFutureInterfaceBase::waitForFinished()
{
    static const auto real = qtFunction<void (*)(QFutureInterfaceBase *)>("_ZN20QFutureInterfaceBase15waitForFinishedEv");
    real(this);
    __tsan_acquire(&s_handOver);
}

bool QFutureInterfaceBase::isFinished() const
{
    static const auto real = qtFunction<bool (*)(const QFutureInterfaceBase *)>("_ZNK20QFutureInterfaceBase10isFinishedEv");
    const bool finished = real(this);
    // Pairs with reportFinished() for code that polls a future instead of waiting for it.
    __tsan_acquire(&s_handOver);
    return finished;
}
