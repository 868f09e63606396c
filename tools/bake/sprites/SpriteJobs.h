#pragma once

namespace gorath::bake {

class Job;

/// An SVG file under sprites/ becomes an atlas.
void BakeSpriteSheet(Job& job);

/// Any other SVG file becomes textures of their own, which can therefore repeat.
void BakeTextures(Job& job);

/// A list of installed pictures, such as flags, becomes an atlas.
void BakePackagedSprites(Job& job);

}  // namespace gorath::bake
