#include "pool/CGeneratorThreadHandler.h"

#include "framework/SYSException.h"
#include "generator/SYSUniqueDNAGen.h"
#include "pool/CQuorvaneDoc.h"

#include <exception>
#include <new>

CGeneratorThreadHandler::CGeneratorThreadHandler(CQuorvaneDoc* pDocument, SYSUniqueDNAGen* pGenerator)
    : m_pGenerator(pGenerator), m_pDocument(pDocument), m_pThread(std::make_unique<Thread>(*this))
{
}

CGeneratorThreadHandler::~CGeneratorThreadHandler() = default;

int CGeneratorThreadHandler::threadMain()
{
    if (!m_pGenerator)
        return -1;
    const RunProgress::Watching watching(this);
    try {
        (*m_pGenerator)();
    } catch (const SYSException& error) {
        const SYSException copy(error);
        if (m_pDocument)
            m_pDocument->OnRunAborted(copy);
        return -1;
    } catch (const std::bad_alloc&) {
        // The graph of a large base length, say: ends the run as aborted instead of the program.
        if (m_pDocument)
            m_pDocument->OnRunAborted(SYSException("out of memory"));
        return -1;
    } catch (const std::exception& error) {
        // Not one of ours: ends the run as aborted instead of the program.
        if (m_pDocument)
            m_pDocument->OnRunAborted(SYSException(error.what()));
        return -1;
    }
    if (m_pDocument)
        m_pDocument->OnRunFinished();
    return 0;
}

void CGeneratorThreadHandler::progressed()
{
    if (m_pDocument)
        m_pDocument->onRunProgressed(m_pGenerator->progress());
}
