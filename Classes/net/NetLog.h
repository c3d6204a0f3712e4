/*
 * Defines one constant tag string for log output.
 */
#pragma once

constexpr const char* kNetLogTag = "showmy_infomation";
