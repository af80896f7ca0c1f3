/*
 * Copies the tax facts of the session's branch into a plain struct, so the state test needs no
 * further lookup.
 */
#include "model/impostos/beneficios/filial_tributaria.h"

#include "access/sessao/sessao.h"
#include "core/db/cache_execucao.h"
#include "params/parametros_bo.h"
#include "params/faturamento/paranfe.h"

TFilialTributaria TFilialTributaria::DaSessao(TParametrosBO& Parametros)
{
    const TFiliais* filial = TSessao::get()->RetornaFilial();
    TFilialTributaria f;
    f.CodEmpresa = filial->GetCodempresa();
    f.Estado = filial->GetEstado().trimmed();
    f.Sigla = (filial->GetUF() ? filial->GetUF()->GetEstado() : filial->GetEstado()).trimmed();
    f.RegimeSimples = filial->GetRegimetributario() == QLatin1String("S");
    // The key holds the connection's address and the branch code, so two open connections or two
    // branches do not share an entry.
    const auto paranfe = TCacheExecucao::Obter<TParanfe>(
        QStringLiteral("ParametrosNFeDaFilial|%1|%2").arg(reinterpret_cast<quintptr>(Parametros.Conexao())).arg(f.CodEmpresa),
        [&] { return std::shared_ptr<const TParanfe>(Parametros.BuscaParanfe(f.CodEmpresa)); });
    f.CrtSimples = paranfe && paranfe->GetCodregtribut() == QLatin1String("1");
    return f;
}

bool TFilialTributaria::EstadoListado(const QString& Lista) const
{
    // contains() finds an empty text in every list, hence the first test.
    return !Sigla.isEmpty() && Lista.contains(Sigla);
}
