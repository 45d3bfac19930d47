/*
 * Plays the game in a text terminal through curses. Run repeats one frame: read the waiting keys,
 * tick the engine, release keys whose hold time is over, draw, then sleep until the next frame is
 * due. A key goes either to the command line, whose text the script runner executes, or to the
 * widget focus and the engine. Drawing fills a grid in memory, later parts over earlier ones, and
 * sends it to the terminal when it differs from the last one drawn. Start takes over the terminal
 * and Stop gives it back.
 */
#include "TerminalView.h"

#include "WorldText.h"

#include "Blueprint/UserWidget.h"
#include "Components/TextBlock.h"
#include "ConsoleCommands.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "EngineLoop.h"
#include "GameStatusText.h"
#include "HAL/PlatformProcess.h"
#include "GameFramework/PlayerController.h"
#include "HAL/PlatformTime.h"
#include "LevelMapText.h"
#include "Misc/CoreDelegates.h"
#include "ScriptRunner.h"
#include "ViewportText.h"
#include "WorldText.h"

#include <csignal>
#include <curses.h>

namespace
{
	constexpr int32 MaxLogLines = 200;
	constexpr double MessageSeconds = 4.0;
	constexpr int CtrlC = 3;
	constexpr int Escape = 27;

	// Set by a signal (an interrupt from outside, a hang-up); the loop quits at its next frame.
	volatile std::sig_atomic_t GQuitSignal = 0;

	void OnQuitSignal(int)
	{
		// A signal may interrupt anything, so this sets a flag and leaves the quitting to Run.
		GQuitSignal = 1;
	}

	/** A crash must not leave the terminal without echo: give it back, then die as the signal would. */
	void OnCrashSignal(int Signal)
	{
		endwin();
		std::signal(Signal, SIG_DFL);
		std::raise(Signal);
	}
} // namespace

FTerminalView::FTerminalView(FEngineLoop& InLoop, FScriptRunner& InRunner)
	: Loop(InLoop), Runner(InRunner), Keys([this](FName KeyName, bool bPressed)
										   {
		// The one place where the terminal's keys become the engine's key events.
		Loop.InputKey(EKeys::FindKey(KeyName), bPressed ? IE_Pressed : IE_Released); })
{
	// Made before the engine starts, so the log of start-up is there to read too.
	LogListener = FLogSink::Get().AddListener([this](const FString& Line)
											  {
		LogLines.Add(Line);
		if (LogLines.Num() > MaxLogLines)
		{
			LogLines.RemoveAt(0);
		} });
}

FTerminalView::~FTerminalView()
{
	// Stop sends the last key releases to the loop, so the loop has to outlive a started view.
	Stop();
	FLogSink::Get().RemoveListener(LogListener);
}

void FTerminalView::Start()
{
	// Lines printed to stdout would land in the middle of the curses screen.
	FLogSink::Get().SetPrintToStdout(false);
	FCoreDelegates::OnShutdownAfterError = []
	{ endwin(); };
	std::signal(SIGINT, OnQuitSignal);
	std::signal(SIGTERM, OnQuitSignal);
	std::signal(SIGHUP, OnQuitSignal);
	std::signal(SIGSEGV, OnCrashSignal);
	std::signal(SIGABRT, OnCrashSignal);
	std::signal(SIGBUS, OnCrashSignal);
	std::signal(SIGFPE, OnCrashSignal);

	initscr();
	// Raw, so Ctrl-C arrives as a key and quits the game the way the console's quit does.
	raw();
	noecho();
	// With nonl, Enter arrives as a carriage return, so the key handlers accept '\r' as well as
	// '\n'.
	nonl();
	keypad(stdscr, TRUE);
	// getch returns ERR when no key waits, so reading input does not hold up the frame.
	nodelay(stdscr, TRUE);
	// Milliseconds to wait after an Escape byte, which may also begin an arrow key's sequence.
	set_escdelay(25);
	curs_set(0);
	bStarted = true;
}

// Does nothing unless started, so Run and the destructor may both call it.
void FTerminalView::Stop()
{
	if (!bStarted)
	{
		return;
	}
	bStarted = false;
	// Keys still held are released now, as no later Update will do it.
	Keys.ReleaseAll();
	endwin();
	FCoreDelegates::OnShutdownAfterError = nullptr;
	for (int Signal : {SIGINT, SIGTERM, SIGHUP, SIGSEGV, SIGABRT, SIGBUS, SIGFPE})
	{
		std::signal(Signal, SIG_DFL);
	}
}

int32 FTerminalView::Run()
{
	Start();
	double NextFrame = FPlatformTime::Seconds();
	while (!Loop.ShouldExit())
	{
		Now = FPlatformTime::Seconds();
		if (GQuitSignal)
		{
			RequestQuit();
			break;
		}
		HandleInput(Now);
		if (Loop.ShouldExit())
		{
			break;
		}
		Loop.Tick();
		// After the tick, so a key pressed this frame has been down for one tick even if its hold
		// time ran out meanwhile.
		Keys.Update(FPlatformTime::Seconds());
		Draw();
		// Counted from the last deadline, not from the time of waking, so small oversleeps do not
		// add up.
		NextFrame += FEngineLoop::FixedDeltaSeconds;
		const double Wait = NextFrame - FPlatformTime::Seconds();
		if (Wait > 0.0)
		{
			FPlatformProcess::Sleep((float)Wait);
		}
		else
		{
			// Behind (a long command, a slow terminal): go on from now rather than rush to catch up.
			NextFrame = FPlatformTime::Seconds();
		}
	}
	Stop();
	return 0;
}

void FTerminalView::RequestQuit()
{
	FString Ignored;
	FConsoleCommands::Exec(Loop.GetWorld(), TEXT("quit"), Ignored);
}

void FTerminalView::HandleInput(double InNow)
{
	for (int Key = getch(); Key != ERR && !Loop.ShouldExit(); Key = getch())
	{
		if (Key == CtrlC)
		{
			RequestQuit();
			return;
		}
		if (Key == KEY_RESIZE)
		{
			// Forgets the last grid, so the next Draw repaints everything.
			Drawn.Reset();
			continue;
		}
		if (bCommandLine)
		{
			HandleCommandLineKey(Key);
		}
		else
		{
			HandleGameKey(Key, InNow);
		}
	}
}

void FTerminalView::HandleCommandLineKey(int Key)
{
	if (Key == Escape)
	{
		// Dropped without running; the text is cleared when ':' opens the line again.
		bCommandLine = false;
		return;
	}
	if (Key == '\r' || Key == '\n' || Key == KEY_ENTER)
	{
		bCommandLine = false;
		FString Error;
		// A mistake is shown here and the game goes on, as it does for a player typing commands.
		Message = Runner.Execute(CommandText, Error) ? FString() : TEXT("error: ") + Error;
		MessageUntil = Now + MessageSeconds;
		return;
	}
	if (Key == KEY_BACKSPACE || Key == 127 || Key == 8)
	{
		CommandText = CommandText.LeftChop(1);
		return;
	}
	if (Key >= 32 && Key < 127)
	{
		CommandText.AppendChar((TCHAR)Key);
	}
}

void FTerminalView::HandleGameKey(int Key, double InNow)
{
	Focus.Update(Loop.GetGameInstance() ? Loop.GetGameInstance()->GetGameViewportClient() : nullptr);
	static const TCHAR* const Digits[] = {TEXT("Zero"), TEXT("One"), TEXT("Two"), TEXT("Three"), TEXT("Four"), TEXT("Five"), TEXT("Six"), TEXT("Seven"), TEXT("Eight"), TEXT("Nine")};
	switch (Key)
	{
		case ':':
			bCommandLine = true;
			CommandText.Empty();
			return;
		// Arrows, Tab and Enter work twice: on the focused control and as a key event for the
		// engine.
		case KEY_UP:
			Focus.Previous();
			SendKey(TEXT("Up"), InNow);
			return;
		case KEY_DOWN:
			Focus.Next();
			SendKey(TEXT("Down"), InNow);
			return;
		case '\t':
			Focus.Next();
			SendKey(TEXT("Tab"), InNow);
			return;
		case KEY_BTAB:
			Focus.Previous();
			// Shift goes first so that it is already down when Tab arrives.
			SendKey(TEXT("LeftShift"), InNow);
			SendKey(TEXT("Tab"), InNow);
			return;
		case KEY_LEFT:
			Focus.Adjust(-1);
			SendKey(TEXT("Left"), InNow);
			return;
		case KEY_RIGHT:
			Focus.Adjust(1);
			SendKey(TEXT("Right"), InNow);
			return;
		case '\r':
		case '\n':
		case KEY_ENTER:
			Focus.Activate();
			SendKey(TEXT("Enter"), InNow);
			return;
		case Escape:
			SendKey(TEXT("Escape"), InNow);
			return;
		case ' ':
			SendKey(TEXT("SpaceBar"), InNow);
			return;
		case KEY_BACKSPACE:
		case 127:
		case 8:
			SendKey(TEXT("BackSpace"), InNow);
			return;
		default:
			break;
	}
	if (Key >= 'a' && Key <= 'z')
	{
		SendKey(*FString::Chr((TCHAR)(Key - 'a' + 'A')), InNow);
	}
	else if (Key >= 'A' && Key <= 'Z')
	{
		// A terminal sends a capital without the Shift, so that press is added: 'W' sends
		// LeftShift, then W.
		SendKey(TEXT("LeftShift"), InNow);
		SendKey(*FString::Chr((TCHAR)Key), InNow);
	}
	else if (Key >= '0' && Key <= '9')
	{
		SendKey(Digits[Key - '0'], InNow);
	}
}

void FTerminalView::SendKey(const TCHAR* KeyName, double InNow)
{
	Keys.Press(FName(KeyName), InNow);
}

// Shows the first that applies: the command being typed, a message still within its time, or the
// state of the game.
FString FTerminalView::StatusText() const
{
	if (bCommandLine)
	{
		return TEXT(":") + CommandText + TEXT("_");
	}
	if (!Message.IsEmpty() && Now < MessageUntil)
	{
		return Message;
	}
	UWorld* World = Loop.GetWorld();
	const FString Where = FWorldText::DescribeWhere(World);
	const FString Top = Focus.GetTopWidget() ? Focus.GetTopWidget()->GetName() : FString(TEXT("no screen"));
	const FString Game = FGameStatusText::Describe(Loop.GetGameInstance());
	const FString Quest = FLevelMapText::Quest(PlayerPawn());
	// Game and quest bring their own separators, so an empty one leaves no stray bar.
	return FString::Printf(TEXT("%s%s | %s%s%s | arrows/Tab focus, Enter click, Left/Right slide, : command, Ctrl-C quit"), *Where,
						   World && World->IsPaused() ? TEXT(" (paused)") : TEXT(""), *(Game.IsEmpty() ? FString() : Game + TEXT(" | ")), *Top,
						   *(Quest.IsEmpty() ? FString() : TEXT(" | quest: ") + Quest));
}

void FTerminalView::Draw()
{
	int Rows = 0;
	int Columns = 0;
	getmaxyx(stdscr, Rows, Columns);
	FGrid Grid;
	BuildGrid(Grid, Columns, Rows);
	// An unchanged grid costs no terminal output.
	if (Grid == Drawn)
	{
		return;
	}
	erase();
	for (int32 Row = 0; Row < Grid.Num(); ++Row)
	{
		for (int32 Column = 0; Column < Grid[Row].Num(); ++Column)
		{
			const FCell& Cell = Grid[Row][Column];
			mvaddch(Row, Column, (chtype)(unsigned char)Cell.Char | (Cell.bMarked ? A_REVERSE : A_NORMAL));
		}
	}
	refresh();
	Drawn = MoveTemp(Grid);
}

void FTerminalView::BuildGrid(FGrid& Grid, int32 Columns, int32 Rows)
{
	Grid.SetNum(FMath::Max(Rows, 1));
	for (TArray<FCell>& Row : Grid)
	{
		Row.SetNum(FMath::Max(Columns, 1));
	}
	if (Columns < MinColumns || Rows < MinRows)
	{
		Put(Grid, 0, 0, FString::Printf(TEXT("Terminal too small: %dx%d, needs %dx%d"), Columns, Rows, MinColumns, MinRows));
		return;
	}
	Focus.Update(Loop.GetGameInstance() ? Loop.GetGameInstance()->GetGameViewportClient() : nullptr);
	// With 24 rows, LogRows is 6 and ScreenRows 16: the level and panels take rows 0 to 15, the
	// rule row 16, the log 17 to 22 and the status row 23.
	const int32 LogRows = FMath::Min(6, Rows / 4);
	const int32 ScreenRows = Rows - LogRows - 2;
	DrawLevel(Grid, Columns, ScreenRows);
	DrawPanels(Grid, Columns, ScreenRows);
	Put(Grid, ScreenRows, 0, FString::ChrN(Columns, '-'));
	for (int32 Index = 0; Index < LogRows; ++Index)
	{
		// Negative while the log is shorter than its area: with 4 lines and 6 rows it starts at
		// -2, so the top two rows stay blank and the newest line is at the bottom.
		const int32 Line = LogLines.Num() - LogRows + Index;
		if (Line >= 0)
		{
			Put(Grid, ScreenRows + 1 + Index, 0, LogLines[Line]);
		}
	}
	Put(Grid, Rows - 1, 0, StatusText(), true);
}

APawn* FTerminalView::PlayerPawn() const
{
	UWorld* World = Loop.GetWorld();
	APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	return PlayerController ? PlayerController->GetPawn() : nullptr;
}

void FTerminalView::DrawLevel(FGrid& Grid, int32 Columns, int32 ScreenRows)
{
	UWorld* World = Loop.GetWorld();
	// Drawn the way the player looks, so that walking forward goes up the screen.
	APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	const double ViewYaw = PlayerController ? PlayerController->GetControlRotation().Yaw : 0.0;
	const TArray<FString> Map = FLevelMapText::Draw(World, PlayerPawn(), Columns, ScreenRows, ViewYaw);
	for (int32 Row = 0; Row < Map.Num(); ++Row)
	{
		Put(Grid, Row, 0, Map[Row]);
	}
	const FString Name = World ? FWorldText::ShownLevels(World) : FString();
	// Right-aligned: 12 characters on 80 columns start at column 68. A name wider than the screen
	// starts at 0 and Put cuts it.
	Put(Grid, 0, FMath::Max(0, Columns - Name.Len()), Name);
}

void FTerminalView::DrawPanels(FGrid& Grid, int32 Columns, int32 ScreenRows)
{
	UGameInstance* GameInstance = Loop.GetGameInstance();
	const TArray<FViewportText::FPanel> Panels = FViewportText::Describe(GameInstance ? GameInstance->GetGameViewportClient() : nullptr);
	// Bottom layer first, each higher one a little lower and to the right, so the top one lies over the
	// others; a dialog shown inside a widget is a box of its own over that widget's box.
	int32 Depth = 0;
	for (int32 Index = Panels.Num() - 1; Index >= 0; --Index)
	{
		const FViewportText::FPanel& Panel = Panels[Index];
		const FString ActiveGroup = Panel.ActiveGroup();
		// The empty group comes first, so the widget's own box is drawn, even without items,
		// before the boxes of its groups.
		TArray<FString> Groups = {FString()};
		for (const FViewportText::FItem& Item : Panel.Items)
		{
			Groups.AddUnique(Item.Group);
		}
		for (const FString& Group : Groups)
		{
			const FString Title = Group.IsEmpty() ? FString::Printf(TEXT(" %s (layer %d) "), *Panel.Widget->GetName(), Panel.ZOrder) : FString::Printf(TEXT(" %s "), *Group);
			TArray<const FViewportText::FItem*> Items;
			for (const FViewportText::FItem& Item : Panel.Items)
			{
				if (Item.Group == Group)
				{
					Items.Add(&Item);
				}
			}
			// Depth grows with each box, not each panel. Only the active group of the topmost
			// panel can show the focus.
			DrawBox(Grid, Columns, ScreenRows, Depth++, Title, Items, Index == 0 && Group == ActiveGroup);
		}
	}
}

// Centred, then moved one row down and three columns right per depth, but kept on the screen. On
// 80 columns and 16 rows, a box 30 wide and 5 high at depth 2 has its top at 5 + 2 = 7 and its
// left at 25 + 6 = 31.
void FTerminalView::DrawBox(FGrid& Grid, int32 Columns, int32 ScreenRows, int32 Depth, const FString& Title, const TArray<const FViewportText::FItem*>& Items, bool bHasFocus)
{
	int32 Width = Title.Len() + 4;
	for (const FViewportText::FItem* Item : Items)
	{
		// Three columns go before the text, for the border, the focus mark and a space, and three
		// after it.
		Width = FMath::Max(Width, Item->Text.Len() + 6);
	}
	Width = FMath::Min(Width, Columns - 2);
	const int32 Height = FMath::Min(Items.Num() + 2, ScreenRows);
	const int32 Top = FMath::Max(0, FMath::Min((ScreenRows - Height) / 2 + Depth, ScreenRows - Height));
	const int32 Left = FMath::Max(0, FMath::Min((Columns - Width) / 2 + Depth * 3, Columns - Width));
	for (int32 Row = Top; Row < Top + Height; ++Row)
	{
		const bool bEdge = Row == Top || Row == Top + Height - 1;
		Put(Grid, Row, Left, bEdge ? TEXT("+") + FString::ChrN(Width - 2, '-') + TEXT("+") : TEXT("|") + FString::ChrN(Width - 2, ' ') + TEXT("|"));
	}
	Put(Grid, Top, Left + 2, Title.Left(Width - 4));
	for (int32 Index = 0; Index < Items.Num() && Index < Height - 2; ++Index)
	{
		const FViewportText::FItem& Item = *Items[Index];
		const bool bFocused = bHasFocus && Item.Widget == Focus.GetFocusedControl();
		Put(Grid, Top + 1 + Index, Left + 1, bFocused ? TEXT(">") : TEXT(" "));
		// Texts read as they are on a screen, without the quotes of the log.
		const FString Text = Item.Widget->IsA<UTextBlock>() ? Item.Text.Mid(1, Item.Text.Len() - 2) : Item.Text;
		Put(Grid, Top + 1 + Index, Left + 3, Text.Left(Width - 5), bFocused);
	}
}

// Writes text clipped to the grid: a row outside it is ignored, and so are characters that fall
// left or right of it.
void FTerminalView::Put(FGrid& Grid, int32 Row, int32 Column, const FString& Text, bool bMarked)
{
	if (!Grid.IsValidIndex(Row))
	{
		return;
	}
	TArray<FCell>& Cells = Grid[Row];
	for (int32 Index = 0; Index < Text.Len() && Column + Index < Cells.Num(); ++Index)
	{
		if (Column + Index >= 0)
		{
			// Log lines may hold tabs and other control characters, which would move the cursor.
			const TCHAR Char = Text[Index];
			Cells[Column + Index] = FCell{(Char >= 32 && Char < 127) ? Char : TCHAR('?'), bMarked};
		}
	}
}
