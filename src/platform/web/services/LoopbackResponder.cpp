#include "platform/services/LoopbackResponder.h"

#include "platform/web/services/InProcessResponders.h"

// The browser build answers inside the program (see InProcessResponders):
// the handler runs on the main thread when the HTTP client asks for it.
namespace engine {

LoopbackResponder::LoopbackResponder(Handler handler) : handler_(std::move(handler))
{
    port_ = InProcessResponders::Add(handler_);
}

LoopbackResponder::~LoopbackResponder() { InProcessResponders::Remove(port_); }

}  // namespace engine
