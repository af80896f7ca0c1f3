/*
 * Builds the taxes of an item with one holder per tax and swaps single holders through
 * EntregarValor. GetII is the one getter that may change the object, since it fills an empty slot.
 */
#include "model/impostos/tributos/imposto.h"

#include "model/impostos/motor/entrega.h"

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

TImposto::~TImposto() = default;

void TImposto::SetISS(TISS* Valor) { EntregarValor(iss_, Valor); }
void TImposto::SetCSLL(TCSLL* Valor) { EntregarValor(csll_, Valor); }
void TImposto::SetIRRF(TIRRF* Valor) { EntregarValor(irrf_, Valor); }
void TImposto::SetPIS(TPIS* Valor) { EntregarValor(pis_, Valor); }
void TImposto::SetCOFINS(TCOFINS* Valor) { EntregarValor(cofins_, Valor); }
void TImposto::SetINSS(TINSS* Valor) { EntregarValor(inss_, Valor); }
void TImposto::SetIPI(TIPI* Valor) { EntregarValor(ipi_, Valor); }
void TImposto::SetICMS(TICMS* Valor) { EntregarValor(icms_, Valor); }
void TImposto::SetTributosAproximados(TTribAproximados* Valor) { EntregarValor(tributosAproximados_, Valor); }

// Not const, because reading may create the holder. After SetII(nullptr) the next call makes one
// and keeps it, so later calls return the same pointer; a caller therefore cannot detect a nil II
// through this getter.
TII* TImposto::GetII()
{
    if (!ii_)
        ii_ = std::make_unique<TII>();
    return ii_.get();
}

void TImposto::SetII(TII* Valor)
{
    EntregarValor(ii_, Valor);
}
