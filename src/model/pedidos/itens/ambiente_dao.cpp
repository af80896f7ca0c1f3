/*
 * Reads, writes and deletes the environment rows of document items and reserves their row numbers.
 * Reading takes two steps: the rows are loaded into a list, then anexarAmbientes looks up the
 * register environment of each row that names one, through a second DAO created on first need.
 * Failed inserts and deletes are raised again with the DAO's name in the text, while failed reads
 * pass unchanged.
 */
#include "model/pedidos/itens/ambiente_dao.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"

namespace {

const char* const kDaoDocumentos = "TDocumentoambienteDao";

}  // namespace

TCadAmbientesDao::TCadAmbientesDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("AMBIENTE"), {QStringLiteral("CODAMBIENTE")})
{
}

std::unique_ptr<TCadAmbientes> TCadAmbientesDao::RetornaAmbiente(const QString& Codambiente)
{
    // The WHERE is already in the statement, so the condition has no text and only carries the
    // parameter's value.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT AMBIENTE.CODAMBIENTE, AMBIENTE.DESCRICAO FROM AMBIENTE "
                                           "WHERE CODAMBIENTE = :CODAMBIENTE"),
                            TCondicaoSQL({}, {{QStringLiteral("CODAMBIENTE"), Codambiente}}));
    std::unique_ptr<TCadAmbientes> a;
    Percorrer(q, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        a.reset(l.Novo<TCadAmbientes>());
        // Returning false ends the reading after the first row; without a row the pointer stays
        // null.
        return false;
    });
    return a;
}

TDocumentoambienteDao::TDocumentoambienteDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("DOCUMENTOAMBIENTE"), {QStringLiteral("CODDOCUMENTOAMBIENTE")})
{
}

TDocumentoambienteDao::~TDocumentoambienteDao() = default;

std::unique_ptr<TColDocumentoambiente> TDocumentoambienteDao::RetornaDocumentos(
    const QString& Codempresa, const QString& Codorc, int Orcdav, int Id_item, const QString& Codgrade,
    const QString& Codprod)
{
    auto lista = std::make_unique<TColDocumentoambiente>();
    Acrescentar(*lista, TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC "
                                                    "AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE "
                                                    "AND ID_ITEM = :ID_ITEM AND ORCDAV = :ORCDAV"),
                                     {{QStringLiteral("CODEMPRESA"), Codempresa},
                                      {QStringLiteral("CODORC"), Codorc},
                                      {QStringLiteral("CODPROD"), Codprod},
                                      {QStringLiteral("CODGRADE"), Codgrade},
                                      {QStringLiteral("ID_ITEM"), Id_item},
                                      {QStringLiteral("ORCDAV"), Orcdav}}));
    // An item without rows gives nullptr here, whereas RetornaDocumentosDoDocumento gives an empty
    // list, so callers must test the two results differently.
    if (lista->Count() == 0)
        return nullptr;
    anexarAmbientes(*lista);
    return lista;
}

std::unique_ptr<TColDocumentoambiente> TDocumentoambienteDao::RetornaDocumentosDoDocumento(const QString& Codempresa,
                                                                                           const QString& Codorc,
                                                                                           int Orcdav)
{
    auto lista = std::make_unique<TColDocumentoambiente>();
    Acrescentar(*lista, TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC AND ORCDAV = :ORCDAV"),
                                     {{QStringLiteral("CODEMPRESA"), Codempresa},
                                      {QStringLiteral("CODORC"), Codorc},
                                      {QStringLiteral("ORCDAV"), Orcdav}}));
    // On an empty list this does nothing, and the caller still receives a list it can walk.
    anexarAmbientes(*lista);
    return lista;
}

void TDocumentoambienteDao::anexarAmbientes(TColDocumentoambiente& Lista)
{
    for (TDocumentoambiente* d : Lista.Itens()) {
        // Code 0 marks a row with only a free description, so its environment stays null.
        if (d->GetCodambiente() == 0)
            continue;
        if (!ambientes_)
            ambientes_ = std::make_unique<TCadAmbientesDao>(Conexao());
        // One query runs for each row that has a code, even when codes repeat. A code missing from
        // the register leaves the environment null.
        d->SetAmbiente(ambientes_->RetornaAmbiente(QString::number(d->GetCodambiente())));
    }
}

bool TDocumentoambienteDao::Insere(const TDocumentoambiente& Documento)
{
    try {
        // InserirModelo takes a non-const pointer, hence the cast on the caller's row.
        InserirModelo(const_cast<TDocumentoambiente*>(&Documento));
    } catch (const std::exception& e) {
        // This call does not return, so the true below is reached only after a successful insert.
        pedidos::FalhaDeEscrita("inserir", kDaoDocumentos, e);
    }
    return true;
}

bool TDocumentoambienteDao::InsereDocumentos(const TColDocumentoambiente& Lista)
{
    // A failed insert leaves the loop by exception. Rows inserted before it remain in the caller's
    // transaction, which the caller has to roll back.
    for (const TDocumentoambiente* d : Lista.Itens())
        if (!Insere(*d))
            return false;
    return true;
}

bool TDocumentoambienteDao::ExcluiDocumentos(const QString& Codempresa, const QString& Codorc, int Id_item)
{
    TCondicaoSQL onde(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"),
                      {{QStringLiteral("CODEMPRESA"), Codempresa}, {QStringLiteral("CODORC"), Codorc}});
    if (Id_item > 0) {
        // The text and its parameter are added together, because a name in the text without a
        // value could not be bound.
        onde.Texto += QStringLiteral(" AND ID_ITEM = :ID_ITEM");
        onde.Parametros.append({QStringLiteral("ID_ITEM"), Id_item});
    }
    try {
        TDocumentoambiente modelo;
        ExcluirModelo(&modelo, onde);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDaoDocumentos, e);
    }
    return true;
}

int TDocumentoambienteDao::RetornaProximoId(int Quantidade)
{
    // A step of 0 would reserve nothing, and a negative one would move the generator back onto
    // numbers already handed out.
    if (Quantidade < 1)
        throw Exception(QStringLiteral("Informe quantos números reservar."));
    // The step of GEN_ID is part of the statement's text: a number of the
    // program's own, never outside input.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT GEN_ID(GEN_DOCUMENTOAMBIENTE, %1) AS CODIGO FROM RDB$DATABASE")
                                .arg(Quantidade));
    int codigo = 0;
    // A Firebird generator moves outside transaction control, so numbers reserved by a save that
    // is rolled back are skipped, leaving gaps.
    q.Open();
    codigo = q.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    q.Close();
    // GEN_ID returns the last number of the block. With the generator at 100 and Quantidade 5 it
    // returns 105, and 105 - 5 + 1 gives 101, the first of 101 to 105.
    return codigo - Quantidade + 1;
}
