#include "params/modelorelatoriodav.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/col_modelorelatoriodav.h"
#include "params/linha_parametros.h"

std::unique_ptr<TColModelorelatoriodav> TModelorelatoriodavDaoImpl::BuscaPorEmpresa(const QString& Codempresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT Modelorelatoriodav.Codempresa, Modelorelatoriodav.Nomemodelorelatorio "
                              "FROM Modelorelatoriodav WHERE CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColModelorelatoriodav>();
    for (; !q.Eof(); q.Next()) {
        auto item = std::make_unique<TModelorelatoriodav>();
        linhaParametros::LerModelo(q, item.get());
        lista->Add(item.release());
    }
    return lista;
}
