#include "app/host_query_answers.h"

#include "platform/yield.h"

HostQueryAnswers::Road::Road(HostQueryAnswers &answers) : m_answers(answers)
{
    if (m_answers.m_roads++ > 0)
        return;
    // Taken before the road does anything: no event may come between.
    const platform::NoYieldScope noEvents;
    m_answers.m_held = m_answers.m_source ? m_answers.m_source() : Pair{};
}

HostQueryAnswers::Road::~Road()
{
    if (--m_answers.m_roads == 0)
        m_answers.m_held.reset();
}
