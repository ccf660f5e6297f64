/*
 * Plays a dialog piece by piece, bringing the speaker on before the words. UpdateDialog starts
 * each piece: with the same speaker, or none, it goes straight to PlayDialog, while a new speaker
 * goes through the avatarChange task, which calls PlayDialog at its end. A click first finishes
 * the typing and only then moves on through the base form. _currentCharacterType records who is on
 * show, and None makes the next speaker enter anew.
 */
#include "world/dialog/UICharacterDialogForm.h"

#include "engine/animation/Tweens.h"
#include "engine/async/Wait.h"
#include "engine/content/Fields.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/services/audio/AudioManager.h"
#include "meta/animation/AnimationSystems.h"

void UICharacterDialogForm::Describe(Fields& fields) {
    UIDialogForm::Describe(fields);
    fields.Required("senderArea", senderArea);
    fields.Required("avatarParent", avatarParent);
    fields.Required("avaterImg", avaterImg);
    fields.Required("_dialogBox", _dialogBox);
    fields.Optional("_textAnimationSpeed", _textAnimationSpeed);
    fields.Required("_animationSystem", _animationSystem);
    fields.Required("_dialogContinueArrow", _dialogContinueArrow);
}

void UICharacterDialogForm::Construct(Container& container) {
    UIDialogForm::Construct(container);
    container.Inject(_audioManager);
}

// Each brace is replaced where it stands, without matching pairs. Going byte by byte is sound for
// UTF-8, where no byte of a longer letter equals a brace.
std::string UICharacterDialogForm::StylizeMessage(std::string_view message) {
    std::string styled;
    for (const char character : message) {
        if (character == '{') {
            styled += R"(<style="highlight">)";
        } else if (character == '}') {
            styled += "</style>";
        } else {
            styled += character;
        }
    }
    return styled;
}

void UICharacterDialogForm::OnDisplayDialog(const DisplayDialogSignal& signal) {
    if (!HasSpeaker(signal)) {
        return;
    }
    // A stopped change may leave the avatar half shown, so None is set to give the next speaker a
    // full entrance.
    if (avatarChange.IsRunning()) {
        avatarChange.Stop();
        _currentCharacterType = CharacterType::None;
    }
    UIDialogForm::OnDisplayDialog(signal);
}

void UICharacterDialogForm::UpdateDialog(int dialogPieceIndex) {
    _pieceIndex = dialogPieceIndex;
    _currentPiece = CurrentSignal().DialogPieces[dialogPieceIndex];
    const DialogCharacter* speaker = _currentPiece->DialogCharacter();
    senderArea->SetActive(speaker != nullptr);
    avatarParent->SetActive(speaker != nullptr);
    _dialogContinueArrow->SetActive(false);
    // Killed before the text is cleared, or the old tween could go on typing into the new piece.
    _textAnimationTween.Kill();
    DialogText()->SetText("");

    if (speaker == nullptr) {
        _currentCharacterType = CharacterType::None;
    } else if (speaker->CharacterBaseType() != _currentCharacterType) {
        // The box stays hidden while the avatars change; PlayDialog shows it again.
        _dialogBox->SetActive(false);
        avatarChange = Start(ShowCharacterAndPlayDialog());
        return;
    } else {
        SetPortrait(*speaker);
    }
    PlayDialog();
}

Task<> UICharacterDialogForm::ShowCharacterAndPlayDialog() {
    // Nobody is taken off on the first piece, or after a piece without a speaker.
    if (_pieceIndex > 0 && _currentCharacterType != CharacterType::None) {
        co_await PlayAvatarAnimation(AvatarAnimation::Hide, _currentCharacterExitSound);
    }
    const DialogCharacter& speaker = *_currentPiece->DialogCharacter();
    SetPortrait(speaker);
    // The outgoing type is kept for PlayVoice, which compares it with the speaker to tell whether
    // he is new. The exit sound is replaced only now, since the hiding above needed the old one.
    _previousCharacterType = std::exchange(_currentCharacterType, speaker.CharacterBaseType());
    _currentCharacterExitSound = speaker.ExitSound();
    co_await PlayAvatarAnimation(AvatarAnimation::Show, speaker.AppearSound());
    PlayDialog();
}

Task<> UICharacterDialogForm::PlayAvatarAnimation(AvatarAnimation animation, const AudioReference* sound) {
    co_await NextFrame();
    if (sound != nullptr) {
        _audioManager->PlaySound(sound);
    }
    using enum UIAvatarAnimationSystem::UIAvatarAnimations;
    _animationSystem->PlayAnimation(animation == AvatarAnimation::Show ? Show : Hide);
    // Gives the animation a frame to begin; asked at once, the system might not report it as
    // playing yet, and the wait would end too early.
    co_await NextFrame();
    co_await WaitWhile([this] { return _animationSystem->IsHideOrShowAnimationStatePlaying(); });
}

// Portraits differ in size, and each stands on its own pivot.
void UICharacterDialogForm::SetPortrait(const DialogCharacter& speaker) const {
    const Sprite* portrait = speaker.CharacterImg();
    // Without a portrait the image is switched off, so the last speaker's does not stay on.
    avaterImg->SetEnabled(portrait != nullptr);
    if (portrait != nullptr) {
        avaterImg->SetSprite(portrait);
        avaterImg->SetNativeSize();
        // Turns the sprite's pivot into a fraction of its size: (50, 20) on a sprite of 100 by 200
        // becomes (0.5, 0.1).
        avaterImg->GetRectTransform().SetPivot(portrait->pivot / portrait->size);
    }
}

void UICharacterDialogForm::PlayDialog() {
    if (!_currentPiece) {
        return;
    }
    const DialogCharacter* speaker = _currentPiece->DialogCharacter();
    const std::string& message = _currentPiece->Message();
    DialogHeader()->SetText(speaker != nullptr ? speaker->Title() : "");
    _dialogBox->SetActive(true);
    // A letter of several bytes takes no longer than any other.
    const auto length = std::ranges::count_if(message, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
    // The length is that of the raw message, so the style tags add no time. At 30 a second, 60
    // characters take 2 seconds.
    _textAnimationTween =
        Tweens::Type(*DialogText(), StylizeMessage(message), static_cast<float>(length) / _textAnimationSpeed)
            .SetEase(Ease::Linear)
            .SetClock(Clock::Real)
            .OnComplete([this] { CompleteDialogPiece(); });
    if (speaker != nullptr) {
        PlayVoice(*speaker);
    }
}

void UICharacterDialogForm::PlayVoice(const DialogCharacter& speaker) {
    using enum DialogCharacter::AudioPlayback;
    if (speaker.PlaySound() == Never) {
        return;
    }
    // For a speaker who has just come on, the previous type differs, so isNew is true. The
    // exchange then makes both equal, and his next piece in a row gives false, which keeps him
    // silent unless his setting is Always.
    const bool isNew = std::exchange(_previousCharacterType, _currentCharacterType) != speaker.CharacterBaseType();
    if (speaker.Utterances() != nullptr && (isNew || speaker.PlaySound() == Always)) {
        _audioManager->PlaySound(speaker.Utterances());
    }
}

void UICharacterDialogForm::CompleteDialogPiece() const {
    DialogText()->SetText(StylizeMessage(_currentPiece->Message()));
    _dialogContinueArrow->SetActive(true);
}

void UICharacterDialogForm::ClickOK() {
    // Clicks are ignored while an avatar comes or goes, as the piece has not begun to play.
    if (avatarChange.IsRunning()) {
        return;
    }
    // This click only brings the typing to its end; the next one moves on.
    if (_textAnimationTween.IsActive()) {
        _textAnimationTween.Complete();
        return;
    }
    // Emptied before the base call, because that may lead to UpdateDialog, whose new piece would
    // otherwise be wiped.
    _currentPiece.reset();
    UIDialogForm::ClickOK();
}

// With nobody on show the callback runs at once; otherwise it waits until the avatar has been
// hidden.
void UICharacterDialogForm::EndDialog(std::function<void()> callBack) {
    _dialogBox->SetActive(false);
    if (_currentCharacterType == CharacterType::None) {
        callBack();
    } else {
        avatarChange = Start(HideCharacter(std::move(callBack)));
    }
}

Task<> UICharacterDialogForm::HideCharacter(std::function<void()> callBack) {
    co_await PlayAvatarAnimation(AvatarAnimation::Hide, _currentCharacterExitSound);

    // The callback may open the next dialog, which has no need to stop this flow.
    avatarChange = {};
    callBack();
}
