#pragma once

#include "Runtime/Json.h"

#include <nlohmann/json.hpp>
