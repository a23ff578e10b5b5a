// The host's drawing standards: the layer and text style that each drawing
// environment type gives a drawing.
#pragma once

#include "platform/afx/afx.h"
#include "platform/drawing/Skavra.h"

// One environment type.
class CSkvEnvType {
public:
    long m_nType;
    LPCTSTR m_lpszLayer;
    long m_nColor;          // the layer's colour
    LPCTSTR m_lpszTextStyle;
    LPCTSTR m_lpszFont;
};

class CQuenorOptionStd {
public:
    enum {
        ENV_OUTLINE = 4,     // outlines of sections: layer "외곽선", colour 7, text style "STANDARD"
        ENV_DIMENSION = 40   // dimensions: layer "치수선", colour 3, text style "DIMENSION"
    };

    // The environment type nType, or NULL for a type that is not defined.
    static const CSkvEnvType* GetEnvType(long nType);

    // Gives pSkv the layer (with its colour) and the text style of the
    // environment type nType for what it draws next; bLayerOnly keeps the
    // drawing's text style. nColor -1 draws in the layer's colour, another
    // colour index in that colour. FALSE, and pSkv unchanged, for an unknown
    // type or a NULL drawing.
    static BOOL SetEnvType(CSkavraBase* pSkv, long nType, BOOL bLayerOnly = FALSE, long nColor = -1);
};
