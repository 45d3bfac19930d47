#pragma once

#include "UObject/ScriptDelegates.h"

// Each declares an event type; the header tool writes its Broadcast and its reflected signature.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName)                    \
	class DelegateName : public TBaseDynamicMulticastDelegate<DelegateName> \
	{                                                                       \
	public:                                                                 \
		void Broadcast() const;                                             \
		static UFunction* StaticSignature();                                \
	};

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type, Param1Name) \
	class DelegateName : public TBaseDynamicMulticastDelegate<DelegateName, Param1Type>   \
	{                                                                                     \
	public:                                                                               \
		void Broadcast(Param1Type Param1Name) const;                                      \
		static UFunction* StaticSignature();                                              \
	};

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name) \
	class DelegateName : public TBaseDynamicMulticastDelegate<DelegateName, Param1Type, Param2Type>                \
	{                                                                                                              \
	public:                                                                                                        \
		void Broadcast(Param1Type Param1Name, Param2Type Param2Name) const;                                        \
		static UFunction* StaticSignature();                                                                       \
	};

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name) \
	class DelegateName : public TBaseDynamicMulticastDelegate<DelegateName, Param1Type, Param2Type, Param3Type>                              \
	{                                                                                                                                        \
	public:                                                                                                                                  \
		void Broadcast(Param1Type Param1Name, Param2Type Param2Name, Param3Type Param3Name) const;                                           \
		static UFunction* StaticSignature();                                                                                                 \
	};
