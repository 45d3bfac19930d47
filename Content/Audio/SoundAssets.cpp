/*
 * Puts the game's sound mix and sound classes into the content library under their asset paths, by
 * way of a static registration object that is given the defining function.
 */
#include "Sound/SoundClass.h"
#include "Sound/SoundMix.h"
#include "UObject/ContentClass.h"

// The master mix and the four sound classes: the master class with the other three as its children.
static void DefineSoundAssets(FContentLibrary& Content)
{
	Content.Asset<USoundMix>(TEXT("/Game/Audio/MasterSoundMix.MasterSoundMix"));
	Content.Asset<USoundClass>(TEXT("/Game/Audio/SC_UI_Effects.SC_UI_Effects"));
	Content.Asset<USoundClass>(TEXT("/Game/Audio/SC_Music.SC_Music"));
	Content.Asset<USoundClass>(TEXT("/Game/Audio/SC_Game_Effects.SC_Game_Effects"));
	// The callback finds the children by path, so they must exist when it runs, and a path changed
	// above must be changed here too.
	Content.Asset<USoundClass>(TEXT("/Game/Audio/SC_Master.SC_Master"), [](USoundClass* Master)
							   {
		Master->AddChildClass(FindObject<USoundClass>(nullptr, TEXT("/Game/Audio/SC_UI_Effects.SC_UI_Effects")));
		Master->AddChildClass(FindObject<USoundClass>(nullptr, TEXT("/Game/Audio/SC_Music.SC_Music")));
		Master->AddChildClass(FindObject<USoundClass>(nullptr, TEXT("/Game/Audio/SC_Game_Effects.SC_Game_Effects"))); });
}

static FContentRegistration GSoundAssets(&DefineSoundAssets);
