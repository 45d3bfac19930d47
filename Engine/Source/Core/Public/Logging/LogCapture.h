#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Logging/LogCategory.h"
#include "Logging/LogSink.h"
#include "Templates/UnrealTemplate.h"
#include "UObject/NameTypes.h"

// Records every log line emitted while it lives, for tests:
//
//	FLogCapture Capture;
//	RunSomething();
//	EXPECT_TRUE(Capture.Contains(TEXT("LogInit: Project Tessaryn")));
//	EXPECT_EQ(Capture.MessagesOf(LogInit), TArray<FString>({TEXT("Project Tessaryn")}));
//
// Captures nest; each sees every line emitted during its own lifetime.
class FLogCapture
{
public:
	CORE_API FLogCapture();
	CORE_API ~FLogCapture();

	UE_NONCOPYABLE(FLogCapture)

	// Whole lines, e.g. "[0]LogInit: Project Tessaryn", in emission order.
	const TArray<FString>& GetLines() const
	{
		return Lines;
	}

	int32 Num() const
	{
		return Lines.Num();
	}

	void Clear()
	{
		Lines.Reset();
	}

	// Whether any line contains Substring, matching case.
	CORE_API bool Contains(const TCHAR* Substring) const;

	// How many lines contain Substring, matching case.
	CORE_API int32 Count(const TCHAR* Substring) const;

	// Whole lines of one category (category names match ignoring case).
	CORE_API TArray<FString> LinesOf(FName CategoryName) const;
	CORE_API TArray<FString> LinesOf(const FLogCategoryBase& Category) const;

	// Only the messages (the text after "Category: ") of one category's lines.
	CORE_API TArray<FString> MessagesOf(FName CategoryName) const;
	CORE_API TArray<FString> MessagesOf(const FLogCategoryBase& Category) const;

	// All lines joined with newlines; handy in assertion messages.
	CORE_API FString GetText() const;

private:
	TArray<FString> Lines;
	FLogListenerHandle Handle;
};
