/*
 * Passes a GTIN to the registered check and, separately, tells from the branch's parameters
 * whether grades or units are to be checked. AplicaGrades and AplicaUnidades share paranfeComGtin,
 * where null already means no, and then each reads its own PARANFE column.
 */
#include "model/produto/comum/validacao_gtin.h"

#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "params/gerais/paradivemp.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

namespace validacaoGtin {

namespace {

// Asked for at each use and not kept, so the order of start-up does not fix an empty check here.
const Registro<Validador>::Valor& validador()
{
    return Registro<Validador>::atual();
}

// The common part of both tests; the PARANFE row of the branch when it holds.
std::shared_ptr<const TParanfe> paranfeComGtin(TSQLConnection* Conexao)
{
    if (!configuracoesFiscais::FUtilizaNFe(Conexao))
        return nullptr;
    TParametrosBO* p = TParametrosBO::getInstancia();
    const QString filial = ValoresLogin().FilialLogada;
    auto nfe = p->RetornaParanfe(filial);
    // Trimmed first, so padding in the column does not matter, but the text must match: "4.0" is
    // not accepted.
    if (!nfe || nfe->GetVersaolayout().trimmed() != QLatin1String("4.00"))
        return nullptr;
    if (p->RetornaParaDivEmp(filial, QStringLiteral("ENVIARSEMGTIN"))->GetCampoInteger() != 1)
        return nullptr;
    return nfe;
}

}  // namespace

bool Valida(const QString& Codigo, bool Perguntar)
{
    if (!validador())
        throw Exception(QStringLiteral("Rotina não implementada!"));
    return validador()(Codigo, Perguntar);
}

bool AplicaGrades(TSQLConnection* Conexao)
{
    const auto nfe = paranfeComGtin(Conexao);
    // The null test must stay first, since nfe is empty whenever the common conditions fail.
    return nfe && nfe->GetUsarrefgrade().trimmed() == QLatin1String("S");
}

bool AplicaUnidades(TSQLConnection* Conexao)
{
    const auto nfe = paranfeComGtin(Conexao);
    return nfe && nfe->GetUsarrefunidade() == 1;
}

}  // namespace validacaoGtin
