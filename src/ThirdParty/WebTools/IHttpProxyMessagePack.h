// The MessagePack proxy's contract: the JSON proxy's requests, with MessagePack bodies.
#pragma once

#include "Tools/WebTools/IHttpProxy.h"

namespace Vantrel::ThirdParty::WebTools
{

class IHttpProxyMessagePack : public virtual Tools::WebTools::IHttpProxy
{
};

} // namespace Vantrel::ThirdParty::WebTools
