/*
 * Fills one reusable leaderboard row from a data item and loads its country flag in a task that
 * can span several frames. SetCell writes the texts at once, stops a flag load still running for
 * the previous entry and then starts its own, so that a late flag cannot land on another player's
 * row.
 */
#include "screens/leaderboard/LeaderBoardCell.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/ExtensionMethods.h"
#include "platform/country/CountryData.h"

namespace gorath {

void LeaderBoardCell::Describe(Fields<LeaderBoardCell>& fields) {
    fields.Base<LeaderBoardCellBase>();
    fields.Add("_positionLbl", &LeaderBoardCell::_positionLbl);
    fields.Add("_ratingLbl", &LeaderBoardCell::_ratingLbl);
    fields.Add("_userHighlight", &LeaderBoardCell::_userHighlight);
    fields.Add("_paragonSprite", &LeaderBoardCell::_paragonSprite);
    fields.Add("_levelLbl", &LeaderBoardCell::_levelLbl);
    fields.Add("_flag", &LeaderBoardCell::_flag);
}
GORATH_REGISTER(LeaderBoardCell);

void LeaderBoardCell::SetCell(LeaderBoardCellData& data, bool measurePass) {
    // Measuring takes its size from the base widget and not from the texts, so that pass writes
    // and loads nothing.
    if (measurePass || !data.player) return;
    const LeaderBoardPlayer& player = *data.player;
    // Rank counts from zero: rank 0 is shown as 1.
    _positionLbl->text = std::to_string(player.Rank + 1);
    _nameLbl->text = player.name;
    _ratingLbl->text = std::to_string(player.RatingPoints);
    _userHighlight->SetActive(data.highlightEnabled);
    ShowLevel(player.levelData, *_levelLbl, *_paragonSprite);
    if (loading.isRunning()) loading.Stop();
    // A row that is inactive in the hierarchy starts no load. An empty country code falls back to
    // "us".
    if (gameObject()->activeInHierarchy())
        loading = StartTask(LoadFlag(player.Country.empty() ? "us" : player.Country));
}

void LeaderBoardCell::OnRecycle() {
    if (gameObject()->activeInHierarchy() && enabled() && loading.isRunning()) loading.Stop();
    // Keeps the last player's flag from showing while the next one loads.
    _flag->sprite = nullptr;
    _flag->MarkChanged();
}

Task LeaderBoardCell::LoadFlag(std::string countryID) {
    const Country* country = CountryData::GetCountryForID(countryID);
    if (!country) {
        // A row filled again without being recycled would still show the last entry's flag.
        _flag->sprite = nullptr;
        _flag->MarkChanged();
        co_return;
    }
    // The coroutine keeps its own copy, which the error message still needs after the waits.
    const std::string flagName = country->flag;
    const auto request = Resources::LoadAsync<Sprite>("CountriesTextures/" + flagName);
    while (!request->isDone) co_await NextFrame();
    if (request->asset) {
        _flag->sprite = request->asset;
    } else {
        ExtensionMethods::LogError("Cannot find flag with flag ID:" + flagName, this);
    }
    _flag->MarkChanged();
}

}  // namespace gorath
