/*
 * A fixed table ties each environment type to a layer with its colour and to a text style;
 * SetEnvType looks up the row and passes its values to the drawing's setters.
 */
#include "platform/settings/QuenorOptionStd.h"

namespace {

const CSkvEnvType kEnvTypes[] = {
    {CQuenorOptionStd::ENV_OUTLINE, "외곽선", 7, "STANDARD", "굴림"},
    {CQuenorOptionStd::ENV_DIMENSION, "치수선", 3, "DIMENSION", "굴림"},
};

}  // namespace

const CSkvEnvType* CQuenorOptionStd::GetEnvType(long nType)
{
    for (const CSkvEnvType& env : kEnvTypes) {
        if (env.m_nType == nType)
            return &env;
    }
    return nullptr;
}

BOOL CQuenorOptionStd::SetEnvType(CSkavraBase* pSkv, long nType, BOOL bLayerOnly, long nColor)
{
    const CSkvEnvType* pEnv = GetEnvType(nType);
    if (pSkv == nullptr || pEnv == nullptr)
        return FALSE;
    pSkv->SetLayer(pEnv->m_lpszLayer, pEnv->m_nColor);
    // Called for -1 too, so that a colour set earlier on the drawing does not carry over.
    pSkv->SetColor(nColor);
    if (!bLayerOnly)
        pSkv->SetTextStyle(pEnv->m_lpszTextStyle, pEnv->m_lpszFont);
    return TRUE;
}
