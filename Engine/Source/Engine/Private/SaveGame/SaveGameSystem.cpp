#include "SaveGame/SaveGameFormat.h"

#include "GameFramework/SaveGame.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/Paths.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogSaveGame, Log, All);

namespace
{
	namespace Fs = std::filesystem;
	using namespace SaveGameFormat;

	/** A slot is one file in the SaveGames folder: nothing in its name may lead anywhere else. */
	bool IsValidSlotName(const FString& SlotName, FString& OutWhy)
	{
		if (SlotName.IsEmpty())
		{
			OutWhy = TEXT("empty slot name");
			return false;
		}
		for (int32 Index = 0; Index < SlotName.Len(); ++Index)
		{
			const unsigned char Char = (unsigned char)SlotName[Index];
			if (Char < 0x20 || Char == 0x7f)
			{
				OutWhy = TEXT("control character in slot name");
				return false;
			}
			if (Char == '/' || Char == '\\' || Char == ':')
			{
				OutWhy = TEXT("path separator in slot name");
				return false;
			}
		}
		if (SlotName.Contains(TEXT("..")))
		{
			OutWhy = TEXT("'..' in slot name");
			return false;
		}
		return true;
	}

	Fs::path SaveGamesDir()
	{
		return Fs::path(FPaths::ProjectSavedDir().ToStdString()) / "SaveGames";
	}

	Fs::path SlotPath(const FString& SlotName)
	{
		return SaveGamesDir() / (SlotName.ToStdString() + ".sav");
	}

	/**
	 * The engine's vectors and rotators, stored as their doubles in member order rather than tagged. Only the
	 * engine's own structs of those names qualify, and only when every member is a double: a struct of the
	 * game's that merely shares a name ("Color") is tagged like any other, and binary bytes never land on it.
	 */
	bool IsBinaryStruct(const UScriptStruct* Struct)
	{
		if (!IsWellKnownBinaryStruct(Struct->GetName().ToStdString()) || !Struct->GetPackage() || Struct->GetPackage()->GetName() != TEXT("/Script/CoreUObject"))
		{
			return false;
		}
		const TArray<::FProperty*>& Members = Struct->GetPropertyLink();
		if (Members.Num() == 0)
		{
			return false;
		}
		for (const ::FProperty* Member : Members)
		{
			if (!CastField<FDoubleProperty>(Member))
			{
				return false;
			}
		}
		return true;
	}

	// Writing: reflected SaveGame properties to tags.

	bool ExportValue(const ::FProperty* Property, const void* Value, SaveGameFormat::FProperty& Out);

	/** The tag type a plain number (not an enum) is stored as. */
	EValueType NumericValueType(const FNumericProperty* Numeric)
	{
		return CastField<FFloatProperty>(Numeric)    ? EValueType::Float
			   : CastField<FDoubleProperty>(Numeric) ? EValueType::Double
			   : CastField<FInt8Property>(Numeric)   ? EValueType::Int8
			   : CastField<FInt16Property>(Numeric)  ? EValueType::Int16
			   : CastField<FIntProperty>(Numeric)    ? EValueType::Int
			   : CastField<FInt64Property>(Numeric)  ? EValueType::Int64
			   : CastField<FByteProperty>(Numeric)   ? EValueType::Byte
			   : CastField<FUInt16Property>(Numeric) ? EValueType::UInt16
			   : CastField<FUInt32Property>(Numeric) ? EValueType::UInt32
													 : EValueType::UInt64;
	}

	bool IsSigned(EValueType Type)
	{
		return Type == EValueType::Int8 || Type == EValueType::Int16 || Type == EValueType::Int || Type == EValueType::Int64;
	}

	// As in the engine, a save game keeps only what is flagged SaveGame, inside structures too.
	void ExportStruct(const UStruct* Struct, const void* Value, std::vector<SaveGameFormat::FProperty>& OutFields)
	{
		for (::FProperty* Member : Struct->GetPropertyLink())
		{
			SaveGameFormat::FProperty Field;
			if (Member->HasAnyPropertyFlags(CPF_SaveGame) && ExportValue(Member, Member->ContainerPtrToValuePtr<void>(Value), Field))
			{
				OutFields.push_back(std::move(Field));
			}
		}
	}

	void ExportEnum(const UEnum* Enum, int64 EnumValue, SaveGameFormat::FProperty& Out)
	{
		Out.Type = EValueType::Enum;
		Out.EnumName = Enum->GetName().ToStdString();
		Out.EnumPackage = Enum->GetPackage() ? Enum->GetPackage()->GetName().ToStdString() : std::string();
		// The engine stores enumerators by their qualified name, "EType::Value".
		Out.String = (Enum->GetName() + TEXT("::") + Enum->GetNameStringByValue(EnumValue)).ToStdString();
	}

	bool ExportValue(const ::FProperty* Property, const void* Value, SaveGameFormat::FProperty& Out)
	{
		Out.Name = Property->GetName().ToStdString();
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			Out.Type = EValueType::Bool;
			Out.bBool = Bool->GetPropertyValue(Value);
		}
		else if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
		{
			ExportEnum(EnumProperty->GetEnum(), EnumProperty->GetValue(Value), Out);
			Out.TypeName = "EnumProperty";
			Out.EnumUnderlyingType = GetTypeName(NumericValueType(EnumProperty->GetUnderlyingProperty()));
		}
		else if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
		{
			if (const UEnum* Enum = Numeric->GetIntPropertyEnum())
			{
				ExportEnum(Enum, Numeric->GetSignedIntPropertyValue(Value), Out);
				Out.TypeName = "ByteProperty";
			}
			else
			{
				Out.Type = NumericValueType(Numeric);
				if (Out.Type == EValueType::Float)
				{
					Out.Float = *static_cast<const float*>(Value);
				}
				else if (Out.Type == EValueType::Double)
				{
					Out.Double = *static_cast<const double*>(Value);
				}
				else if (IsSigned(Out.Type))
				{
					Out.Int = Numeric->GetSignedIntPropertyValue(Value);
				}
				else
				{
					Out.UInt = (uint64_t)Numeric->GetSignedIntPropertyValue(Value);
				}
			}
		}
		else if (CastField<FNameProperty>(Property))
		{
			Out.Type = EValueType::Name;
			Out.String = static_cast<const FName*>(Value)->ToString().ToStdString();
		}
		else if (CastField<FStrProperty>(Property))
		{
			Out.Type = EValueType::Str;
			Out.String = static_cast<const FString*>(Value)->ToStdString();
		}
		else if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
		{
			Out.Type = EValueType::Struct;
			Out.StructName = StructProperty->Struct->GetName().ToStdString();
			Out.StructPackage = StructProperty->Struct->GetPackage() ? StructProperty->Struct->GetPackage()->GetName().ToStdString() : std::string();
			if (IsBinaryStruct(StructProperty->Struct))
			{
				Out.bNativeSerialized = true;
				for (::FProperty* Member : StructProperty->Struct->GetPropertyLink())
				{
					const double Component = *Member->ContainerPtrToValuePtr<double>(Value);
					const uint8_t* Bytes = reinterpret_cast<const uint8_t*>(&Component);
					Out.Raw.insert(Out.Raw.end(), Bytes, Bytes + sizeof(double));
				}
			}
			else
			{
				ExportStruct(StructProperty->Struct, Value, Out.StructFields);
			}
		}
		else
		{
			// Object references, containers and events have no place in a settings slot.
			return false;
		}
		return true;
	}

	// Reading: tags back onto the reflected properties of a new object.

	bool ImportValue(const ::FProperty* Property, void* Value, const SaveGameFormat::FProperty& Stored);

	void ImportStruct(const UStruct* Struct, void* Value, const std::vector<SaveGameFormat::FProperty>& Fields)
	{
		for (const SaveGameFormat::FProperty& Field : Fields)
		{
			::FProperty* Member = Struct->FindPropertyByName(FName(FString(Field.Name)));
			if (Member && Member->HasAnyPropertyFlags(CPF_SaveGame) && Field.ArrayIndex == 0)
			{
				ImportValue(Member, Member->ContainerPtrToValuePtr<void>(Value), Field);
			}
		}
	}

	bool ImportEnum(const UEnum* Enum, const SaveGameFormat::FProperty& Stored, int64& OutValue)
	{
		OutValue = Enum->GetValueByNameString(FString(Stored.String));
		return OutValue != INDEX_NONE;
	}

	/** A stored value of another type than the property is skipped: the property keeps its default. */
	bool ImportValue(const ::FProperty* Property, void* Value, const SaveGameFormat::FProperty& Stored)
	{
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			if (Stored.Type != EValueType::Bool)
			{
				return false;
			}
			Bool->SetPropertyValue(Value, Stored.bBool);
			return true;
		}
		if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
		{
			int64 EnumValue = 0;
			if (Stored.Type != EValueType::Enum || !ImportEnum(EnumProperty->GetEnum(), Stored, EnumValue))
			{
				return false;
			}
			EnumProperty->SetValue(Value, EnumValue);
			return true;
		}
		if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
		{
			if (const UEnum* Enum = Numeric->GetIntPropertyEnum())
			{
				int64 EnumValue = 0;
				if (Stored.Type != EValueType::Enum || !ImportEnum(Enum, Stored, EnumValue))
				{
					return false;
				}
				Numeric->SetIntPropertyValue(Value, EnumValue);
				return true;
			}
			const EValueType Expected = NumericValueType(Numeric);
			if (Stored.Type != Expected)
			{
				return false;
			}
			if (Expected == EValueType::Float)
			{
				*static_cast<float*>(Value) = Stored.Float;
			}
			else if (Expected == EValueType::Double)
			{
				*static_cast<double*>(Value) = Stored.Double;
			}
			else
			{
				Numeric->SetIntPropertyValue(Value, IsSigned(Expected) ? Stored.Int : (int64)Stored.UInt);
			}
			return true;
		}
		if (CastField<FNameProperty>(Property))
		{
			if (Stored.Type != EValueType::Name)
			{
				return false;
			}
			*static_cast<FName*>(Value) = FName(FString(Stored.String));
			return true;
		}
		if (CastField<FStrProperty>(Property))
		{
			if (Stored.Type != EValueType::Str)
			{
				return false;
			}
			*static_cast<FString*>(Value) = FString(Stored.String);
			return true;
		}
		if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
		{
			if (Stored.Type != EValueType::Struct || Stored.StructName != StructProperty->Struct->GetName().ToStdString())
			{
				return false;
			}
			if (!Stored.bNativeSerialized)
			{
				ImportStruct(StructProperty->Struct, Value, Stored.StructFields);
				return true;
			}
			const TArray<::FProperty*>& Members = StructProperty->Struct->GetPropertyLink();
			if (!IsBinaryStruct(StructProperty->Struct) || Stored.Raw.size() != Members.Num() * sizeof(double))
			{
				// A struct of ours with no binary form, or engine 4's floats: a value we cannot place keeps the default.
				return false;
			}
			for (int32 Index = 0; Index < Members.Num(); ++Index)
			{
				std::memcpy(Members[Index]->ContainerPtrToValuePtr<double>(Value), Stored.Raw.data() + Index * sizeof(double), sizeof(double));
			}
			return true;
		}
		return false;
	}

	FString ErrorText(int Error)
	{
		return FString(std::strerror(Error));
	}

	bool ReadWholeFile(const Fs::path& Path, std::vector<uint8_t>& OutBytes, FString& OutWhy)
	{
		// Non-blocking, and only a regular file is read: a pipe put in the slot's place cannot hang the game.
		const int File = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
		if (File < 0)
		{
			OutWhy = TEXT("cannot read the file: ") + ErrorText(errno);
			return false;
		}
		struct stat Status;
		if (::fstat(File, &Status) != 0 || !S_ISREG(Status.st_mode))
		{
			::close(File);
			OutWhy = TEXT("not a regular file");
			return false;
		}
		if ((uintmax_t)Status.st_size > MaxFileSize)
		{
			::close(File);
			OutWhy = FString::Printf(TEXT("file of %llu bytes is too large"), (unsigned long long)Status.st_size);
			return false;
		}
		OutBytes.resize((size_t)Status.st_size);
		size_t Done = 0;
		while (Done < OutBytes.size())
		{
			const ssize_t Count = ::read(File, OutBytes.data() + Done, OutBytes.size() - Done);
			if (Count < 0 && errno == EINTR)
			{
				continue;
			}
			if (Count < 0)
			{
				OutWhy = TEXT("cannot read the file: ") + ErrorText(errno);
				::close(File);
				return false;
			}
			if (Count == 0)
			{
				break;
			}
			Done += (size_t)Count;
		}
		::close(File);
		OutBytes.resize(Done);
		return true;
	}

	/** A rename that fails with EEXIST instead of replacing whatever has the name already: a file, a folder or a link. */
	bool RenameWithoutReplacing(const Fs::path& From, const Fs::path& To)
	{
		if (::renameat2(AT_FDCWD, From.c_str(), AT_FDCWD, To.c_str(), RENAME_NOREPLACE) == 0)
		{
			return true;
		}
		if (errno != EINVAL && errno != ENOSYS)
		{
			return false;
		}
		// A file system without that flag: a hard link cannot replace anything either.
		if (::link(From.c_str(), To.c_str()) != 0)
		{
			return false;
		}
		::unlink(From.c_str());
		return true;
	}

	// When a name beside the slot is taken, ".1", ".2" ... up to this are tried before giving up.
	constexpr int32 MaxNameNumber = 999;

	/**
	 * Moves a slot file the game cannot use out of the way, so that saving destroys no player data: to
	 * "<Slot>.sav.unreadable", or ".unreadable.1", ".2" ... when that is taken. A rename, never a copy: it
	 * needs no read permission and no disk space, and never leaves half a file.
	 */
	bool KeepAside(const Fs::path& Path, FString& OutWhy)
	{
		for (int32 Number = 0; Number <= MaxNameNumber; ++Number)
		{
			const std::string Suffix = Number == 0 ? ".unreadable" : ".unreadable." + std::to_string(Number);
			if (RenameWithoutReplacing(Path, Fs::path(Path.string() + Suffix)))
			{
				return true;
			}
			if (errno != EEXIST)
			{
				OutWhy = ErrorText(errno);
				return false;
			}
		}
		OutWhy = FString::Printf(TEXT("every name up to %s.unreadable.%d is taken"), Path.filename().c_str(), MaxNameNumber);
		return false;
	}

	/** What this run knows of one slot file; kept by the file's path, so that each saved folder has its own. */
	struct FSlotRecord
	{
		// The save game class the file held when this run last read or wrote it ("" when unknown).
		FString ClassPath;
		// Why the unusable file could not be kept aside; while set, nothing is saved over it.
		FString WhyNotKeptAside;
		bool bSkipLogged = false;
	};

	FSlotRecord& RecordOf(const Fs::path& Path)
	{
		static TMap<FString, FSlotRecord> Records;
		return Records.FindOrAdd(FString(Path.string()));
	}

	void KeepAsideOrHold(const Fs::path& Path, FSlotRecord& Record)
	{
		Record.ClassPath.Empty();
		FString Why;
		if (KeepAside(Path, Why))
		{
			Record.WhyNotKeptAside.Empty();
		}
		else
		{
			Record.WhyNotKeptAside = Why;
		}
	}

	FString ShortClassName(const FString& ClassPath)
	{
		const size_t Dot = ClassPath.ToStdString().rfind('.');
		return Dot == std::string::npos ? ClassPath : FString(ClassPath.ToStdString().substr(Dot + 1));
	}

	/**
	 * A slot read in this run as a save game of one class is about to take one of another: what it held
	 * was no use to the game, which made a fresh object instead. Kept aside like an unreadable slot. Only
	 * now can it show: loading a slot does not say which class the caller wants.
	 */
	void KeepAsideIfOfAnotherClass(const FString& SlotName, const Fs::path& Path, const UClass* Class, FSlotRecord& Record)
	{
		const FString ClassPath = Class->GetPathName();
		std::error_code Error;
		if (Record.ClassPath.IsEmpty() || Record.ClassPath == ClassPath || !Fs::exists(Fs::symlink_status(Path, Error)))
		{
			return;
		}
		UE_LOG(LogSaveGame, Warning, TEXT("Load %s failed: holds %s, not %s"), *SlotName, *ShortClassName(Record.ClassPath), *Class->GetName());
		KeepAsideOrHold(Path, Record);
	}

	/** Creates the temporary file beside the slot: always a new file, never one that is there, never through a link. */
	int CreateTemporaryFile(const Fs::path& Path, std::string& OutTempPath, FString& OutWhy)
	{
		const std::string Base = Path.string() + ".tmp" + std::to_string(::getpid());
		for (int32 Number = 0; Number <= MaxNameNumber; ++Number)
		{
			OutTempPath = Number == 0 ? Base : Base + "." + std::to_string(Number);
			const int File = ::open(OutTempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
			if (File >= 0)
			{
				return File;
			}
			if (errno != EEXIST)
			{
				OutWhy = FString::Printf(TEXT("cannot create %s: %s"), OutTempPath.c_str(), std::strerror(errno));
				return -1;
			}
		}
		OutWhy = FString::Printf(TEXT("every name up to %s is taken"), OutTempPath.c_str());
		return -1;
	}

	bool WriteAll(int File, const std::vector<uint8_t>& Bytes, FString& OutWhy)
	{
		size_t Written = 0;
		while (Written < Bytes.size())
		{
			const ssize_t Count = ::write(File, Bytes.data() + Written, Bytes.size() - Written);
			if (Count < 0 && errno == EINTR)
			{
				continue;
			}
			if (Count <= 0)
			{
				OutWhy = TEXT("write failed: ") + ErrorText(Count < 0 ? errno : ENOSPC);
				return false;
			}
			Written += (size_t)Count;
		}
		return true;
	}

	/** Writes beside the slot, flushes to disk, then renames over it: a crash never leaves a torn slot. */
	bool WriteAtomically(const Fs::path& Path, const std::vector<uint8_t>& Bytes, FString& OutWhy)
	{
		std::error_code Error;
		Fs::create_directories(Path.parent_path(), Error);
		if (Error)
		{
			OutWhy = FString::Printf(TEXT("cannot create the folder %s: %s"), Path.parent_path().c_str(), Error.message().c_str());
			return false;
		}
		std::string TempPath;
		const int File = CreateTemporaryFile(Path, TempPath, OutWhy);
		if (File < 0)
		{
			return false;
		}
		if (!WriteAll(File, Bytes, OutWhy))
		{
			::close(File);
			::unlink(TempPath.c_str());
			return false;
		}
		// Closed whether or not the flush worked: a failed fsync must not leak the descriptor.
		const bool bFlushed = ::fsync(File) == 0;
		const int FlushError = errno;
		const bool bClosed = ::close(File) == 0;
		if (!bFlushed || !bClosed)
		{
			OutWhy = TEXT("flush failed: ") + ErrorText(bFlushed ? errno : FlushError);
			::unlink(TempPath.c_str());
			return false;
		}
		// Replaces the name only: a link in the slot's place is replaced, never written through.
		if (std::rename(TempPath.c_str(), Path.c_str()) != 0)
		{
			OutWhy = TEXT("rename failed: ") + ErrorText(errno);
			::unlink(TempPath.c_str());
			return false;
		}
		// The rename itself lives in the folder: flush it too, so the new slot survives a crash.
		const int Folder = ::open(Path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
		if (Folder >= 0)
		{
			::fsync(Folder);
			::close(Folder);
		}
		return true;
	}

	FSaveGameData ExportSaveGame(const USaveGame* SaveGameObject)
	{
		FSaveGameData Data;
		Data.Header = MakeDefaultHeader(SaveGameObject->GetClass()->GetPathName().ToStdString());
		for (::FProperty* Property : SaveGameObject->GetClass()->GetPropertyLink())
		{
			SaveGameFormat::FProperty Stored;
			if (Property->HasAnyPropertyFlags(CPF_SaveGame) && ExportValue(Property, Property->ContainerPtrToValuePtr<void>(SaveGameObject), Stored))
			{
				Data.Properties.push_back(std::move(Stored));
			}
		}
		return Data;
	}

	/** Reads the slot's file into a new object of the class it names; null with the reason when it cannot. */
	USaveGame* ImportSaveGame(const Fs::path& Path, FString& OutWhy)
	{
		std::vector<uint8_t> Bytes;
		if (!ReadWholeFile(Path, Bytes, OutWhy))
		{
			return nullptr;
		}
		FSaveGameData Data;
		std::string ReadError;
		if (!Read(Bytes.data(), Bytes.size(), Data, ReadError))
		{
			OutWhy = FString(ReadError);
			return nullptr;
		}
		UClass* Class = FindClassByPath(FString(Data.Header.SaveGameClassPath));
		if (!Class || !Class->IsChildOf(USaveGame::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
		{
			OutWhy = FString::Printf(TEXT("unknown save game class %s"), Data.Header.SaveGameClassPath.c_str());
			return nullptr;
		}
		// Made from the class defaults, then the stored values: what the slot lacks keeps its default.
		USaveGame* SaveGame = NewObject<USaveGame>(GetTransientPackage(), Class);
		for (const SaveGameFormat::FProperty& Stored : Data.Properties)
		{
			::FProperty* Property = Class->FindPropertyByName(FName(FString(Stored.Name)));
			if (Property && Property->HasAnyPropertyFlags(CPF_SaveGame) && Stored.ArrayIndex == 0)
			{
				ImportValue(Property, Property->ContainerPtrToValuePtr<void>(SaveGame), Stored);
			}
		}
		return SaveGame;
	}
} // namespace

bool UGameplayStatics::DoesSaveGameExist(const FString& SlotName, const int32 UserIndex)
{
	FString Why;
	std::error_code Error;
	return UserIndex == 0 && IsValidSlotName(SlotName, Why) && Fs::is_regular_file(SlotPath(SlotName), Error);
}

bool UGameplayStatics::SaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, const int32 UserIndex)
{
	FString Why;
	if (!SaveGameObject)
	{
		Why = TEXT("no save game object");
	}
	else if (UserIndex != 0)
	{
		Why = TEXT("only user 0 has save slots");
	}
	else if (IsValidSlotName(SlotName, Why))
	{
		const Fs::path Path = SlotPath(SlotName);
		FSlotRecord& Record = RecordOf(Path);
		KeepAsideIfOfAnotherClass(SlotName, Path, SaveGameObject->GetClass(), Record);
		if (!Record.WhyNotKeptAside.IsEmpty())
		{
			// The slot holds what the game could not use and could not move: writing would destroy it.
			if (!Record.bSkipLogged)
			{
				Record.bSkipLogged = true;
				UE_LOG(LogSaveGame, Warning, TEXT("Save %s skipped: %s could not be kept aside: %s"), *SlotName, Path.filename().c_str(), *Record.WhyNotKeptAside);
			}
			return false;
		}
		if (WriteAtomically(Path, Write(ExportSaveGame(SaveGameObject)), Why))
		{
			Record.ClassPath = SaveGameObject->GetClass()->GetPathName();
			UE_LOG(LogSaveGame, Log, TEXT("Save %s"), *SlotName);
			return true;
		}
	}
	UE_LOG(LogSaveGame, Warning, TEXT("Save %s failed: %s"), *SlotName, *Why);
	return false;
}

USaveGame* UGameplayStatics::LoadGameFromSlot(const FString& SlotName, const int32 UserIndex)
{
	auto Fail = [&SlotName](const FString& Why) -> USaveGame*
	{
		UE_LOG(LogSaveGame, Warning, TEXT("Load %s failed: %s"), *SlotName, *Why);
		return nullptr;
	};
	FString Why;
	if (UserIndex != 0)
	{
		return Fail(TEXT("only user 0 has save slots"));
	}
	if (!IsValidSlotName(SlotName, Why))
	{
		return Fail(Why);
	}
	const Fs::path Path = SlotPath(SlotName);
	std::error_code Error;
	if (!Fs::is_regular_file(Path, Error))
	{
		return Fail(TEXT("no such slot"));
	}
	FSlotRecord& Record = RecordOf(Path);
	USaveGame* SaveGame = ImportSaveGame(Path, Why);
	if (!SaveGame)
	{
		Fail(Why);
		KeepAsideOrHold(Path, Record);
		return nullptr;
	}
	Record.ClassPath = SaveGame->GetClass()->GetPathName();
	UE_LOG(LogSaveGame, Log, TEXT("Load %s"), *SlotName);
	return SaveGame;
}
