// The multimedia MIDI output functions of winmm (mmeapi.h, brought in by mmsystem.h): devices by index,
// handles of opened devices, short messages and the device volume.
#pragma once

#include <winsim/windef.h>

typedef UINT MMRESULT;
DECLARE_HANDLE(HMIDIOUT);
typedef HMIDIOUT* LPHMIDIOUT;

#define MMSYSERR_NOERROR 0
#define MMSYSERR_ERROR 1
#define MMSYSERR_BADDEVICEID 2
#define MMSYSERR_NOTENABLED 3
#define MMSYSERR_ALLOCATED 4
#define MMSYSERR_INVALHANDLE 5
#define MMSYSERR_NODRIVER 6
#define MMSYSERR_NOMEM 7
#define MMSYSERR_NOTSUPPORTED 8
#define MMSYSERR_INVALFLAG 10
#define MMSYSERR_INVALPARAM 11

#define MIDI_MAPPER ((UINT)-1)
#define CALLBACK_NULL 0x00000000

extern "C" {

UINT WINAPI midiOutGetNumDevs(void);
MMRESULT WINAPI midiOutOpen(LPHMIDIOUT phmo, UINT uDeviceID, DWORD_PTR dwCallback, DWORD_PTR dwInstance,
                            DWORD fdwOpen);
MMRESULT WINAPI midiOutClose(HMIDIOUT hmo);
MMRESULT WINAPI midiOutShortMsg(HMIDIOUT hmo, DWORD dwMsg);
MMRESULT WINAPI midiOutReset(HMIDIOUT hmo);
// The handle may also be a device identifier cast to HMIDIOUT.
MMRESULT WINAPI midiOutGetVolume(HMIDIOUT hmo, LPDWORD pdwVolume);
MMRESULT WINAPI midiOutSetVolume(HMIDIOUT hmo, DWORD dwVolume);
}
