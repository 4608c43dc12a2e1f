#pragma once

#include <QString>

namespace nokra {

// Opens what a user tap of action "Execute Prog." names, as the desktop
// would on a double click: a program file runs (with no arguments and no
// shell, so nothing in the name is ever interpreted), any other file opens
// in the program the desktop chooses for it, and an http or https address
// opens in the browser. A relative name is taken in the data folder.
// Returns "" on success, else the message to show; nothing runs then.
QString OpenUserTapTarget(const QString& target, const QString& dataFolder);

// The program file such a tap would start (its absolute path), or "" when it
// names a document, an address or nothing that exists. A program named in a
// file is run only after the user has been asked.
QString UserTapProgram(const QString& target, const QString& dataFolder);

} // namespace nokra
