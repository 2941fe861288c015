/*
 * Sets up a conversation's close view: a camera point and an aim point beside the speaker's head,
 * joined by a virtual camera that the dialogue then holds.
 */
#include "content/TalkCamera.h"

#include "content/EyeReturn.h"
#include "content/ShapeKit.h"
#include "platform/core/GameObject.h"

namespace content {

using namespace engine;

namespace {
// Aiming a little below the eyes puts them in the upper part of the view.
constexpr float kAimBelowEyes = 0.12f;
}  // namespace

VirtualCamera* TalkCamera::Add(DialogAction& talk, Transform* head, Vector3 fromHead, Camera* eye)
{
    // Both points hang from the head's parent, not from the head, so a turn of the head alone does
    // not swing the view.
    Transform* holder = head->parent();
    GameObject* view = ShapeKit::Point(talk.gameObject()->name + "TalkCamera", holder,
                                       head->localPosition() + fromHead);
    GameObject* aim = ShapeKit::Point("TalkAim", holder, head->localPosition() - Vector3{0, kAimBelowEyes, 0});
    auto* camera = view->AddComponent<VirtualCamera>();
    camera->set_LookAt(aim->transform());
    camera->set_fieldOfView(kFieldOfView);
    // Off from the start, so the view does not take the picture before the conversation.
    view->SetActive(false);
    talk.camera = camera;

    view->AddComponent<EyeReturn>()->eye = eye;
    return camera;
}

}  // namespace content
