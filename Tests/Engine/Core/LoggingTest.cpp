/*
 * Checks the path of a log line from the macro through level filtering to captures, listeners and
 * standard output, and then the ensure, check and verify macros built around it. The frame
 * counter, category levels, listeners, output switch and exit flag are process-wide state, so the
 * tests that change them in the main process put them back. Fatal cases run as death tests in a
 * child process, because the expected result is an exit with status 1.
 */
#include "CoreGlobals.h"
#include "HAL/PlatformMisc.h"
#include "Logging/LogCapture.h"
#include "Logging/LogMacros.h"
#include "Logging/LogSink.h"
#include "Misc/AssertionMacros.h"

#include "CoreTestPrinters.h"

#include <gtest/gtest.h>

// The second argument is the default runtime level, the third the compile-time ceiling.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTest, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestQuiet, Warning, All);
// Starts at Log but is compiled only up to Display, so its Log lines stay silent whatever the
// runtime level.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestCapped, Log, Display);

namespace
{
	// Sets the frame counter for one test and puts it back afterwards.
	class FScopedFrameCounter
	{
	public:
		// The old value is saved in the initialiser list, before the body overwrites the counter.
		explicit FScopedFrameCounter(uint64 Frame)
			: Saved(GFrameCounter)
		{
			GFrameCounter = Frame;
		}

		~FScopedFrameCounter()
		{
			GFrameCounter = Saved;
		}

	private:
		uint64 Saved;
	};

	// One line per level, each message naming its level, so a capture shows which levels got through.
	void LogEveryLevel(const FLogCategoryBase& Category)
	{
		// Runs from most to least severe, and the expected lists in the verbosity test rely on
		// that order. Fatal is left out because it would end the process.
		UE_LOG(Category, Error, TEXT("Error"));
		UE_LOG(Category, Warning, TEXT("Warning"));
		UE_LOG(Category, Display, TEXT("Display"));
		UE_LOG(Category, Log, TEXT("Log"));
		UE_LOG(Category, Verbose, TEXT("Verbose"));
		UE_LOG(Category, VeryVerbose, TEXT("VeryVerbose"));
	}

	// Returns the new count, so a caller can tell both whether and how often a macro evaluated its
	// argument.
	int32 CountedArgument(int32& Counter)
	{
		return ++Counter;
	}

	// Keeps the ensure at a single call site, so repeated calls test the once-per-site report.
	bool EnsureFalseOnce()
	{
		// The report quotes this expression as written, so changing its text or spacing breaks the
		// expected string in the ensure test.
		return ensure(1 + 1 == 3);
	}
}

TEST(Logging, LinesCarryFrameAndCategory)
{
	const FScopedFrameCounter Frame(42);
	FLogCapture Capture;
	UE_LOG(LogCoreTest, Log, TEXT("Hello %s %d"), "World", 7);
	UE_LOG(LogCoreTest, Warning, TEXT("Careful"));
	// Changes the counter within the guard's scope; the destructor still restores the value from
	// before the test, not 42.
	GFrameCounter = 43;
	UE_LOG(LogInit, Display, TEXT("Project %s"), *FString(TEXT("Tessaryn")));

	// The level does not appear in a line: the Warning has the same form as the Log line before
	// it.
	const TArray<FString> Expected = {TEXT("[42]LogCoreTest: Hello World 7"), TEXT("[42]LogCoreTest: Careful"), TEXT("[43]LogInit: Project Tessaryn")};
	EXPECT_EQ(Capture.GetLines(), Expected);
	EXPECT_TRUE(Capture.Contains(TEXT("LogInit: Project Tessaryn")));
	EXPECT_FALSE(Capture.Contains(TEXT("loginit: project tessaryn")));
	EXPECT_EQ(Capture.LinesOf(LogInit), TArray<FString>({TEXT("[43]LogInit: Project Tessaryn")}));
	// A category given by name matches regardless of case, unlike the text search above, and the
	// messages come without the frame and category prefix.
	EXPECT_EQ(Capture.MessagesOf(TEXT("logcoretest")), TArray<FString>({TEXT("Hello World 7"), TEXT("Careful")}));
}

TEST(Logging, NumbersPrintWithSixSignificantDigitsAndNoRoundingNoise)
{
	struct FCase
	{
		double Value;
		const char* Expected;
	};
	// With six significant digits 1234.5678 becomes 1234.57 and 123456789 needs an exponent.
	// 0.00001 still prints as 1e-05 while -4e-7 becomes 0, so the cut to zero lies between those
	// two magnitudes.
	const FCase Cases[] = {
		{0.25, "0.25"},
		{2030.0, "2030"},
		{-300.0, "-300"},
		{1234.5678, "1234.57"},
		{123456789.0, "1.23457e+08"},
		{0.00001, "1e-05"},
		// What a turn by 90 degrees leaves of an axis, and -0, print as 0.
		{600.0 * 6.123233995736766e-17, "0"},
		{-4e-7, "0"},
		{-0.0, "0"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FMsg::FormatNumber(Case.Value), FString(Case.Expected)) << Case.Value;
	}
}

TEST(Logging, CapturesSeeOnlyTheirOwnLifetimeAndNest)
{
	UE_LOG(LogCoreTest, Log, TEXT("before"));
	FLogCapture Outer;
	{
		FLogCapture Inner;
		UE_LOG(LogCoreTest, Log, TEXT("inside"));
		EXPECT_EQ(Inner.MessagesOf(LogCoreTest), TArray<FString>({TEXT("inside")}));
	}
	UE_LOG(LogCoreTest, Log, TEXT("after"));
	// The outer capture also sees what was logged while the inner one was alive, but not the line
	// from before its own construction.
	EXPECT_EQ(Outer.MessagesOf(LogCoreTest), TArray<FString>({TEXT("inside"), TEXT("after")}));
}

TEST(Logging, ListenersReceiveLinesUntilRemoved)
{
	TArray<FString> Received;
	// The lambda holds Received by reference, so the listener has to be removed before the array
	// goes out of scope.
	const FLogListenerHandle Handle = FLogSink::Get().AddListener([&Received](const FString& Line) { Received.Add(Line); });
	UE_LOG(LogCoreTest, Log, TEXT("first"));
	FLogSink::Get().RemoveListener(Handle);
	UE_LOG(LogCoreTest, Log, TEXT("second"));
	ASSERT_EQ(Received.Num(), 1);
	// No frame number is fixed in this test, so only the part from the closing bracket onwards is
	// compared.
	EXPECT_TRUE(Received[0].EndsWith(TEXT("]LogCoreTest: first"), ESearchCase::CaseSensitive));
}

TEST(Logging, StandardOutputOnlyWhenSwitchedOn)
{
	const FScopedFrameCounter Frame(5);
	// A precondition: with printing already on, the "silent" line would reach the output as well.
	ASSERT_FALSE(FLogSink::Get().IsPrintingToStdout());
	::testing::internal::CaptureStdout();
	UE_LOG(LogCoreTest, Log, TEXT("silent"));
	FLogSink::Get().SetPrintToStdout(true);
	UE_LOG(LogCoreTest, Log, TEXT("printed"));
	FLogSink::Get().SetPrintToStdout(false);
	const std::string Output = ::testing::internal::GetCapturedStdout();
	EXPECT_EQ(Output, "[5]LogCoreTest: printed\n");
}

TEST(Logging, VerbosityFiltersLevels)
{
	struct FCase
	{
		FLogCategoryBase* Category;
		ELogVerbosity::Type Verbosity;
		TArray<FString> Expected;
	};
	// Shared by the first case and the later ones' pattern: a level lets through itself and
	// everything more severe.
	const TArray<FString> UpToLog = {TEXT("Error"), TEXT("Warning"), TEXT("Display"), TEXT("Log")};
	FCase Cases[] = {
		{&LogCoreTest, ELogVerbosity::Log, UpToLog},
		{&LogCoreTest, ELogVerbosity::Verbose, {TEXT("Error"), TEXT("Warning"), TEXT("Display"), TEXT("Log"), TEXT("Verbose")}},
		{&LogCoreTest, ELogVerbosity::All, {TEXT("Error"), TEXT("Warning"), TEXT("Display"), TEXT("Log"), TEXT("Verbose"), TEXT("VeryVerbose")}},
		{&LogCoreTest, ELogVerbosity::Error, {TEXT("Error")}},
		{&LogCoreTest, ELogVerbosity::NoLogging, {}},
		{&LogCoreTestQuiet, LogCoreTestQuiet.GetDefaultVerbosity(), {TEXT("Error"), TEXT("Warning")}},
		// The compile-time ceiling wins over any runtime setting.
		{&LogCoreTestCapped, ELogVerbosity::All, {TEXT("Error"), TEXT("Warning"), TEXT("Display")}},
	};
	for (FCase& Case : Cases)
	{
		Case.Category->SetVerbosity(Case.Verbosity);
		// A new capture for each case keeps the messages of earlier cases out of the comparison.
		FLogCapture Capture;
		LogEveryLevel(*Case.Category);
		// The level outlives the loop, so without this reset a case such as NoLogging would
		// silence the category for later tests.
		Case.Category->ResetToDefaultVerbosity();
		EXPECT_EQ(Capture.MessagesOf(*Case.Category), Case.Expected)
			<< Case.Category->GetCategoryNameString() << " at " << ToString(Case.Verbosity);
	}
	EXPECT_EQ(LogCoreTest.GetVerbosity(), ELogVerbosity::Log);
}

TEST(Logging, SuppressedLinesDoNotEvaluateTheirArguments)
{
	int32 Evaluations = 0;
	// The category runs at Log, so this Verbose line is dropped and the macro must not call the
	// function at all.
	UE_LOG(LogCoreTest, Verbose, TEXT("%d"), CountedArgument(Evaluations));
	EXPECT_EQ(Evaluations, 0);
	UE_LOG(LogCoreTest, Log, TEXT("%d"), CountedArgument(Evaluations));
	EXPECT_EQ(Evaluations, 1);
}

TEST(Logging, EnsureReportsOncePerCallSiteAndContinues)
{
	FLogCapture Capture;
	int32 Failures = 0;
	for (int32 Attempt = 0; Attempt < 3; ++Attempt)
	{
		if (!EnsureFalseOnce())
		{
			++Failures;
		}
	}
	// ensure hands back its condition on each call, so all three attempts count as failures
	// although only the first is reported.
	EXPECT_EQ(Failures, 3);
	// The expected text stops before the line number, so moving the ensure within the file does
	// not break the test.
	EXPECT_EQ(Capture.Count(TEXT("LogCore: Ensure condition failed: 1 + 1 == 3 [LoggingTest.cpp:")), 1);

	const int32 Answer = 42;
	EXPECT_TRUE(ensure(Answer == 42));
	EXPECT_FALSE(ensureMsgf(Answer == 41, TEXT("answer was %d"), Answer));
	EXPECT_TRUE(Capture.Contains(TEXT("Ensure condition failed: Answer == 41 [LoggingTest.cpp:")));
	EXPECT_TRUE(Capture.Contains(TEXT("] answer was 42")));
}

TEST(Logging, VerifyEvaluatesItsExpressionOnce)
{
	int32 Evaluations = 0;
	verify(CountedArgument(Evaluations) == 1);
	check(CountedArgument(Evaluations) == 2);
	// One evaluation by verify and one by check. The total of 2 also requires that check is active
	// in the build running this test.
	EXPECT_EQ(Evaluations, 2);
}

TEST(Logging, ExitRequestIsOnlyAFlag)
{
	// The flag is global, so the test clears it first rather than rely on what ran earlier.
	ResetEngineExitRequest();
	EXPECT_FALSE(IsEngineExitRequested());
	FPlatformMisc::RequestExit(false, TEXT("LoggingTest"));
	EXPECT_TRUE(IsEngineExitRequested());
	ResetEngineExitRequest();
	EXPECT_FALSE(IsEngineExitRequested());
}

TEST(LoggingDeathTest, FatalLogExitsWithStatusOneAfterReachingListeners)
{
	// The anchors demand that the child's error output consists of this one line and nothing else.
	EXPECT_EXIT(UE_LOG(LogCoreTest, Fatal, TEXT("Failed to find %s"), "Widget"), ::testing::ExitedWithCode(1), "^Fatal error: Failed to find Widget\n$");

	auto LogFatalWithListener = []()
	{
		// Writes to the same stream as the fatal message, so the pattern below can prove that the
		// listener is called first. The listener is added in the child process only and needs no
		// removal.
		FLogSink::Get().AddListener([](const FString& Line) { std::fprintf(stderr, "listener saw: %s\n", *Line); });
		UE_LOG(LogCoreTest, Fatal, TEXT("Failed to find %d things"), 3);
	};
	EXPECT_EXIT(LogFatalWithListener(), ::testing::ExitedWithCode(1),
		"listener saw: \\[[0-9]+\\]LogCoreTest: Failed to find 3 things\nFatal error: Failed to find 3 things\n");
}

TEST(LoggingDeathTest, FailedChecksAreFatal)
{
	const int32 Value = 3;
	// The failed expression is quoted as source text, followed by file and line; the line number
	// is matched by pattern so that edits above do not matter.
	EXPECT_EXIT(check(Value == 2), ::testing::ExitedWithCode(1), "Fatal error: Assertion failed: Value == 2 \\[LoggingTest.cpp:[0-9]+\\]");
	EXPECT_EXIT(checkf(Value < 0, TEXT("value %d is not negative"), Value), ::testing::ExitedWithCode(1),
		"Assertion failed: Value < 0 \\[LoggingTest.cpp:[0-9]+\\] value 3 is not negative");
	EXPECT_EXIT(checkNoEntry(), ::testing::ExitedWithCode(1), "Assertion failed: Enclosing block should never be called");
	EXPECT_EXIT(verify(Value == 4), ::testing::ExitedWithCode(1), "Assertion failed: Value == 4");
	EXPECT_EXIT(LowLevelFatalError(TEXT("Failed to find %s"), "Config"), ::testing::ExitedWithCode(1), "Fatal error: Failed to find Config");
}
