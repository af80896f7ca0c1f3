/*
 * Looks up the latest stock movement for the given keys and date through TMvgeralDao and passes
 * its cost price on to the product cost code.
 */
#include "model/estoque/movimento/ultimo_movimento_mvgeral.h"

#include "core/conexao/conexao.h"
#include "model/estoque/movimento/mvgeral_dao.h"

std::optional<double> TUltimoMovimentoMvgeral::PrecoCustoUltimoMovimento(const QString& CodProd,
                                                                         const QString& CodGrade,
                                                                         const QString& CodEmpresa,
                                                                         const QString& TipoMov,
                                                                         const QString& TipoAgente,
                                                                         const QDateTime& Data)
{
    TMvgeralDao dao(TConexao::getInstancia()->GetConexao());
    const auto movimento = dao.RetornaUltimoMovimento(CodProd, CodGrade, CodEmpresa, TipoMov, TipoAgente, Data);
    // An empty answer means that no movement was found, which callers can tell apart from a
    // movement whose cost is 0.
    if (!movimento)
        return std::nullopt;
    return movimento->GetPrecocusto();
}
