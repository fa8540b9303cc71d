#pragma once
// StoriesController: the stories tab's shelf. When the scene starts it lays out one book button
// per BookObject under "BookObjects", in the resource store's order, all shown, each with the
// progress the player has read (ReadingProgress), so "being read" means begun. The filter
// actions then show the books that match both the mode (all, unlocked, being read: unlocked with
// progress above 0) and the title search; a new mode keeps the search and a new search keeps the
// mode.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Transform;
}

namespace stories {

class BookButton;

class StoriesController : public engine::Component {
public:
    enum class BookFilterMode { All = 0, Unlocked = 1, Reading = 2 };

    engine::Ref<engine::Transform> bookButtonContainer;
    // The book button template (carries a BookButton).
    engine::TemplateRef bookButtonPrefab;
    std::vector<engine::Ref<BookButton>> bookButtons;
    std::string searchText;
    BookFilterMode currentFilterMode = BookFilterMode::All;

    // Fills the shelf; runs when the scene starts.
    void PopulateBookButtons();
    void FilterAllBooks();
    void FilterBooksByUnlocked();
    void FilterBooksByReading();
    // Stores the search text (kept untrimmed) and filters.
    void FilterBooksByTitle(std::string_view text);
    // Shows exactly the buttons that match the mode and the search, then lays the shelf out.
    void ApplyFilters();

    [[nodiscard]] bool MatchesCurrentMode(const BookButton& button) const;
    [[nodiscard]] static bool MatchesTitleSearch(const BookButton& button, std::string_view search);

protected:
    void Start() override;
};

}  // namespace stories
