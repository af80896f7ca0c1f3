/*
 * Loads and saves one branch's bank-slip settings, with CODEMPRESA given to the base class as the
 * key. Busca replaces a missing row with a default object, so callers tell the two apart by its
 * empty Codempresa.
 */
#include "params/faturamento/parafatemp.h"

#include "core/db/sql_connection.h"
#include "params/dao_parametros.h"

namespace {

const QString kDaoParafatemp = QStringLiteral("TParafatempDAO");

}  // namespace

TParafatempDAO::TParafatempDAO(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("PARAFATEMP"), {QStringLiteral("CODEMPRESA")})
{
}

std::unique_ptr<TParafatemp> TParafatempDAO::Busca(const QString& Codempresa)
{
    auto parafatemp = Primeiro(parametros::DaFilial(Codempresa));
    // The move is required: parafatemp is a named unique_ptr, which the conditional could not
    // copy.
    return parafatemp ? std::move(parafatemp) : std::make_unique<TParafatemp>();
}

bool TParafatempDAO::Inserir(const TParafatemp& Parafatemp)
{
    try {
        // InserirModelo takes a pointer it may write through, so it gets a copy and the caller's
        // object stays as it was.
        TParafatemp linha = Parafatemp;
        InserirModelo(&linha);
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("inserir"), kDaoParafatemp, e);
    }
    return true;
}

bool TParafatempDAO::Atualizar(const TParafatemp& Parafatemp)
{
    try {
        return AtualizarModelo(&Parafatemp) > 0;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("atualizar"), kDaoParafatemp, e);
    }
}
