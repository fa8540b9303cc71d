#pragma once
// DictionarySignCanvas: the card of one sign: its display name, a check mark while the sign is
// among the favourites, and its reference clip, playing from the moment the card opens. The save
// button adds the sign to the stored favourites or takes it out (see FavoritesText) and refreshes
// the dictionary's saved view when the dictionary is loaded. The card's saved state is whether
// the check mark object is itself active. Opened by the dictionary's sign buttons and by the
// profile's sign of the day; destroys itself when closed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class SceneObject;
class Transform;
class VideoPlayer;
}  // namespace engine

namespace dictionary {

class DictionarySignCanvas : public engine::Component {
public:
    // Not used by the card; kept for templates that set it.
    engine::Ref<engine::Transform> contentPanel;
    std::string sign;
    engine::Ref<engine::VideoPlayer> vp;
    engine::Ref<engine::Label> signText;
    engine::Ref<engine::SceneObject> saveCheck;

    // Shows the sign (empty title without a catalogue record), shows the check mark when a stored
    // favourite equals the key exactly (it never hides it), and plays the reference clip.
    void Initialize(std::string sign);
    // Removes the sign from the favourites when the check mark shows, else adds it; logs
    // "Removing <sign> from favorites" or "Saving <sign> to favorites", flips the check mark, and
    // has the first active dictionary controller rebuild its saved buttons.
    void SaveToFavorites();
    // Destroys the card (at the frame's destroy step).
    void CloseCanvas();

private:
    void PlayVideo();
};

}  // namespace dictionary
