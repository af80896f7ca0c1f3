/*
 * Keeps the product lines of a supplier as rows of LINHASFORNEC, keyed by supplier and line
 * together. Reading and deleting share one condition on the supplier, while inserting goes through
 * the model.
 */
#include "model/pedidos/parceiros/fornecedores/linhasfornec_dao.h"

namespace {

TCondicaoSQL linhasDoFornecedor(const QString& CodFornec)
{
    return TCondicaoSQL(QStringLiteral("CODFORNEC = :PCODFORNEC"), {{QStringLiteral("PCODFORNEC"), CodFornec}});
}

}  // namespace

TLinhasFornecDao::TLinhasFornecDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("LINHASFORNEC"), {QStringLiteral("CODFORNEC"), QStringLiteral("CODLINHA")})
{
}

QList<int> TLinhasFornecDao::LinhasDoFornecedor(const QString& CodFornec)
{
    QList<int> codigos;
    Selecionar(linhasDoFornecedor(CodFornec), {}, [&](const db::TLeitorModelo& l) {
        // Novo hands over a new object for the row; the unique_ptr frees it once its code has been
        // copied.
        const std::unique_ptr<TLinhaFornecedor> linha(l.Novo<TLinhaFornecedor>());
        codigos << linha->GetCodlinha();
        return true;
    });
    return codigos;
}

int TLinhasFornecDao::ExcluiLinhas(const QString& CodFornec)
{
    // With no model given, the condition alone picks the rows, not the two-column key.
    return ExcluirModelo(nullptr, linhasDoFornecedor(CodFornec));
}

void TLinhasFornecDao::InsereLinha(const QString& CodFornec, int CodLinha)
{
    TLinhaFornecedor linha;
    linha.SetCodfornec(CodFornec);
    linha.SetCodlinha(CodLinha);
    InserirModelo(&linha);
}
