#pragma once

#include <QString>

// What a tool palette needs of a help-viewer controller: the topic its next help request
// shows, read and set.
class HelpTopicHolder
{
public:
    virtual ~HelpTopicHolder() = default;
    virtual QString GetTopic() const = 0;
    virtual void SetTopic(const QString &topic) = 0;
};
