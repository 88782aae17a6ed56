/*
 * Ties a listener to an object that the caller keeps: Subscribe connects it to the signal with a
 * new Referable as its owner, and dropping the returned pointer ends the listening. The button and
 * label helpers build on this.
 */
#pragma once

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/SoundManager.h"

namespace hexfief::ClickStreamExtensions {

/// Listens for as long as it is kept.
using Subscription = std::unique_ptr<Referable>;

template <class... Args, class Listener>
[[nodiscard]] Subscription Subscribe(Signal<Args...>& source, Listener listener) {
    auto subscription = std::make_unique<Referable>();
    source.Connect(subscription.get(), std::move(listener));
    return subscription;
}

[[nodiscard]] inline Subscription OnClickAsSubscribe(Button& button, Action onClick) {
    return Subscribe(button.clicked, onClick ? std::move(onClick) : [] {});
}

/// The sound is asked for at the player's effects volume, which the mixer applies once more.
[[nodiscard]] inline Subscription OnClickAsSubscribeSfx(Button& button, Action onClick, const std::string& sfx = {}) {
    // Clears the button's own sound so that it does not play beside this one; it stays cleared
    // after the subscription ends.
    button.sound = "";
    // A blank name falls back to SFX_BTN_OK; any other is passed on untrimmed.
    return Subscribe(button.clicked, [onClick, sound = Trim(sfx).empty() ? "SFX_BTN_OK" : sfx] {
        onClick();
        SoundManager::Inst()->PlaySoundFX(sound, SoundManager::Inst()->LocalFXVolume());
    });
}

template <class T, class Selector>
[[nodiscard]] Subscription SubscribeToText(Signal<T>& source, Ref<Label> text, Selector selector) {
    // The subscription may outlive the label, since WhileAlive then skips the call.
    return Subscribe(source, WhileAlive(text, [=](T value) { text->SetText(selector(value)); }));
}

template <class T>
[[nodiscard]] Subscription SubscribeToText(Signal<T>& source, Ref<Label> text) {
    return SubscribeToText(source, text, [](T value) { return ToText(value); });
}

}  // namespace hexfief::ClickStreamExtensions
