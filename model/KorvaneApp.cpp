/*
 * Defines the project object's defaulted constructor and destructor outside the class.
 */
#include "model/KorvaneApp.h"

CKorvaneApp::CKorvaneApp() = default;
CKorvaneApp::~CKorvaneApp() = default;
