/*
 * Lays imported orbit elements over the stored ones and joins a list's lines into file text. One
 * map from key to list position serves both passes, stored bodies first, so later bodies win.
 */
#include "catalogue/OrbitStore.h"

#include <QHash>

namespace nokra {
namespace {

// The prefix keeps a comet and an asteroid with the same designation apart.
QString KeyOf(const MinorBody& body)
{
    return (body.kind == MinorKind::Comet ? QStringLiteral("c:") : QStringLiteral("a:")) + body.designation;
}

} // namespace

MinorBodyList MergedBodies(const MinorBodyList& stored, const MinorBodyList& imported)
{
    MinorBodyList merged;
    merged.reserve(stored.size() + imported.size());
    QHash<QString, std::size_t> position;
    const auto add = [&](const MinorBody& body) {
        const QString key = KeyOf(body);
        if (const auto it = position.constFind(key); it != position.constEnd()) {
            merged[*it] = body;
            return;
        }
        // The size before the append is the index this body is about to get.
        position.insert(key, merged.size());
        merged.push_back(body);
    };
    for (const MinorBody& body : stored)
        add(body);
    for (const MinorBody& body : imported)
        add(body);
    return merged;
}

QByteArray StoredElementsText(const MinorBodyList& bodies)
{
    QByteArray text;
    for (const MinorBody& body : bodies) {
        text += body.line;
        text += '\n';
    }
    return text;
}

} // namespace nokra
