/*
 * Holds the state of a spoken dialog between the calls of its base form: the piece being played,
 * who is on show, and the two things that take time, the typing tween and the avatar task. The
 * overrides check these before they act, so a click or a new dialog can come at any point.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "foundation/data/dialog/DialogCharacter.h"
#include "world/dialog/UIDialogForm.h"

class UIAvatarAnimationSystem;

// Takes the dialogs with a speaker, whose portrait comes on while the message is typed out. A piece without a speaker
// shows its text alone.
class UICharacterDialogForm : public UI::Forms::UIDialogForm {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    // Turns the spans in braces into highlights.
    static std::string StylizeMessage(std::string_view message);

private:
    using CharacterType = DialogCharacter::CharacterType;
    enum class AvatarAnimation { Show, Hide };

    void OnDisable() override {
        UIDialogForm::OnDisable();
        // After a disable nobody counts as being on show, so the next speaker enters with the
        // animation.
        _currentCharacterType = CharacterType::None;
    }
    void OnDisplayDialog(const DisplayDialogSignal& signal) override;
    void UpdateDialog(int dialogPieceIndex) override;
    void EndDialog(std::function<void()> callBack) override;
    void ClickOK() override;

    Task<> ShowCharacterAndPlayDialog();
    // Started through avatarChange, like the task above, so that ClickOK and OnDisplayDialog can
    // see that it runs.
    Task<> HideCharacter(std::function<void()> callBack);
    Task<> PlayAvatarAnimation(AvatarAnimation animation, const AudioReference* sound);
    void SetPortrait(const DialogCharacter& speaker) const;
    void PlayDialog();
    void PlayVoice(const DialogCharacter& speaker);
    void CompleteDialogPiece() const;

    Ref<SceneObject> senderArea;
    Ref<SceneObject> avatarParent;
    Ref<Image> avaterImg;
    Ref<SceneObject> _dialogBox;
    // The message length is divided by this, so it must be above 0.
    float _textAnimationSpeed = 30; // Characters a second.
    Ref<UIAvatarAnimationSystem> _animationSystem;
    Ref<SceneObject> _dialogContinueArrow;

    AudioManager* _audioManager = nullptr;
    int _pieceIndex = 0;
    // Empty from the click that moves on until UpdateDialog sets the next piece.
    std::optional<DialogPiece> _currentPiece;
    CharacterType _currentCharacterType = CharacterType::None;
    CharacterType _previousCharacterType = CharacterType::None;
    // Kept from the character's entrance, because by the time he leaves _currentPiece already
    // belongs to the next speaker.
    const AudioReference* _currentCharacterExitSound = nullptr;
    Tween _textAnimationTween;
    TaskHandle avatarChange;
};
