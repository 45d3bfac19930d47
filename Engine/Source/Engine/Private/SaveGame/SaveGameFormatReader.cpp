/*
 * Decodes a save-game byte buffer into an FSaveGameData, or fails with one reason that names the
 * property being read. Read checks its arguments and hands the buffer to an FReader, which goes
 * through the header, the property list and the trailer with one shared position and limit. The
 * header's package version selects one of two tag layouts, and both end in ReadValue, which
 * narrows the limit to the value's declared size. Struct values lead back into ReadPropertyList,
 * so nesting is recursion, capped by MaxStructDepth. The position moves backwards only when an
 * old-form struct turns out not to be a tagged list and is kept as raw bytes.
 */
#include "SaveGameFormat.h"
#include "SaveGameFormatInternal.h"

#include <bit>
#include <cstring>
#include <new>
#include <utility>

namespace SaveGameFormat
{
	namespace
	{
		using namespace Private;

		// Reads little-endian fields from a byte range, never past its current limit. The limit shrinks to a
		// property's declared size while its value is read, so a value can never run into the next tag.
		class FReader
		{
		public:
			// The bytes and the error string are borrowed, so both must outlive the reader. The
			// string has to arrive empty, because Fail takes a non-empty one as a failure already
			// reported.
			FReader(const uint8_t* InBytes, size_t InSize, std::string& InError)
				: Bytes(InBytes), FileSize(InSize), Limit(InSize), Error(InError)
			{
			}

			bool ReadSaveGame(FSaveGameData& Out)
			{
				if (!ReadHeader(Out.Header))
				{
					return false;
				}
				// Must be settled before the first tag is read: it decides whether a control byte
				// follows the header, which tag reader runs, and how strict ReadStructValue is.
				bNewTagForm = Out.Header.PackageVersionUE5 >= PackageVersionUE5CompleteTypeName;
				if (bNewTagForm)
				{
					uint8_t SerializationControl = 0;
					if (!ReadUInt8(SerializationControl))
					{
						return false;
					}
					// Non-zero bits announce extra data before the tags that no file shows.
					if (SerializationControl != 0)
					{
						return Fail("unsupported serialization control byte " + Hex(SerializationControl));
					}
				}
				if (!ReadPropertyList(Out.Properties, 0))
				{
					return false;
				}
				return ReadTrailer();
			}

		private:
			// Keeps Path in step with the recursion: the name is popped on every way out of the
			// scope, early returns and exceptions included. Fail must therefore run while the
			// scope is alive, or its message loses the name.
			struct FPathScope
			{
				FPathScope(std::vector<std::string>& InPath, const std::string& Name)
					: Path(InPath)
				{
					Path.push_back(Name);
				}
				~FPathScope()
				{
					Path.pop_back();
				}
				std::vector<std::string>& Path;
			};

			// Formats for error messages without leading zeros but with at least two digits: 0x4
			// gives "0x04" and 0x1234 gives "0x1234".
			static std::string Hex(uint32_t Value)
			{
				static const char Digits[] = "0123456789abcdef";
				std::string Text = "0x";
				bool bStarted = false;
				for (int Shift = 28; Shift >= 0; Shift -= 4)
				{
					const uint32_t Digit = (Value >> Shift) & 0xF;
					// The last two digits are always printed; higher ones appear only from the
					// first non-zero digit on.
					if (Digit != 0 || bStarted || Shift < 8)
					{
						Text.push_back(Digits[Digit]);
						bStarted = true;
					}
				}
				return Text;
			}

			// Keeps the first reason: later failures are only the consequence of it.
			bool Fail(const std::string& Reason)
			{
				if (Error.empty())
				{
					std::string Prefix;
					// Joins the names from the outside in: with A and B on the path the message
					// starts "property A.B: ". Header and trailer failures have an empty path and
					// get no prefix.
					for (const std::string& Name : Path)
					{
						Prefix += Prefix.empty() ? "property " : ".";
						Prefix += Name;
					}
					Error = Prefix.empty() ? Reason : Prefix + ": " + Reason;
				}
				return false;
			}

			// Tells a value that outgrew its property from a file that ends too soon. When the
			// property ends exactly where the file does, the two limits are equal and the failure
			// is reported as truncation.
			bool FailShort()
			{
				if (Limit < FileSize)
				{
					return Fail("value overruns its declared size at byte " + std::to_string(Pos));
				}
				return Fail("truncated at byte " + std::to_string(Pos));
			}

			// Cannot wrap below zero because Pos never passes Limit: each advance is checked
			// first, and ReadValue narrows the limit to a point at or after Pos.
			size_t GetRemaining() const
			{
				return Limit - Pos;
			}

			// Completes messages such as "size 12 exceeds its property", using the same test as
			// FailShort.
			const char* RemainingWhat() const
			{
				return Limit < FileSize ? "its property" : "file";
			}

			// Copies all of Count or nothing; on failure Pos stays where it was, so the reported
			// byte is where the read began.
			bool ReadBytes(uint8_t* Out, size_t Count)
			{
				if (Count > GetRemaining())
				{
					return FailShort();
				}
				// An empty vector may hand over a null pointer, which memcpy must not get even for
				// zero bytes.
				if (Count > 0)
				{
					std::memcpy(Out, Bytes + Pos, Count);
				}
				Pos += Count;
				return true;
			}

			bool Skip(size_t Count)
			{
				if (Count > GetRemaining())
				{
					return FailShort();
				}
				Pos += Count;
				return true;
			}

			// Builds the value byte by byte, so the result does not depend on the host's byte
			// order: 2A 01 read as uint16 gives 0x2A | 0x01 << 8 = 298. T should be unsigned;
			// signed fields are read unsigned and then bit-cast.
			template <typename T>
			bool ReadLittleEndian(T& Out)
			{
				uint8_t Buffer[sizeof(T)];
				if (!ReadBytes(Buffer, sizeof(T)))
				{
					return false;
				}
				T Value = 0;
				for (size_t Index = 0; Index < sizeof(T); ++Index)
				{
					Value = T(Value | (T(Buffer[Index]) << (8 * Index)));
				}
				Out = Value;
				return true;
			}

			bool ReadUInt8(uint8_t& Out)
			{
				return ReadLittleEndian(Out);
			}

			bool ReadUInt16(uint16_t& Out)
			{
				return ReadLittleEndian(Out);
			}

			bool ReadUInt32(uint32_t& Out)
			{
				return ReadLittleEndian(Out);
			}

			bool ReadUInt64(uint64_t& Out)
			{
				return ReadLittleEndian(Out);
			}

			bool ReadInt32(int32_t& Out)
			{
				uint32_t Value = 0;
				if (!ReadUInt32(Value))
				{
					return false;
				}
				Out = std::bit_cast<int32_t>(Value);
				return true;
			}

			// Keeps the bytes in file order with no swapping, so WriteGuid can put the same bytes
			// back.
			bool ReadGuid(FGuidBytes& Out)
			{
				return ReadBytes(Out.data(), Out.size());
			}

			// An int32 length counting the closing NUL: positive for one byte a character, negative for
			// UTF-16 code units, zero for the empty string with no bytes at all.
			bool ReadString(std::string& Out)
			{
				const size_t Start = Pos;
				int32_t Length = 0;
				if (!ReadInt32(Length))
				{
					return false;
				}
				if (Length == 0)
				{
					Out.clear();
					return true;
				}
				const bool bWide = Length < 0;
				// Widened before negating, since the lowest int32 has no positive counterpart in
				// 32 bits. A length of -3 means three code units, thus 6 bytes and two units of
				// text.
				const uint64_t Count = bWide ? uint64_t(-int64_t(Length)) : uint64_t(Length);
				const uint64_t ByteCount = bWide ? Count * 2 : Count;
				// Checked before anything is allocated, so a corrupt length cannot ask for more
				// memory than the remaining bytes justify.
				if (ByteCount > GetRemaining())
				{
					return Fail("string length " + std::to_string(Length) + " at byte " + std::to_string(Start) + " exceeds " + RemainingWhat());
				}
				const uint8_t* Chars = Bytes + Pos;
				Pos += size_t(ByteCount);
				if (!bWide)
				{
					// Count is at least 1 here because zero returned earlier. A length of 1 is
					// just the NUL and also yields an empty string.
					if (Chars[Count - 1] != 0)
					{
						return Fail("string at byte " + std::to_string(Start) + " lacks its closing NUL");
					}
					Out = Latin1ToUtf8(Chars, size_t(Count - 1));
					return true;
				}
				std::u16string Units(size_t(Count), u'\0');
				for (size_t Index = 0; Index < Units.size(); ++Index)
				{
					// Assembled from single bytes because the text may start at an odd offset and
					// is little-endian whatever the host is.
					Units[Index] = char16_t(Chars[Index * 2] | (Chars[Index * 2 + 1] << 8));
				}
				if (Units.back() != 0)
				{
					return Fail("string at byte " + std::to_string(Start) + " lacks its closing NUL");
				}
				Out = Utf16ToUtf8(reinterpret_cast<const uint16_t*>(Units.data()), Units.size() - 1);
				return true;
			}

			// Fields have no tags or sizes of their own, so the order of reads is the format.
			// Unknown versions are refused at once, since every later field would be looked for in
			// the wrong place.
			bool ReadHeader(FHeader& Out)
			{
				char FileMagic[4] = {};
				if (!ReadBytes(reinterpret_cast<uint8_t*>(FileMagic), sizeof(FileMagic)))
				{
					return false;
				}
				if (std::memcmp(FileMagic, Magic, sizeof(Magic)) != 0)
				{
					return Fail("not a save game (bad magic)");
				}
				if (!ReadInt32(Out.SaveGameFileVersion))
				{
					return false;
				}
				// Version 1 had no custom versions; nothing later than 3 has been seen.
				if (Out.SaveGameFileVersion != 2 && Out.SaveGameFileVersion != SaveGameFileVersionUE5)
				{
					return Fail("unsupported save game file version " + std::to_string(Out.SaveGameFileVersion));
				}
				if (!ReadInt32(Out.PackageVersionUE4))
				{
					return false;
				}
				// Version 2 files go straight from the UE4 package version to the engine version;
				// the zero stands for the field they do not have.
				Out.PackageVersionUE5 = 0;
				if (Out.SaveGameFileVersion >= SaveGameFileVersionUE5 && !ReadInt32(Out.PackageVersionUE5))
				{
					return false;
				}
				FEngineVersion& Engine = Out.EngineVersion;
				if (!ReadUInt16(Engine.Major) || !ReadUInt16(Engine.Minor) || !ReadUInt16(Engine.Patch) || !ReadUInt32(Engine.Changelist) || !ReadString(Engine.Branch))
				{
					return false;
				}
				if (!ReadInt32(Out.CustomVersionFormat))
				{
					return false;
				}
				if (Out.CustomVersionFormat != CustomVersionFormatGuids)
				{
					return Fail("unsupported custom version format " + std::to_string(Out.CustomVersionFormat));
				}
				int32_t Count = 0;
				if (!ReadInt32(Count))
				{
					return false;
				}
				// A 16-byte GUID and an int32. With 45 bytes left at most 45 / 20 = 2 entries fit,
				// so a larger count fails before the resize. Dividing also avoids the overflow
				// that multiplying the count could cause.
				constexpr size_t CustomVersionSize = 20;
				if (Count < 0 || size_t(Count) > GetRemaining() / CustomVersionSize)
				{
					return Fail("custom version count " + std::to_string(Count) + " exceeds file");
				}
				Out.CustomVersions.resize(size_t(Count));
				for (FCustomVersion& Version : Out.CustomVersions)
				{
					if (!ReadGuid(Version.Guid) || !ReadInt32(Version.Version))
					{
						return false;
					}
				}
				return ReadString(Out.SaveGameClassPath);
			}

			// The engine closes the object with an int32 that is zero for a save game; other writers stop at "None".
			bool ReadTrailer()
			{
				// Taken before the read so that the message counts all leftover bytes: with 6
				// left, four are consumed but 6 are reported. One to three leftover bytes fail in
				// ReadInt32 as truncation.
				const size_t Remaining = GetRemaining();
				if (Remaining == 0)
				{
					return true;
				}
				int32_t Trailer = 0;
				if (!ReadInt32(Trailer))
				{
					return false;
				}
				if (Trailer != 0 || GetRemaining() != 0)
				{
					return Fail(std::to_string(Remaining) + " unexpected bytes after the property list");
				}
				return true;
			}

			// Reads tags until a property named "None", the list's only valid end; running into
			// the limit first is a failure. A failed call leaves the properties read so far in
			// Out, so the caller has to discard them.
			bool ReadPropertyList(std::vector<FProperty>& Out, int32_t Depth)
			{
				// Bounds the recursion through ReadStructValue, so that crafted or corrupt nesting
				// cannot exhaust the stack.
				if (Depth > MaxStructDepth)
				{
					return Fail("structs nested deeper than " + std::to_string(MaxStructDepth));
				}
				while (true)
				{
					const size_t Start = Pos;
					std::string Name;
					if (!ReadString(Name))
					{
						return false;
					}
					if (Name == NoneName)
					{
						return true;
					}
					if (Name.empty())
					{
						return Fail("empty property name at byte " + std::to_string(Start));
					}
					FProperty Property;
					Property.Name = std::move(Name);
					// Opened once the name is known, so that failures in the tag as well as in the
					// value name this property. The path holds its own copy, which is why the
					// property can be moved away below.
					FPathScope Scope(Path, Property.Name);
					const bool bRead = bNewTagForm ? ReadNewTag(Property, Depth) : ReadOldTag(Property, Depth);
					if (!bRead)
					{
						return false;
					}
					Out.push_back(std::move(Property));
				}
			}

			// Reads a node, then its children, depth first. ReadNewTag starts at depth 1, so a
			// type without parameters counts as a tree one level deep.
			bool ReadTypeNode(FTypeName& Out, int32_t Depth)
			{
				if (Depth > MaxTypeTreeDepth)
				{
					return Fail("type tree deeper than " + std::to_string(MaxTypeTreeDepth));
				}
				int32_t ChildCount = 0;
				if (!ReadString(Out.Name) || !ReadInt32(ChildCount))
				{
					return false;
				}
				// A child takes at least its name's length and its own child count.
				constexpr size_t MinimumNodeSize = 8;
				// Each child needs at least two int32 fields, so 20 remaining bytes allow no more
				// than 2 children. This bounds the resize before any child has been read.
				if (ChildCount < 0 || size_t(ChildCount) > GetRemaining() / MinimumNodeSize)
				{
					return Fail("type tree child count " + std::to_string(ChildCount) + " exceeds file");
				}
				Out.Parameters.resize(size_t(ChildCount));
				for (FTypeName& Child : Out.Parameters)
				{
					if (!ReadTypeNode(Child, Depth + 1))
					{
						return false;
					}
				}
				return true;
			}

			static bool IsLeaf(const FTypeName& Node)
			{
				return Node.Parameters.empty();
			}

			// A struct or enum is named with its package as the only child: DateTime(/Script/CoreUObject).
			static bool ReadPathNode(const FTypeName& Node, std::string& OutName, std::string& OutPackage)
			{
				if (Node.Parameters.size() > 1 || (Node.Parameters.size() == 1 && !IsLeaf(Node.Parameters[0])))
				{
					return false;
				}
				OutName = Node.Name;
				OutPackage = Node.Parameters.empty() ? std::string() : Node.Parameters[0].Name;
				return true;
			}

			// Fills Type and its members from a 5.4-form type tree. Shapes other than the engine's are kept as Other.
			static void ClassifyTypeTree(FProperty& Property, const FTypeName& Tree)
			{
				Property.TypeName = Tree.Name;
				EValueType Type = EValueType::Other;
				bool bKnown = FindValueType(Tree.Name, Type);
				const std::vector<FTypeName>& Parameters = Tree.Parameters;
				if (bKnown)
				{
					switch (Type)
					{
						case EValueType::Struct:
							// StructProperty(Name(Package)[, guid text]); the GUID only for user-defined structs.
							bKnown = (Parameters.size() == 1 || Parameters.size() == 2) && ReadPathNode(Parameters[0], Property.StructName, Property.StructPackage);
							if (bKnown && Parameters.size() == 2)
							{
								bKnown = IsLeaf(Parameters[1]) && ParseGuid(Parameters[1].Name, Property.StructGuid);
							}
							break;
						case EValueType::Enum:
							// EnumProperty(Name(Package), underlying integer type).
							bKnown = Parameters.size() == 2 && ReadPathNode(Parameters[0], Property.EnumName, Property.EnumPackage) && IsLeaf(Parameters[1]);
							if (bKnown)
							{
								Property.EnumUnderlyingType = Parameters[1].Name;
							}
							break;
						case EValueType::Byte:
							// ByteProperty, or ByteProperty(Name(Package)) for a byte that holds an enum.
							bKnown = Parameters.empty() || (Parameters.size() == 1 && ReadPathNode(Parameters[0], Property.EnumName, Property.EnumPackage));
							if (bKnown && !Parameters.empty())
							{
								// The value is then read as a name, while TypeName still says
								// byte. ReadBoundedValue and the writer use that pair to tell this
								// case from a real enum property.
								Type = EValueType::Enum;
							}
							break;
						default:
							// The remaining types take no parameters; a tree that has some is not
							// the type its name suggests.
							bKnown = Parameters.empty();
							break;
					}
				}
				// A shape can fail halfway, for example a good struct node followed by text that
				// is no GUID, so the members already filled are reset. The whole parameter list is
				// kept instead, which lets the writer reproduce the tree around the raw value.
				if (!bKnown)
				{
					Property.StructName.clear();
					Property.StructPackage.clear();
					Property.StructGuid = FGuidBytes{};
					Property.EnumName.clear();
					Property.EnumPackage.clear();
					Property.EnumUnderlyingType.clear();
					Property.TypeParameters = Parameters;
					Type = EValueType::Other;
				}
				Property.Type = Type;
			}

			// Reads in file order: type tree, size, flags, then an array index and a property GUID
			// only if their bits are set. Flags of 0x11 mean an index follows and, for a bool,
			// that the value is true.
			bool ReadNewTag(FProperty& Property, int32_t Depth)
			{
				FTypeName Tree;
				if (!ReadTypeNode(Tree, 1))
				{
					return false;
				}
				ClassifyTypeTree(Property, Tree);
				int32_t Size = 0;
				uint8_t Flags = 0;
				if (!ReadInt32(Size) || !ReadUInt8(Flags))
				{
					return false;
				}
				// An unknown bit could stand for extra fields before the value, so going on would
				// read them as value bytes.
				if ((Flags & ~KnownTagFlags) != 0)
				{
					return Fail("unsupported tag flags " + Hex(Flags));
				}
				if ((Flags & TagFlagArrayIndex) != 0 && !ReadArrayIndex(Property))
				{
					return false;
				}
				if ((Flags & TagFlagPropertyGuid) != 0)
				{
					Property.bHasPropertyGuid = true;
					if (!ReadGuid(Property.PropertyGuid))
					{
						return false;
					}
				}
				Property.bNativeSerialized = (Flags & TagFlagNativeSerialized) != 0;
				if (Property.Type == EValueType::Bool)
				{
					Property.bBool = (Flags & TagFlagBoolTrue) != 0;
				}
				return ReadValue(Property, Size, Depth);
			}

			bool ReadArrayIndex(FProperty& Property)
			{
				if (!ReadInt32(Property.ArrayIndex))
				{
					return false;
				}
				if (Property.ArrayIndex < 0)
				{
					return Fail("negative array index " + std::to_string(Property.ArrayIndex));
				}
				return true;
			}

			// Engine-written flag bytes are 0 or 1; anything else means the tag is not where we think it is.
			bool ReadFlagByte(bool& bOut, const char* What)
			{
				uint8_t Value = 0;
				if (!ReadUInt8(Value))
				{
					return false;
				}
				if (Value > 1)
				{
					return Fail(std::string(What) + " byte is " + std::to_string(Value) + ", not 0 or 1");
				}
				bOut = Value == 1;
				return true;
			}

			// Reads in file order: type name, size, array index, fields that depend on the type,
			// GUID flag, optional GUID, value. Here the index is always present, and type details
			// are spread over separate fields instead of a tree.
			bool ReadOldTag(FProperty& Property, int32_t Depth)
			{
				int32_t Size = 0;
				if (!ReadString(Property.TypeName) || !ReadInt32(Size) || !ReadArrayIndex(Property))
				{
					return false;
				}
				EValueType Type = EValueType::Other;
				FindValueType(Property.TypeName, Type);
				const std::string& TypeName = Property.TypeName;
				if (Type == EValueType::Bool)
				{
					if (!ReadFlagByte(Property.bBool, "bool value"))
					{
						return false;
					}
				}
				else if (Type == EValueType::Struct)
				{
					if (!ReadString(Property.StructName) || !ReadGuid(Property.StructGuid))
					{
						return false;
					}
				}
				else if (Type == EValueType::Byte || Type == EValueType::Enum)
				{
					if (!ReadString(Property.EnumName))
					{
						return false;
					}
					if (Type == EValueType::Byte)
					{
						// "None" is how the old form says the byte has no enum.
						if (Property.EnumName == NoneName)
						{
							Property.EnumName.clear();
						}
						else
						{
							Type = EValueType::Enum;
						}
					}
				}
				else if (TypeName == "ArrayProperty" || TypeName == "SetProperty" || TypeName == "MapProperty")
				{
					// A map names its key and value types, the other two containers a single
					// element type. These are kept as parameters and the contents stay raw.
					const size_t Count = TypeName == "MapProperty" ? 2 : 1;
					Property.TypeParameters.resize(Count);
					for (FTypeName& Parameter : Property.TypeParameters)
					{
						if (!ReadString(Parameter.Name))
						{
							return false;
						}
					}
				}
				Property.Type = Type;
				if (!ReadFlagByte(Property.bHasPropertyGuid, "property GUID flag"))
				{
					return false;
				}
				if (Property.bHasPropertyGuid && !ReadGuid(Property.PropertyGuid))
				{
					return false;
				}
				// The old form has no flag for native serialization, so the struct's name has to
				// decide. Setting it here sends ReadStructValue directly to the raw path.
				if (Type == EValueType::Struct && IsWellKnownBinaryStruct(Property.StructName))
				{
					Property.bNativeSerialized = true;
				}
				return ReadValue(Property, Size, Depth);
			}

			// Runs the value read inside a limit of exactly the declared size. With Pos at 100 and
			// a size of 8, nothing past byte 108 can be read, and the value must end exactly
			// there. A nested value can only tighten the limit, as its size is checked against the
			// current one first.
			bool ReadValue(FProperty& Property, int32_t DeclaredSize, int32_t Depth)
			{
				if (DeclaredSize < 0)
				{
					return Fail("negative size " + std::to_string(DeclaredSize));
				}
				const size_t Size = size_t(DeclaredSize);
				if (Size > GetRemaining())
				{
					return Fail("size " + std::to_string(Size) + " exceeds " + RemainingWhat());
				}
				const size_t Start = Pos;
				const size_t End = Pos + Size;
				const size_t OuterLimit = Limit;
				Limit = End;
				const bool bRead = ReadBoundedValue(Property, Size, Depth);
				// Restored before the result is looked at, because ReadStructValue may recover
				// from a nested failure and read on under its own limit.
				Limit = OuterLimit;
				if (!bRead)
				{
					return false;
				}
				if (Property.Type == EValueType::Bool)
				{
					// Bools live in the tag; a size, if any, is skipped like any other unread value.
					Pos = End;
					return true;
				}
				if (Pos != End)
				{
					return Fail("size mismatch (declared " + std::to_string(Size) + ", value takes " + std::to_string(Pos - Start) + ")");
				}
				return true;
			}

			bool ReadBoundedValue(FProperty& Property, size_t Size, int32_t Depth)
			{
				// A byte property that names an enum still holds a plain byte when its size says so.
				if (Property.Type == EValueType::Enum && Property.TypeName == GetTypeName(EValueType::Byte) && Size == 1)
				{
					Property.Type = EValueType::Byte;
				}
				const size_t FixedSize = GetFixedValueSize(Property.Type);
				// Checked up front so that the message names the type and its expected size
				// instead of a later overrun. Zero means the size varies, and ReadValue's end
				// check takes over.
				if (FixedSize != 0 && Size != FixedSize)
				{
					return Fail("size mismatch (declared " + std::to_string(Size) + ", " + Property.TypeName + " takes " + std::to_string(FixedSize) + ")");
				}
				switch (Property.Type)
				{
					case EValueType::Bool:
						return true;
					case EValueType::Int8:
					{
						uint8_t Value = 0;
						const bool bRead = ReadUInt8(Value);
						// Cast to the signed type before it is stored in the wider member, so byte
						// 0xFE becomes -2 and not 254. The other signed cases do the same.
						Property.Int = std::bit_cast<int8_t>(Value);
						return bRead;
					}
					case EValueType::Int16:
					{
						uint16_t Value = 0;
						const bool bRead = ReadUInt16(Value);
						Property.Int = std::bit_cast<int16_t>(Value);
						return bRead;
					}
					case EValueType::Int:
					{
						uint32_t Value = 0;
						const bool bRead = ReadUInt32(Value);
						Property.Int = std::bit_cast<int32_t>(Value);
						return bRead;
					}
					case EValueType::Int64:
					{
						uint64_t Value = 0;
						const bool bRead = ReadUInt64(Value);
						Property.Int = std::bit_cast<int64_t>(Value);
						return bRead;
					}
					case EValueType::Byte:
					{
						uint8_t Value = 0;
						const bool bRead = ReadUInt8(Value);
						Property.UInt = Value;
						return bRead;
					}
					case EValueType::UInt16:
					{
						uint16_t Value = 0;
						const bool bRead = ReadUInt16(Value);
						Property.UInt = Value;
						return bRead;
					}
					case EValueType::UInt32:
					{
						uint32_t Value = 0;
						const bool bRead = ReadUInt32(Value);
						Property.UInt = Value;
						return bRead;
					}
					case EValueType::UInt64:
						return ReadUInt64(Property.UInt);
					case EValueType::Float:
					{
						uint32_t Bits = 0;
						const bool bRead = ReadUInt32(Bits);
						// Reinterprets the stored bits; assigning the integer would convert its
						// numeric value instead.
						Property.Float = std::bit_cast<float>(Bits);
						return bRead;
					}
					case EValueType::Double:
					{
						uint64_t Bits = 0;
						const bool bRead = ReadUInt64(Bits);
						Property.Double = std::bit_cast<double>(Bits);
						return bRead;
					}
					case EValueType::Name:
					case EValueType::Str:
					case EValueType::Enum:
						return ReadString(Property.String);
					case EValueType::Struct:
						return ReadStructValue(Property, Size, Depth);
					case EValueType::Other:
						break;
				}
				return ReadRaw(Property, Size);
			}

			bool ReadRaw(FProperty& Property, size_t Size)
			{
				// Size has already been checked against the remaining bytes by ReadValue, so the
				// allocation is never larger than the file.
				Property.Raw.resize(Size);
				return ReadBytes(Property.Raw.data(), Size);
			}

			bool ReadStructValue(FProperty& Property, size_t Size, int32_t Depth)
			{
				if (Property.bNativeSerialized)
				{
					return ReadRaw(Property, Size);
				}
				if (bNewTagForm)
				{
					return ReadPropertyList(Property.StructFields, Depth + 1);
				}
				// An old-form tag does not say whether a struct outside our list serialized itself; if its bytes
				// are not a tagged list, keep them opaque rather than refuse the whole slot.
				const size_t Start = Pos;
				// Reaching "None" is not enough: opaque bytes could happen to start like a short
				// list, so the list must also fill the declared size exactly.
				if (ReadPropertyList(Property.StructFields, Depth + 1) && Pos == Start + Size)
				{
					return true;
				}
				// Undoes the whole attempt: the recorded error would otherwise hide a later one,
				// and the partly read fields would sit beside the raw copy. Path and Limit need
				// nothing, as the nested calls have already restored them.
				Error.clear();
				Pos = Start;
				Property.StructFields.clear();
				Property.bNativeSerialized = true;
				return ReadRaw(Property, Size);
			}

			const uint8_t* Bytes;
			const size_t FileSize;
			// End of the range that may be read now; Pos <= Limit <= FileSize holds throughout.
			size_t Limit;
			size_t Pos = 0;
			// Names of the properties being read, outermost first, to say where a failure is.
			std::vector<std::string> Path;
			std::string& Error;
			// Set from the header: tags from engine 5.4 on carry a type tree and a flags byte.
			bool bNewTagForm = false;
		};
	} // namespace

	// Returns true with Out replaced, or false with Out untouched and a reason in OutError.
	// Exceptions from decoding, such as a failed allocation, are turned into a false return too.
	bool Read(const uint8_t* Bytes, size_t Size, FSaveGameData& Out, std::string& OutError)
	{
		OutError.clear();
		// A null pointer with size zero is let through: the first read finds nothing left and
		// fails as truncated without touching the pointer.
		if (Bytes == nullptr && Size != 0)
		{
			OutError = "no bytes";
			return false;
		}
		if (Size > MaxFileSize)
		{
			OutError = "file of " + std::to_string(Size) + " bytes exceeds the limit of " + std::to_string(MaxFileSize);
			return false;
		}
		try
		{
			// Decoded into a local so that a failure halfway through leaves the caller's data as
			// it was.
			FSaveGameData Result;
			FReader Reader(Bytes, Size, OutError);
			if (!Reader.ReadSaveGame(Result))
			{
				if (OutError.empty())
				{
					OutError = "unreadable save game";
				}
				return false;
			}
			Out = std::move(Result);
			return true;
		}
		catch (const std::bad_alloc&)
		{
			OutError = "out of memory";
		}
		catch (...)
		{
			OutError = "unexpected failure while reading";
		}
		return false;
	}
} // namespace SaveGameFormat
