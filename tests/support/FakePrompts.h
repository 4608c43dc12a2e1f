/*
 * Keeps the questions and messages in one list, asked, each with a prefix for its kind, so a test
 * can check both wording and order. Replies come from public fields set beforehand; untouched,
 * they give empty paths and a no. Exit requests are only counted, outside that order.
 */
#pragma once

#include "document/DocumentPrompts.h"

#include <QStringList>

// Answers the document's questions from a script and remembers what it was
// told.
class FakePrompts final : public nokra::DocumentPrompts {
public:
    QString ChooseFileToOpen(const QString& initialName, const QString& filter) override
    {
        asked << "open " + initialName + " " + filter;
        return chosenPath;
    }
    void Inform(const QString& text) override { asked << "inform " + text; }
    void Tell(const QString& text) override { asked << "tell " + text; }
    void Stop(const QString& text) override { asked << "stop " + text; }
    void StopWithCaption(const QString& caption, const QString& text) override
    {
        asked << "stop " + caption + ": " + text;
    }
    QString ChooseFileToSave(const QString& proposedName, const QString& filter) override
    {
        asked << "save " + proposedName + " " + filter;
        return savePath;
    }
    bool AskYesNo(const QString& text) override
    {
        asked << "ask " + text;
        return answerYes;
    }
    bool AskYesNoDefaultNo(const QString& text) override
    {
        // The "(No)" marker tells this variant from AskYesNo in the list; both return the same
        // answerYes.
        asked << "ask (No) " + text;
        return answerYes;
    }
    void RequestExit() override { ++exitRequests; }

    QString chosenPath;
    QString savePath;
    bool answerYes = false;
    QStringList asked;
    int exitRequests = 0;
};
