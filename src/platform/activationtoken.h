#pragma once

#include <QString>

// On Wayland a window may take the focus only with a token from the
// compositor. The panel hands one to the status item before it activates us
// (and may hand over many); only the latest is kept, and it goes to the
// toolkit when one of our windows is raised.
namespace ActivationToken {

// Keeps the token, replacing the one kept before. Empty text forgets it.
void Keep(const QString& token);
// The token kept, or empty text.
QString Latest();
// Before a window of ours is raised: on Wayland, gives the kept token to the
// toolkit, which uses it for the next activation, and forgets it. Elsewhere
// the token means nothing and is only forgotten.
void HandOver();

} // namespace ActivationToken
