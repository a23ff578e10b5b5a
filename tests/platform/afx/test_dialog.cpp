#include <gtest/gtest.h>

#include "platform/afx/afx.h"

TEST(CDataExchange, CarriesTheDialogAndTheDirection)
{
    CWnd dialog;
    CDataExchange save(&dialog, TRUE), load(&dialog, FALSE);
    EXPECT_EQ(save.m_pDlgWnd, &dialog);
    EXPECT_TRUE(save.m_bSaveAndValidate);
    EXPECT_FALSE(load.m_bSaveAndValidate);
}
