// Description of a named image: its file and how it is drawn.
#pragma once

#include <vector>

#include "platform/CString.h"
#include "platform/WinGdiTypes.h"

class XmlImageInfo {
public:
    virtual ~XmlImageInfo() = default;

    CString m_name;
    CString m_file;
    LONG m_specificPath = 0;        // the file lies under the specific path
    DWORD m_drawType = 0;           // OPAQUE, TRANSPARENT, ALPHABLEND
    BYTE m_alphaValue = 0;          // low byte of the attribute's number
    DWORD m_maskColor = 0xFFFFFFFF; // none
    LONG m_count = 0;               // frames or cells
    LONG m_delay = 0;               // time between frames
    std::vector<RECT> m_frames;     // from "RECT", in file order
    std::vector<RECT> m_regions;    // from "REGION", in file order
};
