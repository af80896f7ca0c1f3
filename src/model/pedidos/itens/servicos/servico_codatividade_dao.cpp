// The writes of TServico_codatividadeDao and the activity checks of the entry form.
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/pedidos/itens/servicos/servico_codatividade.h"

void TServico_codatividadeDao::GravaCodigoAtividade(const QString& Codprod, const QString& Codmunicipio,
                                                    const QString& Codigoatividade, const QString& Codigolistaservico)
{
    // Product and city select the row to overwrite, and activity and list item are the values
    // replaced. Without the MATCHING clause Firebird would fall back on the table's primary key to
    // find the row.
    db::ExecutarSql(Conexao(), QStringLiteral("UPDATE OR INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, "
                                              "CODIGOATIVIDADE, CODIGOLISTASERVICO) VALUES (:COD, :MUN, :ATIV, "
                                              ":LISTA) MATCHING (CODPROD, CODMUNICIPIO)"),
                               {{QStringLiteral("COD"), Codprod}, {QStringLiteral("MUN"), Codmunicipio},
                                {QStringLiteral("ATIV"), Codigoatividade},
                                {QStringLiteral("LISTA"), Codigolistaservico}});
}

// Takes the product's rows in every city, not just one. In a save it has to run before Incluir,
// because run afterwards it would delete the row just added.
void TServico_codatividadeDao::ExcluirDoProduto(const QString& Codprod)
{
    db::ExecutarSql(Conexao(), QStringLiteral("Delete From servico_codatividade where CodProd = :PCodProd"),
                    {{QStringLiteral("PCodProd"), Codprod}});
}

void TServico_codatividadeDao::Incluir(const TServico_codatividade& Linha)
{
    // A plain INSERT, unlike GravaCodigoAtividade: it does not look for a row of the same product
    // and city, so it relies on ExcluirDoProduto having cleared the old ones.
    db::ExecutarSql(Conexao(),
                    QStringLiteral("INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE, "
                                   "CODIGOLISTASERVICO) VALUES (:PCodProd, :PCodMunicipio, :PCodigoAtividade, "
                                   ":PCodigoListaServico)"),
                    {{QStringLiteral("PCodProd"), Linha.GetCodprod()},
                     {QStringLiteral("PCodMunicipio"), Linha.GetCodmunicipio()},
                     {QStringLiteral("PCodigoAtividade"), Linha.GetCodigoatividade()},
                     {QStringLiteral("PCodigoListaServico"), Linha.GetCodigolistaservico()}});
}

// The entry form's item entry and item taxes (invoicing/entryform/itementry, taxes).

bool TServico_codatividadeDao::TemCodigoAtividade(const QString& Codprod)
{
    // The city is not part of the test, so a row in one city is enough. Only NULL is filtered out:
    // a code made of spaces answers true here and false in TemCodigoAtividadePreenchido.
    return db::ExisteLinha(Conexao(),
                           QStringLiteral("SELECT CODIGOATIVIDADE FROM SERVICO_CODATIVIDADE WHERE CODPROD = :P"
                                          " AND CODIGOATIVIDADE IS NOT NULL"),
                           {{QStringLiteral("P"), Codprod}});
}

bool TServico_codatividadeDao::TemCodigoAtividadePreenchido(const QString& Codprod)
{
    // COALESCE turns NULL into an empty text after TRIM, so NULL and a code of three spaces both
    // fail the comparison, while ' 101 ' passes.
    return db::ExisteLinha(Conexao(),
                           QStringLiteral("SELECT CODIGOATIVIDADE FROM SERVICO_CODATIVIDADE WHERE CODPROD = :V AND "
                                          "COALESCE(TRIM(CODIGOATIVIDADE), '') <> ''"),
                           {{QStringLiteral("V"), Codprod}});
}
