// The renderer's one shader program: textured triangles tinted by the colours of their vertices. The
// benchmark's bare GL loop draws with it too, so that the two are measured on the same work.
#pragma once

#include <span>

namespace engine {

struct Vertex;

// A new program in the current GL context, with its attributes bound; the caller deletes it.
unsigned makeTriangleProgram();
// Points the program's attributes at the vertices and switches them on.
void useVertices(std::span<const Vertex> vertices);

}  // namespace engine
