#include "components/hxselect/HxSelect.h"
