/*
 * Creates one holder per tax at construction, so the getters have an object to return from the
 * start. Only the import-tax holder can be replaced later.
 */
#include "model/impostos/imposto.h"

#include "model/impostos/cofins.h"
#include "model/impostos/csll.h"
#include "model/impostos/icms.h"
#include "model/impostos/ii.h"
#include "model/impostos/inss.h"
#include "model/impostos/ipi.h"
#include "model/impostos/irrf.h"
#include "model/impostos/iss.h"
#include "model/impostos/pis.h"
#include "model/impostos/trib_aproximados.h"

TImposto::TImposto()
    : iss_(std::make_unique<TISS>()),
      csll_(std::make_unique<TCSLL>()),
      irrf_(std::make_unique<TIRRF>()),
      pis_(std::make_unique<TPIS>()),
      cofins_(std::make_unique<TCOFINS>()),
      inss_(std::make_unique<TINSS>()),
      ipi_(std::make_unique<TIPI>()),
      icms_(std::make_unique<TICMS>()),
      ii_(std::make_unique<TII>()),
      tributosAproximados_(std::make_unique<TTribAproximados>())
{
}

// Defined here because the header only forward-declares the tax classes, and unique_ptr needs the
// complete types to delete them.
TImposto::~TImposto() = default;

TII* TImposto::GetII()
{
    // Reached after SetII was given a null pointer.
    if (!ii_)
        ii_ = std::make_unique<TII>();
    return ii_.get();
}

void TImposto::SetII(std::unique_ptr<TII> Valor)
{
    // Destroys the previous holder, so pointers obtained earlier from GetII become invalid.
    ii_ = std::move(Valor);
}
