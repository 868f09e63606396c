#pragma once

namespace gorath::bake {

class Job;

/// A model's description becomes a mesh, a template, clips and portraits. A file whose name starts
/// with an underscore is only for others to use, and becomes nothing.
void BakeModel(Job& job);

}  // namespace gorath::bake
