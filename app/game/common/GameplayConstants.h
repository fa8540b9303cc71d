#pragma once
// The game's named constants: match size, cell steps as fractions of a tile, and the delays and
// speeds of falls, spawns, void chains, scrolls and end-of-level popups. Times in seconds, lengths
// in world units unless a name says otherwise.
namespace game {

struct GameplayConstants {
    GameplayConstants() = delete;

    // Smallest same-colour group that pops.
    static constexpr int NumBubblesNeededForMatch = 3;
    // Shake strength of a bubble that has just snapped into the board.
    static constexpr float BubbleHitStrength = 0.05f;
    // Distance between cell centres in a row, and between row centres, as fractions of a tile.
    static constexpr float TileWidthMultiplier = 0.91f;
    static constexpr float TileHeightMultiplier = 0.85f;
    static constexpr float FloatingIslandsRemovalDelay = 0.04f;
    // Ranges of the speeds given to a falling bubble, and its extra gravity and fade.
    static constexpr float FallingMinXForce = 1.0f;
    static constexpr float FallingMaxXForce = 1.5f;
    static constexpr float FallingMinYForce = 2.0f;
    static constexpr float FallingMaxYForce = 2.5f;
    static constexpr float FallingGravityMultiplier = 4.0f;
    static constexpr float FallingFadeOutDelay = 0.4f;
    static constexpr float FallingFadeOutDuration = 0.25f;
    static constexpr float NewBubbleSpawningDelay = 0.4f;
    static constexpr float VoidChainSpeed = 1.0f;
    static constexpr float VoidChainFinishDelay = 0.5f;
    static constexpr float BubbleBlinkRate = 5.0f;
    static constexpr float LevelScrollSpeed = 0.1f;
    // Fractions of the screen height: the line below which the top row never scrolls, and the
    // line the board is anchored to.
    static constexpr float TopPivotHeight = 0.7f;
    static constexpr float BottomPivotHeight = 0.6f;
    static constexpr float WinPopupDelay = 0.5f;
    static constexpr float LosePopupDelay = 0.5f;
    static constexpr float OutOfBubblesPopupDelay = 0.5f;
    static constexpr float EndOfGameBubbleSequenceStartingDelay = 1.0f;
    static constexpr float EndOfGameBubbleSequenceSpeed = 0.1f;
    // Subtracted from the board height and from the scroll limit line.
    static constexpr float HeightAdjustment = 2.25f;
};

}  // namespace game
