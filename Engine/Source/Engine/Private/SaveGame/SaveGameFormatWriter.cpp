/*
 * Encodes an FSaveGameData into a byte vector that FWriter only appends to, apart from filling in
 * sizes afterwards. Only the newer tag form is written, with a type tree and a flags byte, so data
 * read from old-form tags is converted on the way. Each property is written as name, type tree,
 * size, flags, optional fields and value, and structs recurse into another property list. The
 * field order has to match what the reader expects, since the format has no other way to find a
 * field.
 */
#include "SaveGameFormat.h"
#include "SaveGameFormatInternal.h"

#include <bit>

namespace SaveGameFormat
{
	namespace
	{
		using namespace Private;

		class FWriter
		{
		public:
			std::vector<uint8_t> Bytes;

			void WriteSaveGame(const FSaveGameData& Data)
			{
				// Only the class path and the custom versions come from the data; the version
				// fields come from the default header, because they must describe the layout
				// written here and not the one the data was read from.
				const FHeader Header = MakeDefaultHeader(Data.Header.SaveGameClassPath);
				WriteHeader(Header, Data.Header.CustomVersions);
				// Engine 5.4 slots have a zero byte between the class path and the first tag.
				WriteUInt8(0);
				WritePropertyList(Data.Properties);
				// Engine slots end with a zero int32 after the closing "None".
				WriteInt32(0);
			}

		private:
			void WriteUInt8(uint8_t Value)
			{
				Bytes.push_back(Value);
			}

			// Expects an unsigned T and emits the lowest byte first: uint16 298 (0x012A) becomes
			// 2A 01.
			template <typename T>
			void WriteLittleEndian(T Value)
			{
				for (size_t Index = 0; Index < sizeof(T); ++Index)
				{
					Bytes.push_back(uint8_t(Value >> (8 * Index)));
				}
			}

			void WriteInt32(int32_t Value)
			{
				WriteLittleEndian(std::bit_cast<uint32_t>(Value));
			}

			// Overwrites four bytes that must already be there. It takes an offset because a
			// pointer would dangle once the vector grows.
			void PatchInt32(size_t Offset, int32_t Value)
			{
				const uint32_t Bits = std::bit_cast<uint32_t>(Value);
				for (size_t Index = 0; Index < 4; ++Index)
				{
					Bytes[Offset + Index] = uint8_t(Bits >> (8 * Index));
				}
			}

			void WriteGuid(const FGuidBytes& Guid)
			{
				Bytes.insert(Bytes.end(), Guid.begin(), Guid.end());
			}

			// Like the engine: one byte a character when the text is pure ASCII, UTF-16 otherwise, and a bare
			// zero length for the empty string.
			void WriteString(const std::string& Text)
			{
				if (Text.empty())
				{
					WriteInt32(0);
					return;
				}
				if (IsPureAscii(Text))
				{
					// The length counts the NUL: "None" is written as 5, four characters and a
					// zero, 9 bytes in all.
					WriteInt32(int32_t(Text.size() + 1));
					Bytes.insert(Bytes.end(), Text.begin(), Text.end());
					WriteUInt8(0);
					return;
				}
				const std::u16string Units = Utf8ToUtf16(Text);
				// Negative marks UTF-16 and counts units, not bytes: one accented letter gives -2
				// and 4 bytes of text. One-byte strings with characters beyond ASCII therefore
				// come back as UTF-16 after a read and write.
				WriteInt32(-int32_t(Units.size() + 1));
				for (const char16_t Unit : Units)
				{
					WriteLittleEndian(uint16_t(Unit));
				}
				WriteLittleEndian(uint16_t(0));
			}

			// The UE5 package version is written unconditionally, so the header must carry file
			// version 3 or later; the reader does not look for that field in version 2.
			void WriteHeader(const FHeader& Header, const std::vector<FCustomVersion>& CustomVersions)
			{
				Bytes.insert(Bytes.end(), std::begin(Magic), std::end(Magic));
				WriteInt32(Header.SaveGameFileVersion);
				WriteInt32(Header.PackageVersionUE4);
				WriteInt32(Header.PackageVersionUE5);
				WriteLittleEndian(Header.EngineVersion.Major);
				WriteLittleEndian(Header.EngineVersion.Minor);
				WriteLittleEndian(Header.EngineVersion.Patch);
				WriteLittleEndian(Header.EngineVersion.Changelist);
				WriteString(Header.EngineVersion.Branch);
				WriteInt32(Header.CustomVersionFormat);
				WriteInt32(int32_t(CustomVersions.size()));
				for (const FCustomVersion& Version : CustomVersions)
				{
					WriteGuid(Version.Guid);
					WriteInt32(Version.Version);
				}
				WriteString(Header.SaveGameClassPath);
			}

			void WriteTypeNode(const FTypeName& Node)
			{
				WriteString(Node.Name);
				WriteInt32(int32_t(Node.Parameters.size()));
				for (const FTypeName& Child : Node.Parameters)
				{
					WriteTypeNode(Child);
				}
			}

			// Without a package the node stays a leaf, which ReadPathNode accepts as well.
			// Old-form tags leave the package empty, as they do not store one.
			static FTypeName MakePathNode(const std::string& Name, const std::string& Package)
			{
				FTypeName Node{Name, {}};
				if (!Package.empty())
				{
					Node.Parameters.push_back(FTypeName{Package, {}});
				}
				return Node;
			}

			// The inverse of ClassifyTypeTree: rebuilds the tree from the members that function
			// fills, or from the defaults below where an old-form tag had nothing to offer.
			static FTypeName MakeTypeTree(const FProperty& Property)
			{
				switch (Property.Type)
				{
					case EValueType::Struct:
					{
						std::string Package = Property.StructPackage;
						// Fills in the package that old-form tags lack, for the structs whose name
						// alone identifies them.
						if (Package.empty() && IsWellKnownBinaryStruct(Property.StructName))
						{
							Package = CoreObjectPackage;
						}
						FTypeName Tree{GetTypeName(EValueType::Struct), {MakePathNode(Property.StructName, Package)}};
						// Only user-defined structs have a GUID, and only then does the engine add it.
						if (Property.StructGuid != FGuidBytes{})
						{
							Tree.Parameters.push_back(FTypeName{GuidToString(Property.StructGuid), {}});
						}
						return Tree;
					}
					case EValueType::Enum:
					{
						const FTypeName Enum = MakePathNode(Property.EnumName, Property.EnumPackage);
						// An enum stored in a byte property keeps that type name, so its tree has
						// the enum node as the only parameter and no underlying type.
						if (Property.TypeName == GetTypeName(EValueType::Byte))
						{
							return FTypeName{GetTypeName(EValueType::Byte), {Enum}};
						}
						// Old-form tags do not record the underlying type, so a byte is assumed
						// when it is empty.
						const std::string Underlying = Property.EnumUnderlyingType.empty() ? GetTypeName(EValueType::Byte) : Property.EnumUnderlyingType;
						return FTypeName{GetTypeName(EValueType::Enum), {Enum, FTypeName{Underlying, {}}}};
					}
					case EValueType::Byte:
					{
						// No engine slot at hand has a byte with an enum; its tree takes the enum node of EnumProperty.
						FTypeName Tree{GetTypeName(EValueType::Byte), {}};
						if (!Property.EnumName.empty())
						{
							Tree.Parameters.push_back(MakePathNode(Property.EnumName, Property.EnumPackage));
						}
						return Tree;
					}
					case EValueType::Other:
						return FTypeName{Property.TypeName, Property.TypeParameters};
					default:
						return FTypeName{GetTypeName(Property.Type), {}};
				}
			}

			void WritePropertyList(const std::vector<FProperty>& Properties)
			{
				for (const FProperty& Property : Properties)
				{
					WriteProperty(Property);
				}
				WriteString(NoneName);
			}

			void WriteProperty(const FProperty& Property)
			{
				WriteString(Property.Name);
				WriteTypeNode(MakeTypeTree(Property));
				// The size precedes the value but is known only after it, so a zero holds its
				// place until the patch below. Nested structs patch their own sizes first.
				const size_t SizeOffset = Bytes.size();
				WriteInt32(0);
				uint8_t Flags = 0;
				if (Property.ArrayIndex != 0)
				{
					Flags |= TagFlagArrayIndex;
				}
				if (Property.bHasPropertyGuid)
				{
					Flags |= TagFlagPropertyGuid;
				}
				if (Property.bNativeSerialized)
				{
					Flags |= TagFlagNativeSerialized;
				}
				// The type is checked too, so a bool left set on a property of another type does
				// not reach the flags.
				if (Property.Type == EValueType::Bool && Property.bBool)
				{
					Flags |= TagFlagBoolTrue;
				}
				WriteUInt8(Flags);
				if (Property.ArrayIndex != 0)
				{
					WriteInt32(Property.ArrayIndex);
				}
				if (Property.bHasPropertyGuid)
				{
					WriteGuid(Property.PropertyGuid);
				}
				// Taken after the optional fields because the size covers the value alone. For the
				// string "Hi" that is 4 bytes of length plus 3 of text, so 7 is patched in.
				const size_t ValueOffset = Bytes.size();
				WriteValue(Property);
				PatchInt32(SizeOffset, int32_t(Bytes.size() - ValueOffset));
			}

			void WriteValue(const FProperty& Property)
			{
				switch (Property.Type)
				{
					case EValueType::Bool:
						// The value is the tag's flag; the size stays zero.
						break;
					case EValueType::Int8:
						// Keeps the low byte, so -2 becomes 0xFE and reads back as -2. Numbers
						// outside the type's range lose their high bits: 300 would be written as
						// 44.
						WriteLittleEndian(uint8_t(Property.Int));
						break;
					case EValueType::Int16:
						WriteLittleEndian(uint16_t(Property.Int));
						break;
					case EValueType::Int:
						WriteLittleEndian(uint32_t(Property.Int));
						break;
					case EValueType::Int64:
						WriteLittleEndian(uint64_t(Property.Int));
						break;
					case EValueType::Byte:
						WriteLittleEndian(uint8_t(Property.UInt));
						break;
					case EValueType::UInt16:
						WriteLittleEndian(uint16_t(Property.UInt));
						break;
					case EValueType::UInt32:
						WriteLittleEndian(uint32_t(Property.UInt));
						break;
					case EValueType::UInt64:
						WriteLittleEndian(Property.UInt);
						break;
					case EValueType::Float:
						WriteLittleEndian(std::bit_cast<uint32_t>(Property.Float));
						break;
					case EValueType::Double:
						WriteLittleEndian(std::bit_cast<uint64_t>(Property.Double));
						break;
					case EValueType::Name:
					case EValueType::Str:
					case EValueType::Enum:
						WriteString(Property.String);
						break;
					case EValueType::Struct:
						// Only one of the two forms is written: with the flag set, Raw counts and
						// StructFields is ignored. A tagged struct without fields still writes its
						// closing "None".
						if (Property.bNativeSerialized)
						{
							Bytes.insert(Bytes.end(), Property.Raw.begin(), Property.Raw.end());
						}
						else
						{
							WritePropertyList(Property.StructFields);
						}
						break;
					case EValueType::Other:
						Bytes.insert(Bytes.end(), Property.Raw.begin(), Property.Raw.end());
						break;
				}
			}
		};
	} // namespace

	std::vector<uint8_t> Write(const FSaveGameData& Data)
	{
		FWriter Writer;
		Writer.WriteSaveGame(Data);
		// A member of a local is not moved implicitly on return, so without the explicit move the
		// whole buffer would be copied.
		return std::move(Writer.Bytes);
	}
} // namespace SaveGameFormat
