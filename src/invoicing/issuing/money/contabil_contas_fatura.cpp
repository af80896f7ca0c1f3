// The account codes of the integration rules (INTCONTACTI) and the reduced
// accounts they stand for.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/money/contabil_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "model/fiscal/contabil/integracao_contabil_dao.h"
#include "params/financeiro/paractb.h"
#include "params/parametros_bo.h"
#include "rotinas/financeiro/rotinas_contabeis.h"

// Turns the account codes of the integration rules into reduced accounts through one query,
// created and prepared on first use and then kept for the life of the object. Each lookup opens
// that same query again, so a row found earlier is lost at the next one.
TSQLQuery& TContabilFatura::IntContaCtI()
{
    if (!intContaCtI_) {
        intContaCtI_ = std::make_unique<TSQLQuery>(m_.Conexao());
        TIntcontactiDao(m_.Conexao()).PreparaContasDoCodigo(*intContaCtI_);
    }
    return *intContaCtI_;
}

bool TContabilFatura::contasPorFilial() const
{
    const std::shared_ptr<const TParactb> paractb = m_.Parametros()->RetornaParactb();
    // Without accounting parameters the accounts count as shared by the branches.
    return paractb && paractb->GetContasporfilial() == QLatin1String("S");
}

bool TContabilFatura::FLocalizaIntContaCtI(const QString& CodEmpresa, const QString& CodConta)
{
    return FAbreIntContaCtIDbx(IntContaCtI(), CodEmpresa, CodConta, contasPorFilial());
}

bool TContabilFatura::FLocalizaContaRedu(const QString& CodEmpresa, const QString& CodConta, int& ContaRedu)
{
    // The order matters: the second call reads the row on which the first has just left the query.
    return FLocalizaIntContaCtI(CodEmpresa, CodConta)
           && FResolveContaIntegracaoDbx(IntContaCtI(), &dono_, contasPorFilial(), ContaRedu, CodEmpresa);
}
