// The names and numbers the whole game shares: the store's global keys, the keys every mission's state has, the
// scenes outside the missions, the parents rooms keep their objects under, music, timings and achievement flags.
// A mission's own keys, items and rooms live in its folder.
#pragma once

#include <string_view>

namespace game {

// Global keys of the store, one entry each.
inline constexpr std::string_view PREFS_CURRENT_MISSION = "currentMission";
inline constexpr std::string_view PREFS_NEW_GAME = "newGame";
inline constexpr std::string_view OPEN_GAME_FIRST_TIME = "openGameFirstTime";
inline constexpr std::string_view OPEN_GAME_FIRST_TIME_SPLASH = "openGameFirstTimeSplash";
inline constexpr std::string_view LAST_SCENE_PLAYED_GLOBAL = "lastScenePlayedGlobal";
inline constexpr std::string_view LAST_MISSION_PLAYED_GLOBAL = "lastMissionPlayedGlobal";
inline constexpr std::string_view PREF_LATEST_MISSION_UNLOCKED = "prefLatestMissionUnlocked";
// Followed by the mission's name: "MissionFinishedLab".
inline constexpr std::string_view PREFS_MISSION_FINISHED = "MissionFinished";
inline constexpr std::string_view PREFS_PAGER_USED = "prefsPagerUsed";
inline constexpr std::string_view PREFS_VOLUME_MUSIC = "volumeMusic";
inline constexpr std::string_view PREFS_VOLUME_VOICES = "volumeVoices";
inline constexpr std::string_view PREFS_VOLUME_SFX = "volumeSfx";
inline constexpr std::string_view PREFS_LANGUAGE = "language";
inline constexpr std::string_view PREFS_LANGUAGE_INDEX = "languageIndex";
inline constexpr std::string_view PREFS_RESOLUTION = "resolution";
inline constexpr std::string_view PREFS_FULLSCREEN = "fullscreen";
inline constexpr std::string_view PREFS_FROZEN_DIALOGS = "frozenDialogs";
inline constexpr std::string_view PREFS_AUTO_LOGIN = "AutoLogin";
inline constexpr std::string_view PREFS_GAMES_LOGGED_IN_IOS = "GamesLoggedInIOS";
inline constexpr std::string_view RATE_MESSAGE_CANT = "rateMessageCant";
inline constexpr std::string_view RATE_MESSAGE_CLOSE = "rateMessageClose";
inline constexpr std::string_view RATE_MESSAGE_DONE = "rateMessageDone";
inline constexpr std::string_view COINS = "coins";
inline constexpr int DEF_COINS = 10;
inline constexpr std::string_view OpenDummyFirstTime = "OpenDummyFirstTime";
inline constexpr std::string_view ShownLoginWarn = "ShownLoginWarn";
inline constexpr std::string_view EmailConfirmed = "EmailConfirmed";
inline constexpr std::string_view EmailSent = "EmailSent";
inline constexpr std::string_view Email = "Email";
inline constexpr std::string_view EmailLogin = "EmailLogin";
inline constexpr std::string_view CurrentLanguage = "CurrentLanguage";
inline constexpr std::string_view EmailCode = "EmailCode";
// Global keys that nothing reads or writes now; they stay named so that no new key takes one of their names in a
// saved game that may still hold it.
inline constexpr std::string_view RATE_MESSAGE_SHOWN = "rateMessageShown";
inline constexpr std::string_view REPORT_SHOWN_ONCE = "reportShown";
inline constexpr std::string_view PREFS_CANT_INTERSTITIALS = "prefsCantInterstitials";
inline constexpr std::string_view PREFS_CANT_REWARDED = "prefsCantRewarded";
inline constexpr std::string_view SOUND_OFF = "soundOff";
inline constexpr std::string_view PREFS_FAX_INFO_SHOWN = "faxInfoShown";
inline constexpr std::string_view PREFS_ITEMS_TRAIN = "itemsTrain";
inline constexpr std::string_view PREFS_ITEMS_PRISON = "itemsPrison";

// Keys that every mission's state has. "SucccessProcessed" is spelt as the saved games have it.
inline constexpr std::string_view PREFS_SUCCESS = "success";
inline constexpr std::string_view PREFS_SUCCESS_PROCESSED = "SucccessProcessed";
inline constexpr std::string_view PREFS_SHOWING_FINISH_MISSION = "ShowingFinishMission";
inline constexpr std::string_view LAST_SCENE_PLAYED = "lastScenePlayed";
inline constexpr std::string_view UUID = "uuid";
inline constexpr std::string_view HELP_CIRCLE = "help_circle";
inline constexpr std::string_view SHOWN_STAMP = "shownStamp";
inline constexpr std::string_view SHOWN_MEDAL = "shownMedal";
inline constexpr std::string_view PREFS_VOICE_OVER_SUCCESS_LISTENED = "VoiceOverSuccessListened";
inline constexpr std::string_view PREFS_VOICE_OVER_CONTENT_LISTENED = "VoiceOverContentListened";
inline constexpr std::string_view PREFS_CHANGED_SEAT_NUMBER = "trainChangedSeatNumber";

inline constexpr std::string_view DEFAULT_MISSION = "Construction";

// The parents under which a room keeps its sprites, pickable items, characters and hotspot zones.
inline constexpr std::string_view SCENE_ELEMENTS = "SceneElements";
inline constexpr std::string_view ITEMS = "Items";
inline constexpr std::string_view PEOPLE = "People";
inline constexpr std::string_view SPOTLIGHTS = "Spotlights";

// Scenes outside the missions: menus, the intro and the endings.
inline constexpr std::string_view SCENE_MENU = "Menu";
inline constexpr std::string_view SCENE_CREDITS = "Credits";
inline constexpr std::string_view SCENE_ACHIEVEMENTS = "Achievements";
inline constexpr std::string_view SCENE_INTRO = "Intro";
inline constexpr std::string_view SCENE_OPTIONS = "Options";
inline constexpr std::string_view SCENE_MAP = "Map";
inline constexpr std::string_view SCENE_MISSION_DETAIL = "MissionDetailNew";
inline constexpr std::string_view SCENE_DUMMY = "Dummy";
inline constexpr std::string_view SCENE_END = "End";
inline constexpr std::string_view SCENE_EPISODE_1 = "V_Episode1";
inline constexpr std::string_view SCENE_EPISODE_2 = "V_Episode2";
inline constexpr std::string_view SCENE_EPISODE_3 = "V_Episode3";
inline constexpr std::string_view SCENE_EPISODE_4 = "V_Episode4";
inline constexpr std::string_view SCENE_ENDING_1 = "Ending1";
inline constexpr std::string_view SCENE_ENDING_2 = "Ending2";
inline constexpr std::string_view SCENE_ENDING_3 = "Ending3";
inline constexpr std::string_view SCENE_ENDING_4 = "Ending4";

// Music sources, and the train's rolling sound with the quiet level it loops at.
inline constexpr std::string_view MUSIC_ACTION_TIME = "action_time";
inline constexpr std::string_view MUSIC_SUCCESS = "success";
inline constexpr std::string_view MUSIC_VOYEUR = "voyeur";
inline constexpr std::string_view TRAIN_AUDIO_TRACKS = "tracks";
inline constexpr float TRAIN_AUDIO_TRACKS_VOLUME = 0.08f;

// Timings, the same numbers as the configuration defaults: advert timers in seconds (ADS_TIME, ADS_TIME_LOSE_LAB) or
// minutes (ADS_TIME_SCENES, ADS_TIME_SCENES_LAB), the idle cue and the loading banner in seconds.
inline constexpr int ADS_TIME = 40;
inline constexpr int ADS_TIME_LOSE_LAB = 90;
inline constexpr int ADS_TIME_SCENES = 4;
inline constexpr int ADS_TIME_SCENES_LAB = 7;
inline constexpr int MONKEY_TIME = 60;
inline constexpr int SCENE_LOADER_TIME_TRIGGER = 60;
inline constexpr int SCENE_LOADER_WAIT = 3;
inline constexpr bool REWARD_VIEW_USERS = true;
// Scene changes an advert waits for at least; nothing counts them yet.
inline constexpr int ADS_MINIMUM_SCENES = 25;

// Interface text keys.
inline constexpr std::string_view DOWNLOAD_NOW = "download_now";
inline constexpr std::string_view PRE_REGISTER = "pre_register";

// Global flags of achievement progress.
inline constexpr std::string_view ACHIEVEMENT_LAB_GUARD_DEAD = "achiev_labGuardDead";
inline constexpr std::string_view ACHIEVEMENT_SNOW_POLICE_DEAD = "achiev_snowPoliceDead";
inline constexpr std::string_view ACHIEVEMENT_HOSPITAL_RECEPTIONIST_DEAD = "achiev_hospitalReceptionistDead";
inline constexpr std::string_view ACHIEVEMENT_HOSPITAL_CIVIL_DEAD = "achiev_hospitalCivilDead";
inline constexpr std::string_view ACHIEVEMENT_HOSPITAL_SURGEON_DEAD = "achiev_hospitalSurgeonDead";
inline constexpr std::string_view ACHIEVEMENT_PRISON_GUARD_DEAD = "achiev_prisonGuardDead";
inline constexpr std::string_view ACHIEVEMENT_HANGAR_WORKER_DEAD = "achiev_hangarWorkerDead";
inline constexpr std::string_view ACHIEVEMENT_MUSEUM_WOMAN_DEAD = "achiev_MuseumWomanDead";
inline constexpr std::string_view ACHIEVEMENT_PYROMAN_CABIN = "achiev_PyromanCabin";
inline constexpr std::string_view ACHIEVEMENT_PYROMAN_STATION = "achiev_PyromanStation";
inline constexpr std::string_view ACHIEVEMENT_PYROMAN_BODY_BURNT = "achiev_PyromanBodyBurnt";
inline constexpr std::string_view ACHIEVEMENT_ANIMAL_MONSTER = "achiev_AnimalMonster";
inline constexpr std::string_view ACHIEVEMENT_CAR_COMPACTOR_FANATIC = "achiev_CarCompactorFanatic";
inline constexpr std::string_view ACHIEVEMENT_HOTEL_PLUMBER = "achiev_HotelPlumber";
inline constexpr std::string_view ACHIEVEMENT_OVERDOSE = "achiev_Overdose";
inline constexpr std::string_view ACHIEVEMENT_GUINEA_PIG_BOTTLE_1 = "achiev_GuineaPigBottle1";
inline constexpr std::string_view ACHIEVEMENT_GUINEA_PIG_BOTTLE_2 = "achiev_GuineaPigBottle2";
inline constexpr std::string_view ACHIEVEMENT_GUINEA_PIG_BOTTLE_3 = "achiev_GuineaPigBottle3";
inline constexpr std::string_view ACHIEVEMENT_GUINEA_PIG_BOTTLE_4 = "achiev_GuineaPigBottle4";

}  // namespace game
