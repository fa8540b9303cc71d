/*
 * Registers a builder under the scene name Quiz and, when that builder runs, lays out a fixed
 * page: a canvas with a background, a title band and a card with one message. It keeps no state
 * and binds no input, so each build gives the same page.
 */
#include "app/dictionary/views/QuizTabScene.h"

#include "app/dictionary/views/PanelParts.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace dictionary {

namespace parts = PanelParts;

void QuizTabScene::Register(engine::Engine& engine) {
    // Only the function is handed over here; none of the page's objects exist until it is called.
    engine.Scenes().Register(shell::SceneNames::Quiz, Build);
}

void QuizTabScene::Build(engine::Scene& scene) {
    engine::SceneObject* root = scene.CreateObject("QuizCanvas");
    parts::MakeScreenCanvas(*root, 0);
    auto* canvas = engine::RectTransform::Ensure(root);
    root->AddComponent<engine::Image>()->color = parts::Paper;

    auto* header = parts::TopBand("Header", canvas, 24, 90, 24);
    engine::Label* title = parts::AddLabel(header, Title, 56, parts::Ink, true);
    title->alignment = engine::TextAnchor::MiddleLeft;

    auto* card = parts::TopBand("Message", canvas, 330, 300, 48);
    card->GetSceneObject()->AddComponent<engine::Image>()->color = parts::Card;
    engine::Label* message = parts::AddLabel(card, Message, 36, parts::Ink);
    parts::Fill(message->GetRectTransform(), 40, 40, 40, 40);
}

}  // namespace dictionary
