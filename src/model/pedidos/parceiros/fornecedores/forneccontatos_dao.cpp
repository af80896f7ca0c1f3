/*
 * Reads, replaces and removes a supplier's contacts in FORNECCONTATOS. Reading and deleting share
 * one condition on CODFORNEC, so both cover the same rows; inserting takes one contact at a time.
 */
#include "model/pedidos/parceiros/fornecedores/forneccontatos_dao.h"

namespace {

TCondicaoSQL contatosDoFornecedor(const QString& CodFornec)
{
    return TCondicaoSQL(QStringLiteral("CODFORNEC = :PCODFORNEC"), {{QStringLiteral("PCODFORNEC"), CodFornec}});
}

}  // namespace

TFornecContatosDao::TFornecContatosDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("FORNECCONTATOS"), {QStringLiteral("CODFORNEC"), QStringLiteral("CONTATO")})
{
}

std::unique_ptr<TColFornecContatos> TFornecContatosDao::ContatosDoFornecedor(const QString& CodFornec)
{
    auto lista = std::make_unique<TColFornecContatos>();
    Acrescentar(*lista, contatosDoFornecedor(CodFornec));
    return lista;
}

int TFornecContatosDao::ExcluiContatos(const QString& CodFornec)
{
    // No model object is passed, so the condition alone selects the rows.
    return ExcluirModelo(nullptr, contatosDoFornecedor(CodFornec));
}

void TFornecContatosDao::InsereContato(TFornecContato& Contato)
{
    InserirModelo(&Contato);
}
