// TestHost's controls of system services (test_host_system.cpp).
#pragma once

#include "core/ruby.hpp"

// Defines them under the module TestHost.
void init_test_host_system(VALUE test_host);
