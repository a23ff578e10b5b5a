// The project object a host keeps: the project model with its geometry.
#pragma once

#include "model/KorvaneData.h"

class CKorvaneApp : public CKorvaneData {
public:
    CKorvaneApp();
    ~CKorvaneApp() override;
    CKorvaneApp& operator=(const CKorvaneApp& obj)
    {
        CKorvaneData::operator=(obj);
        return *this;
    }
};
