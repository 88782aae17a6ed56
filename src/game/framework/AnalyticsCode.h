/*
 * Holds the texts that analytics events carry as fixed C strings, with one helper that picks
 * between two of them. Nested namespaces group the codes, so a short name such as Show can stand
 * in more than one group. The funnel's codes fill the category, value and detail of a UserInflow,
 * whose use key is joined from those same texts. A text can therefore end up both in records and
 * in a preference key, and changing it separates new data from old.
 */
#pragma once

/// The vocabulary of analytics events.
namespace hexfief::AnalyticsCode {

using Code = const char*;

// A Code is a bare pointer: == compares addresses, so compare contents through std::string or
// std::string_view.
inline constexpr Code Y = "Y";
inline constexpr Code N = "N";
inline constexpr Code Win = "WIN";
inline constexpr Code Lose = "LOSE";
inline constexpr Code Get = "GET";
inline constexpr Code Use = "USE";
inline constexpr Code On = "ON";
inline constexpr Code Off = "OFF";
inline constexpr Code Success = "SUCCESS";
inline constexpr Code Fail = "FAIL";
inline constexpr Code Unknown = "Unknown";
// The prefix sorts the names in code and is not part of this text, which is just "Shop".
inline constexpr Code Reason_Shop = "Shop";
inline constexpr Code Reason_IAPShop = "IAPShop";
inline constexpr Code Reason_Market = "Market";
inline constexpr Code Reason_Order = "Order";
inline constexpr Code Reason_Training = "Training";
inline constexpr Code Reason_Cheat = "Cheat";
inline constexpr Code Reason_Roadmap = "Reason_Roadmap";
inline constexpr Code Reason_PartTime = "PartTime";
inline constexpr Code Reason_Research = "Research";
inline constexpr Code Reason_Contest = "Contest";
inline constexpr Code ReasonDetail_Idle = "Idle";
inline constexpr Code ReasonDetail_Worldmap = "Worldmap";
inline constexpr Code Common = "Common";
inline constexpr Code Rare = "Rare";
inline constexpr Code Debug = "Debug";
inline constexpr Code SuccessNumberFormat = "1";

namespace UserInflow {

// Categories
inline constexpr Code Terms = "TERMS";
inline constexpr Code Login = "LOGIN";
inline constexpr Code NickName = "NICKNAME";
inline constexpr Code Intro = "INTRO";
inline constexpr Code Tutorial = "TUTORIAL";
inline constexpr Code Event = "EVENT";
inline constexpr Code Ftue = "FTUE";
inline constexpr Code AssetPreload = "ASSET_PRELOAD";
inline constexpr Code GameInit = "GAME_INIT";
inline constexpr Code EnterGachaTab = "ENTER_GACHA_TAB";
inline constexpr Code EnterDeckTab = "ENTER_DECK_TAB";
inline constexpr Code EnterHeroTab = "ENTER_HERO_TAB";
inline constexpr Code PurchaseBox = "PURCHASE_BOX";
// The numbered texts are categories of their own, so a step logged under PURCHASE_BOX_1 has
// another use key than one under PURCHASE_BOX.
inline constexpr Code PurchaseBox1 = "PURCHASE_BOX_1";
inline constexpr Code PurchaseBox2 = "PURCHASE_BOX_2";
inline constexpr Code BoxOpen = "BOX_OPEN";
inline constexpr Code BoxOpen1 = "BOX_OPEN_1";
inline constexpr Code BoxOpen2 = "BOX_OPEN_2";
inline constexpr Code DeckChange = "DECK_CHANGE";
inline constexpr Code DeckChange1 = "DECK_CHANGE_1";
inline constexpr Code DeckChange2 = "DECK_CHANGE_2";
inline constexpr Code Loading = "LOADING";
inline constexpr Code Play = "PLAY";
inline constexpr Code ReqServerTime = "REQ_SERVER_TIME";
inline constexpr Code ReqGameVersion = "REQ_VERSION";
inline constexpr Code SessionConnect = "SESSION_CONNECT";
inline constexpr Code LoadUserData = "LOAD_USER_DATA";
inline constexpr Code InitAdvertisement = "INIT_AD";
inline constexpr Code FTUEData = "FTUEData";
inline constexpr Code CrashReporting = "INIT_CRASH_REPORTING";

// Values
inline constexpr Code Show = "SHOW";
inline constexpr Code Check = "CHECK";
inline constexpr Code Confirm = "CONFIRM";
inline constexpr Code Start = "START";
inline constexpr Code Skip = "SKIP";
// The middle part of a step: GameInit, End and DtlInitLocalDB together give the use key
// userinflow.GAME_INIT.END.init_localdb.
inline constexpr Code End = "END";
inline constexpr Code Complete = "COMPLETE";
inline constexpr Code Receive = "RECEIVE";
inline constexpr Code Reject = "REJECT";

// Details, and the beginnings of details
inline constexpr Code LordLevelUpPrefix = "Lord_LevelUp_";
// Append a std::string to a prefix, never a number. The prefix is a pointer, so adding the integer
// 3 compiles but skips three characters and leaves "st_Guide_"; convert the number to text first.
inline constexpr Code QuestGuidePrefix = "Quest_Guide_";
inline constexpr Code BuildTilePrefix = "BuildTile_";
inline constexpr Code DomainPrefix = "Domain_";
// Has the same text as DtlBattleStart, so under one category and value the two give the same use
// key and cannot be told apart in a record.
inline constexpr Code BattleStart = "Battle_Start";
inline constexpr Code BattleFtue = "Battle_Ftue";
inline constexpr Code BattleTouchHero = "Battle_TouchHero";
inline constexpr Code BattleBattle = "Battle_Battle";
inline constexpr Code BattleMove = "Battle_Move";
inline constexpr Code BattleBattleWin = "Battle_BattleWin";
inline constexpr Code BattleBattleLose = "Battle_BattleLose";
inline constexpr Code BattleBattleDraw = "Battle_BattleDraw";
inline constexpr Code BattleVictory = "Battle_Victory";
inline constexpr Code AttackDomain = "AttackDomain";
inline constexpr Code Formation = "Formation";
inline constexpr Code GetResourceClick = "GetResourceClick";
inline constexpr Code DtlGameManagerStart = "gamemanager_start";
inline constexpr Code DtlInitDataTable = "init_datatable";
inline constexpr Code DtlInitLocalDB = "init_localdb";
inline constexpr Code DtlEnterLobby = "enter_lobby";
inline constexpr Code DtlTapToStart = "tap_to_start";
inline constexpr Code DtlEnterMap = "enter_map";
inline constexpr Code DtlFTUE1 = "ftue_1";
inline constexpr Code DtlFTUE2 = "ftue_2";
inline constexpr Code DtlBattleStart = "Battle_Start";
inline constexpr Code DtlBattleFtue = "Battle_Ftue";
inline constexpr Code DtlBattleVictory = "Battle_Victory";
inline constexpr Code DtlBattle1Start = "Battle_1_Start";
inline constexpr Code DtlNotification = "notification";
inline constexpr Code DtlAtt = "Terms_att";
inline constexpr Code DtlAttPrePrompt = "att_preprompt";

}  // namespace UserInflow

namespace Advertisement {

inline constexpr Code RV = "RV";
inline constexpr Code IV = "IV";
inline constexpr Code BN = "BN";
inline constexpr Code Show = "SHOW";
inline constexpr Code Confirm = "CONFIRM";
inline constexpr Code Try = "TRY";
// Hides the outer Fail within this namespace; the two texts are equal, but a change to one leaves
// the other as it was.
inline constexpr Code Fail = "FAIL";
inline constexpr Code AdClick = "AD_CLICK";
inline constexpr Code Impression = "IMPRESSION";
inline constexpr Code Skip = "SKIP";
inline constexpr Code AdsReward = "AdsReward";
inline constexpr Code SkipAdsReward = "SkipAdsReward";
inline constexpr Code AdExchange = "AD_EXCHANGE";

// True gives "SkipAdsReward" and false "AdsReward". The pointer refers to a string literal, so the
// caller may keep it and has nothing to free.
constexpr Code GetReasonAdsReward(bool isSkip) { return isSkip ? SkipAdsReward : AdsReward; }

}  // namespace Advertisement

namespace Login {

// Type_ and Step_ keep the two kinds apart in code only; the texts are plain, as GUEST and
// INITIAL.
inline constexpr Code Type_Guest = "GUEST";
inline constexpr Code Type_Apple = "APPLE";
inline constexpr Code Type_Google = "GOOGLE";
inline constexpr Code Step_Initial = "INITIAL";
inline constexpr Code Step_Reconnect = "RECONNECT";

}  // namespace Login

namespace Resource {

inline constexpr Code Reward = "Reward";

}  // namespace Resource
}  // namespace hexfief::AnalyticsCode
