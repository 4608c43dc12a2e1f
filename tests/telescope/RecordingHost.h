#pragma once

#include "telescope/TelescopeLink.h"

#include <QStringList>

namespace nokra::test {

// Collects the link's messages instead of showing them.
class RecordingHost : public TelescopeHost {
public:
    void Message(const QString& text, MessageIcon icon) override
    {
        messages << text;
        icons.push_back(icon);
    }
    bool AskYesNo(const QString& text) override
    {
        messages << "ask " + text;
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    QStringList messages;
    QList<bool> answers;
    std::vector<MessageIcon> icons;
};

// Short limits keep the time-out cases quick; the logic is the same.
inline ReplyLimits QuickLimits() { return ReplyLimits{600, 700, 3000, 10}; }

} // namespace nokra::test
