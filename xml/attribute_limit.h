#pragma once

namespace xml {

// A node holds at most 25 attributes. A refused attribute is reported in a plain message
// box; while a parse runs, only its first refusal is, however many a file's tags exceed.
void noteAttributeLimitExceeded();

class AttributeLimitOncePerScope
{
public:
    AttributeLimitOncePerScope();
    ~AttributeLimitOncePerScope();
    AttributeLimitOncePerScope(const AttributeLimitOncePerScope &) = delete;
    AttributeLimitOncePerScope &operator=(const AttributeLimitOncePerScope &) = delete;

private:
    bool m_outer;
};

} // namespace xml
