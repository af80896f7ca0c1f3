/*
 * Reads one professional, then follows the codes in its row to the branch and the seller. The row
 * is read first, the two lookups come after it, and the seller brings its own branch along. The
 * DAOs for both lookups are made on first need and kept, on this DAO's connection.
 */
#include "model/pedidos/parceiros/vendedores/profissional_dao.h"

#include "core/db/sql_query.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

namespace {

// Seller codes are four characters: a longer code keeps its last four, a
// shorter one is padded with zeros.
QString codigoVendedor(const QString& Codigo)
{
    // Trimming comes first so that stored blanks don't count as characters: " 12 " becomes "0012"
    // and "000123" becomes "0123".
    const QString c = Codigo.trimmed();
    return c.size() > 4 ? c.right(4) : c.rightJustified(4, QLatin1Char('0'));
}

}  // namespace

TProfissionalDao::TProfissionalDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PROFISSIONAL"), {QStringLiteral("CODPROF"), QStringLiteral("CODEMPRESA")})
{
}

TProfissionalDao::~TProfissionalDao() = default;

std::unique_ptr<TProfissional> TProfissionalDao::RetornaProfissional(const QString& Codprof,
                                                                     const QString& Codempresa)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT * FROM PROFISSIONAL WHERE CODPROF = :CODPROF AND CODEMPRESA = :CODEMPRESA"),
                            TCondicaoSQL({}, {{QStringLiteral("CODPROF"), Codprof},
                                              {QStringLiteral("CODEMPRESA"), Codempresa}}));
    std::unique_ptr<TProfissional> p;
    QString filial, vendedor;
    Percorrer(q, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        p.reset(l.Novo<TProfissional>());
        filial = q.FieldByName(QStringLiteral("CODEMPRESA")).AsString();
        vendedor = q.FieldByName(QStringLiteral("CODVENDEDOR")).AsString();
        return false;
    });
    if (!p)
        return nullptr;
    if (!filial.trimmed().isEmpty()) {
        if (!filiais_)
            filiais_ = std::make_unique<TFiliaisDao>(Conexao());
        p->SetFilial(filiais_->Busca(filial));
    }
    if (!vendedor.trimmed().isEmpty()) {
        if (!vendedores_)
            vendedores_ = std::make_unique<TVendedorDaoImpl>(Conexao());
        // A code without a seller puts null in place of the constructor's empty seller, hence the
        // test below.
        p->SetVendedor(vendedores_->RetornaVendedor(codigoVendedor(vendedor)));
    }
    // FilialVendedor becomes the very object the seller holds; for a blank seller code that is the
    // empty seller's empty branch.
    if (p->GetVendedor() && p->GetVendedor()->GetFilial())
        p->SetFilialVendedor(p->GetVendedor()->GetFilial());
    return p;
}
