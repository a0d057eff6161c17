#pragma once
// The one reset of everything the process keeps between tests, for every layer (tests link them
// all): afterwards the process is as a fresh one starts, with the optional services' do-nothing
// fallbacks in place as the composition root installs them before anything resolves a service.
// GameTest calls it before and after every test, so that no test needs to know what it touched.
namespace Woolvane::Testing {

// Ends every routine, tween and object; empties every message channel, the service registry,
// the stores and caches (preferences, assets, fonts, sprites, addressables, templates) and the
// stand-ins' records; stops the web worker, the message trace and the log file; puts clocks,
// screen, input, audio (silent), log (to stderr) and the data and asset folders back to their
// defaults; then runs what is still posted to the main thread, which finds nothing left to act on.
void ResetGlobalState();

}  // namespace Woolvane::Testing
