#pragma once

// The step of each game phase. A step that stores the next phase of a chain runs that one too.
namespace cathedrion {

struct gameSystem;

// From the first frame to the title.
void StepRecordStartUp(gameSystem& game);
void OpenExternalData(gameSystem& game);
void StepExternalData(gameSystem& game);
void StepStartScreen(gameSystem& game);
void StepVersion(gameSystem& game);
void StepStartCount(gameSystem& game);
void StepTitleSetUp(gameSystem& game);
void StepTitleEntry(gameSystem& game);

// The screens that hang off the title.
void StepStorySettings(gameSystem& game);
void OpenHelp(gameSystem& game);
void StepHelp(gameSystem& game);
void OpenOptions(gameSystem& game);
void StepOptions(gameSystem& game);
void OpenControllerSettings(gameSystem& game);
void StepControllerSettings(gameSystem& game);
void OpenLoad(gameSystem& game);
void StepLoad(gameSystem& game);
void OpenSave(gameSystem& game);
void StepSave(gameSystem& game);
void OpenReview(gameSystem& game);
void StepReview(gameSystem& game);
void OpenSocialPage(gameSystem& game);
void StepSocialPage(gameSystem& game);
void OpenSupportMail(gameSystem& game);
void StepSupportMail(gameSystem& game);
void OpenAgreement(gameSystem& game);
void StepAgreement(gameSystem& game);

// The game proper.
void StepMapChange(gameSystem& game);
void StepMapLoading(gameSystem& game);
void StepField(gameSystem& game);
void StepBattleSetUp(gameSystem& game);  // from the current phase of the set-up into the battle
void StepBattle(gameSystem& game);
void StepGameOver(gameSystem& game);
void StepBattleExit(gameSystem& game);  // from the current phase of the end back to the field
void OpenWarpMenu(gameSystem& game);
void StepWarpMenu(gameSystem& game);
void OpenRoulette(gameSystem& game);
void StepRoulette(gameSystem& game);
void StepEnding(gameSystem& game);
void StepStoryClear(gameSystem& game);

// Puts the stored button assignment of the pad into effect, or the default one if it has gaps.
void ApplyPadButtons(gameSystem& game);

}  // namespace cathedrion
