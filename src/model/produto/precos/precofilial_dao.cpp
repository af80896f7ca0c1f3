/*
 * Reads and updates the prices a product has in one branch. While a run is active, rows are kept
 * in the run's cache under a key made of connection, branch and product, which the single read and
 * the bulk preload share; a preloaded product is therefore served without another query. A product
 * known to have no row is kept as a null entry. Outside a run each read goes to the database.
 */
#include "model/produto/precos/precofilial_dao.h"

#include "core/db/sql_query.h"

#include "core/db/cache_execucao.h"

#include <QSet>

TPrecofilialDaoImpl::TPrecofilialDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRECOFILIAL"), {QStringLiteral("CODEMPRESA"), QStringLiteral("CODPROD")})
{
}

namespace {

QString chavePrecoFilial(const TCustomConnection* Conexao, const QString& CodEmpresa, const QString& CodProd)
{
    // The connection's address keeps rows read on different connections apart. Both codes go in
    // through one arg call, so a percent sign inside a code is not taken for a placeholder.
    return QStringLiteral("PRECOFILIAL|%1|%2|%3").arg(reinterpret_cast<quintptr>(Conexao)).arg(CodEmpresa, CodProd);
}

}  // namespace

std::unique_ptr<TPrecofilial> TPrecofilialDaoImpl::RetornaPrecofilial(const QString& CodEmpresa, const QString& CodProd)
{
    const auto ler = [&] {
        return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD"),
                                     {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODPROD"), CodProd}}));
    };
    if (!TCacheExecucao::Ativo())
        return ler();
    // The loader passed here supplies the row when the cache has none for this key.
    const auto guardado = TCacheExecucao::Obter<TPrecofilial>(chavePrecoFilial(Conexao(), CodEmpresa, CodProd),
                                                              [&] { return std::shared_ptr<const TPrecofilial>(ler()); });
    // The caller gets a copy of its own: what it changes stays out of the run's row.
    return guardado ? std::make_unique<TPrecofilial>(*guardado) : nullptr;
}

void TPrecofilialDaoImpl::PreCarregar(const QString& CodEmpresa, const QStringList& CodProds)
{
    if (!TCacheExecucao::Ativo() || CodEmpresa.isEmpty())
        return;
    // The list holds the codes to query and the set the codes still without a row. For A, B, A and
    // a blank code both start with A and B; if only A has a row in the branch, B remains in the
    // set and is stored as null.
    QStringList faltam;
    QSet<QString> vistos;
    for (const QString& codprod : CodProds) {
        if (codprod.isEmpty() || vistos.contains(codprod)
            || TCacheExecucao::Guardado(chavePrecoFilial(Conexao(), CodEmpresa, codprod)))
            continue;
        vistos.insert(codprod);
        faltam << codprod;
    }
    PercorrerEmLotes(QStringLiteral("CODPROD"), faltam, [&](std::unique_ptr<TPrecofilial> Linha) {
        // Copied before the row is moved into the cache, since the code is still needed for the
        // set and the key.
        const QString codprod = Linha->GetCodprod();
        // The batches select by product alone, so rows of other branches arrive too and are
        // dropped here. Removing the code from the set also means that only its first row is
        // stored.
        if (Linha->GetCodempresa() == CodEmpresa && vistos.remove(codprod))
            TCacheExecucao::Guardar<TPrecofilial>(chavePrecoFilial(Conexao(), CodEmpresa, codprod), std::move(Linha));
    });
    // The products without a row in the branch have none for the run.
    for (const QString& codprod : std::as_const(vistos))
        TCacheExecucao::Guardar<TPrecofilial>(chavePrecoFilial(Conexao(), CodEmpresa, codprod), nullptr);
}

int TPrecofilialDaoImpl::AtualizaPrecos(const QString& CodProd, const QString& CodEmpresa, const double (&Precos)[4])
{
    // The condition has no text and only carries the parameters, as the statement already has its
    // WHERE. Precos[0] goes to PRECO and Precos[3] to PRECO4; a result of 0 means the branch has
    // no row, and none is created.
    TSQLQuery& u = Consulta(QStringLiteral("UPDATE PRECOFILIAL SET PRECO = :PRECO1, PRECO2 = :PRECO2, PRECO3 = :PRECO3, "
                                           "PRECO4 = :PRECO4 WHERE CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"),
                            TCondicaoSQL({}, {{QStringLiteral("PRECO1"), Precos[0]},
                                              {QStringLiteral("PRECO2"), Precos[1]},
                                              {QStringLiteral("PRECO3"), Precos[2]},
                                              {QStringLiteral("PRECO4"), Precos[3]},
                                              {QStringLiteral("CODPROD"), CodProd},
                                              {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
    u.ExecSQL();
    return u.RowsAffected();
}
