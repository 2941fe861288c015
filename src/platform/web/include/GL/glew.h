#pragma once
// The browser build's <GL/glew.h>: WebGL 2 is OpenGL ES 3.0, whose functions
// are linked directly, so there is nothing to load. The renderer includes this
// header on both builds.
#include <GLES3/gl3.h>
