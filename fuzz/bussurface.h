#pragma once

#include <QByteArray>
#include <string>

// What must hold for any call that any program of the user sends to our two
// objects on the session bus, the status item (/StatusNotifierItem) and its
// menu (/MenuBar): the call is answered, by a reply or an error, and a call
// answered with an error changes nothing (no entry runs, no menu is told it
// opens or closes, no activation token is kept). The program, of course,
// goes on.
//
// The input is read as a recipe for one call: which object, which interface,
// which method (one of ours or a made-up name) and arguments of any of some
// thirty D-Bus types, nested, with values taken from the input. The objects
// live on a private bus that the first check starts.
namespace FuzzProperties {

// Empty text when everything held, else what broke.
std::string CheckBusCall(const QByteArray& input);

// The call the input makes, for reports: path, interface, member and the
// arguments' signature.
std::string DescribeBusCall(const QByteArray& input);

} // namespace FuzzProperties
