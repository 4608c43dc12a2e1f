#pragma once

#include "document/ValueText.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace nokra {

// Options of the form "--name value", every one given at most once. Returns
// nothing and sets error when an option is unknown, repeated or has no value.
std::optional<std::map<QString, QString>> ParseOptions(const QStringList& arguments, const QStringList& known,
                                                       QString& error);

} // namespace nokra
