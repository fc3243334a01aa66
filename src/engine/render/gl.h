#pragma once
/// The one place that includes OpenGL. Only files of the render module include this header.

#include <epoxy/gl.h>
