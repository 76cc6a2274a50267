// The Ruby C API, included in one way everywhere.
#pragma once

#include <ruby.h>
#include <ruby/encoding.h>
