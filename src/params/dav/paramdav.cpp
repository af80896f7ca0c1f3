/*
 * Implements the ownership side of the branch settings model. Each setter moves a dependent object
 * in and so destroys the one held before, which leaves pointers taken earlier from the matching
 * getter dangling. The payment-form setter also derives a cached flag from the object it receives.
 */
#include "params/dav/paramdav.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/dav/col_modelorelatoriodav.h"
#include "params/gerais/col_ordempesquisaproduto.h"
#include "params/dav/col_prazoscontraentrega.h"
#include "params/dav/col_usuarioalteraprecodav.h"
#include "params/pdv/configbalanca.h"
#include "params/dav/formapagtodav.h"
#include "params/dav/formapgtoavistanodav.h"
#include "params/dav/parambalancadav.h"
#include "params/vendas/pararentabilidade.h"
#include "params/dav/tipodoctocontasreceberdav.h"

// Constructor and destructor are defined here because the header just forward-declares the
// dependent types, and unique_ptr needs the complete type to delete its object.
TParamdav::TParamdav() = default;
TParamdav::~TParamdav() = default;

void TParamdav::SetPararentabilidade(std::unique_ptr<TPararentabilidade> Valor)
{
    pararentabilidade_ = std::move(Valor);
}

void TParamdav::SetParambalancadav(std::unique_ptr<TParambalancadav> Valor)
{
    parambalancadav_ = std::move(Valor);
}

void TParamdav::SetFormapagtodav(std::unique_ptr<TFormapagtodav> Valor)
{
    formapagtodav_ = std::move(Valor);
    // Read through the member, since Valor is empty after the move.
    const TFormapagtodav* f = formapagtodav_.get();
    if (!f)
        return;
    const QString sim = QStringLiteral("S");
    // The text flags must match "S" exactly, so "s" or an empty string counts as off. With every
    // flag "N", a digital wallet of 1 gives true and one of 2 gives false. The result is a
    // snapshot: changing the row object later through GetFormapagtodav does not update it.
    formaPagamentoDavAtiva_ = f->GetDinheiro() == sim || f->GetCheque() == sim || f->GetReceber() == sim
                              || f->GetConvenio() == sim || f->GetTicket() == sim || f->GetCartao() == sim
                              || f->GetFinanceira() == sim || f->GetCreditos() == sim || f->GetDepositos() == sim
                              || f->GetCarteiraDigital() == 1;
}

void TParamdav::SetFormapgtoavistanodav(std::unique_ptr<TFormapgtoavistanodav> Valor)
{
    formapgtoavistanodav_ = std::move(Valor);
}

void TParamdav::SetColModelorelatoriodav(std::unique_ptr<TColModelorelatoriodav> Valor)
{
    colModelorelatoriodav_ = std::move(Valor);
}

void TParamdav::SetColUsuarioalteraprecodav(std::unique_ptr<TColUsuarioalteraprecodav> Valor)
{
    colUsuarioalteraprecodav_ = std::move(Valor);
}

void TParamdav::SetTipodoctocontasreceberdav(std::unique_ptr<TTipodoctocontasreceberdav> Valor)
{
    tipodoctocontasreceberdav_ = std::move(Valor);
}

void TParamdav::SetColOrdempesquisaproduto(std::unique_ptr<TColOrdempesquisaproduto> Valor)
{
    colOrdempesquisaproduto_ = std::move(Valor);
}

void TParamdav::SetColPrazoscontraentrega(std::unique_ptr<TColPrazoscontraentrega> Valor)
{
    colPrazoscontraentrega_ = std::move(Valor);
}

void TParamdav::SetConfigBalanca(std::unique_ptr<TConfigBalanca> Valor)
{
    configBalanca_ = std::move(Valor);
}
