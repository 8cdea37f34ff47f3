#pragma once

#include <QString>
#include <functional>
#include <optional>

// What a host's file and topic queries answer. A road that switches or empties the open
// document reads it in yield turns, where the queries are served at once: from the road's
// start to its end they answer the pair they answered before it began, never the new file
// with no topic shown yet, and the new pair once it has ended.
class HostQueryAnswers
{
public:
    struct Pair
    {
        QString file;
        QString topicID;
    };

    // How the pair is found as things stand; without one a road holds two empty texts.
    void setSource(std::function<Pair()> source) { m_source = std::move(source); }
    // The pair held while a road runs; none otherwise.
    const std::optional<Pair> &held() const { return m_held; }

    // Held by a road for its whole length; a road inside another keeps the outer one's pair.
    class Road
    {
    public:
        explicit Road(HostQueryAnswers &answers);
        ~Road();
        Road(const Road &) = delete;
        Road &operator=(const Road &) = delete;

    private:
        HostQueryAnswers &m_answers;
    };

private:
    std::function<Pair()> m_source;
    int m_roads = 0;
    std::optional<Pair> m_held;
};
