#include "LoggerTestSupport.h"
