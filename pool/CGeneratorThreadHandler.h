#pragma once

#include "generator/RunProgress.h"
#include "pool/Thread.h"
#include "pool/ThreadHandler.h"

#include <memory>

class CQuorvaneDoc;
class SYSUniqueDNAGen;

// The worker of one generator run: runs the generator on a thread of its own, created suspended,
// and hands the run's progress and its end to the document on that thread.
class CGeneratorThreadHandler : public ThreadHandler, private RunProgress::Watch {
public:
    CGeneratorThreadHandler(CQuorvaneDoc* pDocument, SYSUniqueDNAGen* pGenerator);
    // Deletes the thread object, which does not wait for the thread.
    ~CGeneratorThreadHandler() override;

    // The thread body: the generator's run, with onRunProgressed as it goes, then OnRunFinished or
    // OnRunAborted. 0 when the run returned, -1 when it threw or there is no generator.
    int threadMain() override;

    Thread& thread() { return *m_pThread; }

private:
    void progressed() override;

    SYSUniqueDNAGen* m_pGenerator;
    CQuorvaneDoc* m_pDocument;
    std::unique_ptr<Thread> m_pThread;
};
