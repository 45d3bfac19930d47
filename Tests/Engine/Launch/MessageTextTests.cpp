/*
 * Checks that escaping keeps readable UTF-8 and turns control characters and malformed bytes into
 * visible text.
 */
#include "MessageText.h"

#include <gtest/gtest.h>

#include <string>

TEST(MessageText, ControlCharactersAndBytesThatAreNotUtf8AreShownEscaped)
{
	struct FCase
	{
		// A std::string, so that a case can hold a zero byte; that case passes its length of 8, as
		// a plain literal would end at the zero.
		std::string Text;
		const char* Shown;
	};
	const FCase Cases[] = {
		{"plain text, ok", "plain text, ok"},
		{"tab\tnew\nreturn\r", "tab\\tnew\\nreturn\\r"},
		{std::string("nul\0byte", 8), "nul\\x00byte"},
		{"\x1b[2J\x07\x7f", "\\x1b[2J\\x07\\x7f"},
		{"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xae", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xae"},
		{"caf\xe9", "caf\\xe9"},
		{"\xc3", "\\xc3"},
		{"\xc0\xaf", "\\xc0\\xaf"},
		{"\xed\xa0\x80", "\\xed\\xa0\\x80"},
		{"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
		{"\xc2\x85", "\\xc2\\x85"},
		{"\xc2\xa0", "\xc2\xa0"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(EscapeForMessage(FString(Case.Text)).ToStdString(), Case.Shown) << Case.Shown;
	}
}
