#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Input/Events.h"
#include "Layout/Geometry.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "UserWidget.generated.h"

class APlayerController;
class SObjectWidget;
class UGameInstance;
class UWidgetTree;
class UWorld;

/**
 * A screen, or a part of one, made from its class's layout: a tree of named widgets. Each reflected
 * widget property of the class whose name is a widget of the layout receives that widget.
 */
UCLASS(Abstract, BlueprintType, Blueprintable)
class UMG_API UUserWidget : public UWidget
{
	GENERATED_BODY()

public:
	UUserWidget();
	~UUserWidget() override;

	UPROPERTY()
	TObjectPtr<UWidgetTree> WidgetTree;

	/** Builds the widget tree from the class's layout and fills the properties it names; CreateWidget calls it. */
	virtual bool Initialize();

	/** Puts the widget on the game's screen at a layer; higher layers are drawn over lower ones. */
	UFUNCTION(BlueprintCallable)
	void AddToViewport(int32 ZOrder = 0);

	/** Takes the widget off the screen (or out of its panel); harmless when it is not shown. */
	void RemoveFromParent() override;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsInViewport() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	UGameInstance* GetGameInstance() const;

	/** The player controller it was made for, else the game's first local player's, if there is one. */
	UFUNCTION(BlueprintCallable, BlueprintPure)
	APlayerController* GetOwningPlayer() const;

	UWorld* GetWorld() const override;

	UWidget* GetWidgetFromName(const FName& Name) const;

	/** Whether its construction hook has run since it was last put on the screen. */
	bool IsConstructed() const { return bConstructed; }

	/** The one made for a widget inside another, with the same game instance. */
	static UUserWidget* CreateWidgetInstance(APlayerController& OwningPlayer, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);
	static UUserWidget* CreateWidgetInstance(UGameInstance& OwningGameInstance, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);
	static UUserWidget* CreateWidgetInstance(UWorld& World, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);
	static UUserWidget* CreateWidgetInstance(UWidget& OwningWidget, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);
	static UUserWidget* CreateWidgetInstance(UWidgetTree& OwningWidgetTree, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);

protected:
	/** Runs each time the widget is put on the screen; the base raises the content's Construct event. */
	virtual void NativeConstruct();
	/** Runs each time the widget is taken off the screen; the base raises the content's Destruct event. */
	virtual void NativeDestruct();
	/** Every frame while shown, also while paused; the base raises the content's Tick event. */
	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime);

	/** A key went down while the widget is shown; the base asks the content's OnKeyDown. True when handled. */
	virtual bool NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent);

	UFUNCTION(BlueprintImplementableEvent)
	FEventReply OnKeyDown(FGeometry MyGeometry, FKeyEvent InKeyEvent);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Construct"))
	void Construct();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Destruct"))
	void Destruct();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void Tick(FGeometry MyGeometry, float InDeltaTime);

private:
	friend class SObjectWidget;

	static UUserWidget* CreateInstanceInternal(UObject* Outer, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);
	void BuildWidgetTree();
	void BindWidgetProperties();
	/** Nested user widgets first, then this one, as the screen is built from the inside out. */
	void ConstructShown();
	void DestructShown();
	void TickShown(float InDeltaTime);
	/** Nested user widgets hear a key before the one around them, as an event bubbles up. */
	bool KeyDownShown(const FKey& Key);
	TArray<UUserWidget*> GetNestedUserWidgets() const;

	TUniquePtr<SObjectWidget> ViewportWidget;
	TWeakObjectPtr<APlayerController> OwningPlayer;
	bool bInitialized = false;
	bool bConstructed = false;
};

/** Makes a user widget of the class for its owner (a game instance, a world or another widget); none for an empty or abstract class. */
template <typename WidgetT = UUserWidget, typename OwnerType = UObject>
WidgetT* CreateWidget(OwnerType OwningObject, TSubclassOf<UUserWidget> UserWidgetClass = WidgetT::StaticClass(), FName WidgetName = NAME_None)
{
	if (!OwningObject)
	{
		return nullptr;
	}
	return Cast<WidgetT>(UUserWidget::CreateWidgetInstance(*OwningObject, UserWidgetClass, WidgetName));
}
