/*
 * Ties a board's completion event to its host: ConnectHost subscribes, RaiseOver turns touches off
 * before raising, and OnDestroy unsubscribes.
 */
#include "game/board/board_controller_base.h"

#include "game/level/const_data_parameter.h"
#include "game/level/game_global.h"

namespace CtrlManager {

void BoardControllerBase::FollowTheme() {
    view_.FollowTheme(DataManager::ConstData::GameGlobal::instance().IsNight());
}

void BoardControllerBase::OnDestroy() {
    if (hostSubscription_ != 0) Over.Unsubscribe(hostSubscription_);
    hostSubscription_ = 0;
}

void BoardControllerBase::ConnectHost() {
    // A subscription id of 0 means not connected, so a repeated call adds no second handler.
    if (!host || hostSubscription_ != 0) return;
    // The handler holds a weak pointer, so the event does not keep the host alive.
    std::weak_ptr<BoardHost> weakHost = host;
    hostSubscription_ = Over.Subscribe([weakHost] {
        if (auto h = weakHost.lock()) h->OnGameOver();
    });
}

void BoardControllerBase::RaiseOver() {
    DataManager::ConstData::ConstDataParameter::Instance().CanPress = false;
    Over.Raise();
}

void BoardControllerBase::Play(BoardSound sound) const {
    if (host) host->PlaySound(sound);
}

}  // namespace CtrlManager
