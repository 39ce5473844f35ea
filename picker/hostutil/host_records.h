// Records of the image editor that the host-utility library works on, in the
// host's 32-bit layout: its buffer and resource tables, two tables known only
// by their count of procedures, and the request of its colour procedure (the
// scripting record and its tables are in scripting.h). Every callback table
// starts with a signed 16-bit version and a signed 16-bit count of
// procedures (see callback_tables.h).
#pragma once

#include "records.h"

// A procedure that the picker never calls; only its presence is tested.
typedef void (*HostProcedure)();

// A block of memory that the host hands out; opaque to the plug-in.
typedef struct HostBufferOpaque *HostBufferRef;

struct HostBufferCallbacks
{
  int16_t version;  // 2
  int16_t count;    // at least 5
  HostResult (*allocateBuffer)(int32_t size, HostBufferRef *buffer);
  void *(*lockBuffer)(HostBufferRef buffer, uint8_t moveHigh);
  void (*unlockBuffer)(HostBufferRef buffer);
  void (*freeBuffer)(HostBufferRef buffer);
  int32_t (*bufferSpace)();  // bytes the host can still hand out
};
static_assert(offsetof(HostBufferCallbacks, count) == 2, "count");
static_assert(offsetof(HostBufferCallbacks, allocateBuffer) == 4, "allocateBuffer");
static_assert(offsetof(HostBufferCallbacks, lockBuffer) == 8, "lockBuffer");
static_assert(offsetof(HostBufferCallbacks, unlockBuffer) == 12, "unlockBuffer");
static_assert(offsetof(HostBufferCallbacks, freeBuffer) == 16, "freeBuffer");
static_assert(offsetof(HostBufferCallbacks, bufferSpace) == 20, "bufferSpace");
static_assert(sizeof(HostBufferCallbacks) == 24, "HostBufferCallbacks");

// Resources that the host keeps by four-character type and index.
struct HostResourceCallbacks
{
  int16_t version;  // 3
  int16_t count;    // at least 4
  int16_t (*countResources)(uint32_t type);
  HostHandle (*getResource)(uint32_t type, int16_t index);
  void (*deleteResource)(uint32_t type, int16_t index);
  HostResult (*addResource)(uint32_t type, HostHandle data);
};
static_assert(offsetof(HostResourceCallbacks, countResources) == 4, "countResources");
static_assert(offsetof(HostResourceCallbacks, getResource) == 8, "getResource");
static_assert(offsetof(HostResourceCallbacks, deleteResource) == 12, "deleteResource");
static_assert(offsetof(HostResourceCallbacks, addResource) == 16, "addResource");
static_assert(sizeof(HostResourceCallbacks) == 20, "HostResourceCallbacks");

// Tables of two and of three procedures (version 1) whose procedures the
// picker never calls; it only tests that they are there.
struct TwoProcTable
{
  int16_t version;
  int16_t count;
  HostProcedure procedures[2];
};
static_assert(offsetof(TwoProcTable, procedures) == 4, "procedures");
static_assert(sizeof(TwoProcTable) == 12, "TwoProcTable");

struct ThreeProcTable
{
  int16_t version;
  int16_t count;
  HostProcedure procedures[3];
};
static_assert(offsetof(ThreeProcTable, procedures) == 4, "procedures");
static_assert(sizeof(ThreeProcTable) == 16, "ThreeProcTable");

// Four 16-bit colour components in order.
struct ColorQuad
{
  uint16_t components[4];
};
static_assert(sizeof(ColorQuad) == 8, "ColorQuad");

enum : int16_t
{
  ColorPickSelector = 0,
  ColorConvertSelector = 1,
};

// The record handed to the host's colour procedure.
struct ColorProcRequest
{
  uint32_t requestSize;  // 36
  int16_t requestSelector;
  int16_t fromSpace;
  int16_t toSpace;       // a pick hands -1 in and gets the picked colour's space back
  uint8_t unwritten10[2];
  uint32_t reserved12;
  uint32_t reserved16;
  ColorQuad requestColor;
  uint32_t reserved28;
  uint32_t pickParameter;
};
static_assert(offsetof(ColorProcRequest, requestSelector) == 4, "requestSelector");
static_assert(offsetof(ColorProcRequest, fromSpace) == 6, "fromSpace");
static_assert(offsetof(ColorProcRequest, toSpace) == 8, "toSpace");
static_assert(offsetof(ColorProcRequest, unwritten10) == 10, "unwritten10");
static_assert(offsetof(ColorProcRequest, reserved12) == 12, "reserved12");
static_assert(offsetof(ColorProcRequest, reserved16) == 16, "reserved16");
static_assert(offsetof(ColorProcRequest, requestColor) == 20, "requestColor");
static_assert(offsetof(ColorProcRequest, reserved28) == 28, "reserved28");
static_assert(offsetof(ColorProcRequest, pickParameter) == 32, "pickParameter");
static_assert(sizeof(ColorProcRequest) == 36, "ColorProcRequest");

// The host's colour procedure: works on the request, gives 0 on success.
typedef HostResult (*HostColorProc)(ColorProcRequest *request);
