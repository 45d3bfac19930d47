/*
 * Lets headers name the math types without including their definitions.
 */
#pragma once

struct FVector;
struct FVector2D;
struct FRotator;
struct FIntPoint;
struct FIntVector;
struct FRandomStream;
struct FMath;
