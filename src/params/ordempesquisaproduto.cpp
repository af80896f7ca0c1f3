#include "params/ordempesquisaproduto.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/col_ordempesquisaproduto.h"
#include "params/linha_parametros.h"

#include <exception>

std::unique_ptr<TColOrdempesquisaproduto> TOrdempesquisaprodutoDaoImpl::BuscaPorEmpresa(const QString& Codempresa)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("SELECT * FROM Ordempesquisaproduto WHERE CodEmpresa = :CodEmpresa "
                                  "ORDER BY OrdemPesq");
        q.ParamByName(QStringLiteral("CodEmpresa")).SetAsString(Codempresa);
        q.Open();
        if (q.IsEmpty())
            return nullptr;
        auto lista = std::make_unique<TColOrdempesquisaproduto>();
        for (; !q.Eof(); q.Next()) {
            auto item = std::make_unique<TOrdempesquisaproduto>();
            linhaParametros::LerModelo(q, item.get());
            lista->Add(item.release());
        }
        return lista;
    } catch (const std::exception&) {
        return nullptr;
    }
}
