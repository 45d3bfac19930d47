#pragma once

#include "CoreMinimal.h"
#include "Logging/LogSink.h"
#include "TerminalKeys.h"
#include "ViewportFocus.h"
#include "ViewportText.h"

class APawn;
class FEngineLoop;
class FScriptRunner;

/**
 * The game at a terminal, in real time: the level from above around the hero, the screen's widgets as
 * panels over it (the top layer on top, the focused control marked), the last log lines and a status
 * line. Keys move the focus and use the controls, and become the engine's key events; ':' runs one
 * script command; Ctrl-C quits.
 */
class LAUNCH_API FTerminalView
{
public:
	FTerminalView(FEngineLoop& InLoop, FScriptRunner& InRunner);
	~FTerminalView();

	/** Runs the game until it quits and gives the terminal back; the exit status. */
	int32 Run();

	/** The smallest terminal the view draws in; a smaller one gets a one-line message. */
	static constexpr int32 MinColumns = 50;
	static constexpr int32 MinRows = 16;

private:
	struct FCell
	{
		TCHAR Char = ' ';
		bool bMarked = false;
		bool operator==(const FCell& Other) const { return Char == Other.Char && bMarked == Other.bMarked; }
	};
	using FGrid = TArray<TArray<FCell>>;

	void Start();
	void Stop();
	void HandleInput(double Now);
	void HandleCommandLineKey(int Key);
	void HandleGameKey(int Key, double Now);
	void SendKey(const TCHAR* KeyName, double Now);
	void Draw();
	void BuildGrid(FGrid& Grid, int32 Columns, int32 Rows);
	/** The level from above around the player's pawn, its name in the top right corner; the panels lie over it. */
	void DrawLevel(FGrid& Grid, int32 Columns, int32 ScreenRows);
	void DrawPanels(FGrid& Grid, int32 Columns, int32 Rows);
	APawn* PlayerPawn() const;
	void DrawBox(FGrid& Grid, int32 Columns, int32 ScreenRows, int32 Depth, const FString& Title, const TArray<const FViewportText::FItem*>& Items, bool bHasFocus);
	FString StatusText() const;
	static void Put(FGrid& Grid, int32 Row, int32 Column, const FString& Text, bool bMarked = false);
	void RequestQuit();

	FEngineLoop& Loop;
	FScriptRunner& Runner;
	FViewportFocus Focus;
	FTerminalKeys Keys;
	FLogListenerHandle LogListener;
	TArray<FString> LogLines;
	FGrid Drawn;
	bool bStarted = false;
	bool bCommandLine = false;
	FString CommandText;
	FString Message;
	double MessageUntil = 0.0;
	double Now = 0.0;
};
