/*
 * Reads, inserts and deletes the lot movements kept in MVLOTES. Reads that fill whole TMvlotes
 * objects share the column list of select(), while the narrower ones run their own SQL and hand
 * back plain values, small structs or dates. Inserts go through the model mapping one row at a
 * time, and the list version repeats the single one. The deletions differ in how much of the key
 * they compare, from a whole document down to one item of it, so the choice of method decides
 * which rows survive.
 */
#include "model/estoque/lotes/mvlotes_dao.h"

#include "core/db/sql_query.h"
#include "model/pagamentos/falha_escrita.h"
#include "core/db/sql_direto.h"
#include "core/db/field.h"

namespace {

// Passed to FalhaDeEscrita to tell which DAO the failed insert belongs to.
constexpr const char* kDaoMvlotes = "TMvlotesDao";

}  // namespace

TMvlotesDao::TMvlotesDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("MVLOTES"))
{
}

// The columns here and the fields of TMvlotes go together: RetornaMovimento reads with
// ColunaAusente::Erro, so a field added to the model needs its column here too. The text ends
// without a space, which is why a condition appended by hand starts with one.
QString TMvlotesDao::select()
{
    return QStringLiteral("Select CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, DT_FABRICACAO, "
                          "DT_VALIDADE, CODFORNEC, DOCTOORIG, FLAG, QUANTANT, PARTIDA, ID_ITEM From Mvlotes");
}

std::unique_ptr<TColMvlotes> TMvlotesDao::RetornarLista(const TCondicaoSQL& Where)
{
    // A blank condition gives nullptr before any SQL runs, so the whole table cannot be loaded by
    // leaving the filter out. TLotesDaoImpl::RetornarLista does the opposite and answers every
    // entry.
    if (Where.Texto.trimmed().isEmpty())
        return nullptr;
    auto lista = std::make_unique<TColMvlotes>();
    Acrescentar(*lista, Consulta(ComCondicao(select(), Where), Where));
    // An empty result becomes nullptr as well, so callers test the pointer and not Count().
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TMvlotes> TMvlotesDao::RetornaMovimento(const QString& CodEmpresa, const QString& TipoMov,
                                                        const QString& Documento, const QString& CodProd,
                                                        const QString& CodLote)
{
    // ID_ITEM is not part of this key and there is no ORDER BY. When two items of the document
    // moved the same lot, both rows match and the server's order decides which comes first.
    TSQLQuery& q = Consulta(select() + QStringLiteral(" WHERE CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND "
                                                      "DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD AND "
                                                      "CODLOTE = :CODLOTE"),
                            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                              {QStringLiteral("TIPOMOV"), TipoMov},
                                              {QStringLiteral("DOCUMENTO"), Documento},
                                              {QStringLiteral("CODPROD"), CodProd},
                                              {QStringLiteral("CODLOTE"), CodLote}}));
    std::unique_ptr<TMvlotes> movimento;
    // The callback keeps the row it is given and returns false to ask for no more. Without a
    // matching row it is not called, and the pointer stays null.
    Percorrer(q, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        movimento.reset(l.Novo<TMvlotes>());
        return false;
    });
    return movimento;
}

bool TMvlotesDao::Inserir(const TMvlotes& Mvlotes)
{
    try {
        // InserirModelo takes a modifiable object, so it works on a copy; whatever it may write
        // into the row does not reach the caller's const object.
        TMvlotes linha = Mvlotes;
        InserirModelo(&linha);
        return true;
    } catch (const std::exception& e) {
        // This branch returns no value, so it relies on FalhaDeEscrita leaving by an exception.
        // Callers therefore learn of a failed insert from the exception and not from a false.
        pagamentos::FalhaDeEscrita("inserir", kDaoMvlotes, e);
    }
}

bool TMvlotesDao::InserirLista(const TColMvlotes& ColMvlotes)
{
    // Rows are written one by one in list order. If the third of five fails, the first two have
    // already been sent and are not undone here; taking them back is up to the transaction the
    // caller holds. An empty list answers true.
    for (const TMvlotes* m : ColMvlotes.Itens())
        if (!Inserir(*m))
            return false;
    return true;
}

// Deletes by branch and document number alone, so movements of every TIPOMOV under that number go;
// ExcluiMovimentosDoDocumento keeps to one kind. False means that no row was there to delete,
// while a database failure is not caught here.
bool TMvlotesDao::ExcluirDocumento(const QString& CodEmpresa, const QString& Documento)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("DELETE FROM MVLOTES WHERE CODEMPRESA = :CODEMPRESA AND DOCUMENTO = :DOCUMENTO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(Documento);
    q.ExecSQL();
    return q.RowsAffected() > 0;
}

// The invoice entry form's deletions and returns (entryform/commands, entryform/specialdocs).

void TMvlotesDao::ExcluiMovimentosDoDocumento(const QString& CodEmpresa, const QString& TipoMov,
                                              const QString& Documento)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM MVLOTES WHERE CODEMPRESA = :PE AND TIPOMOV = :PT AND DOCUMENTO = :PD"),
                    {{QStringLiteral("PE"), CodEmpresa}, {QStringLiteral("PT"), TipoMov}, {QStringLiteral("PD"), Documento}});
}

void TMvlotesDao::ExcluiMovimentosDoItem(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                                         const QString& CodProd, int IdItem)
{
    // Comparing ID_ITEM spares the same product on another line of the document. A row whose
    // ID_ITEM is NULL does not satisfy the equality and stays.
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM MVLOTES WHERE CODEMPRESA = :PE AND TIPOMOV = :PT AND DOCUMENTO = :PD"
                                   " AND CODPROD = :PR AND ID_ITEM = :PI"),
                    {{QStringLiteral("PE"), CodEmpresa},
                     {QStringLiteral("PT"), TipoMov},
                     {QStringLiteral("PD"), Documento},
                     {QStringLiteral("PR"), CodProd},
                     {QStringLiteral("PI"), IdItem}});
}

bool TMvlotesDao::DatasDoLoteMovimentado(const QString& CodEmpresa, const QString& CodProd, const QString& Documento,
                                         const QString& TipoMov, const QString& CodLote, QVariant& Fabricacao,
                                         QVariant& Validade)
{
    const QVariantHash lote = db::PrimeiraLinha(Conexao(),
                                                QStringLiteral("SELECT FIRST 1 DT_FABRICACAO, DT_VALIDADE FROM MVLOTES "
                                                               "WHERE CODEMPRESA = :E AND CODPROD = :P AND DOCUMENTO = "
                                                               ":D AND TIPOMOV = :T AND CODLOTE = :L"),
                                                {{QStringLiteral("E"), CodEmpresa},
                                                 {QStringLiteral("P"), CodProd},
                                                 {QStringLiteral("D"), Documento},
                                                 {QStringLiteral("T"), TipoMov},
                                                 {QStringLiteral("L"), CodLote}});
    // Without a row the method leaves before touching Fabricacao and Validade, so they keep what
    // the caller had in them. The dates are handed over as raw variants, which lets a NULL date
    // stay distinguishable from a real one.
    if (lote.isEmpty())
        return false;
    Fabricacao = lote.value(QStringLiteral("DT_FABRICACAO"));
    Validade = lote.value(QStringLiteral("DT_VALIDADE"));
    return true;
}

// The invoice entry form's item rules (invoicing/entryform/items).
QList<TMvlotesDao::TLoteDoItem> TMvlotesDao::LotesDoItem(const QString& CodEmpresa, const QString& TipoMov,
                                                         const QString& Documento, const QString& CodProd, int IdItem)
{
    QList<TLoteDoItem> lotes;
    // Rows of one lot are merged, and the columns outside the GROUP BY need an aggregate. Two rows
    // of a lot with quantities 5 and 3 and origins "100" and "200" give one element with 8 and
    // "100". Each MIN is taken separately, so origin and dates may come from different rows.
    for (const QVariantHash& l :
         db::TodasLinhas(Conexao(),
                         QStringLiteral("SELECT CODLOTE, MIN(DOCTOORIG) AS DOCTOORIG, MIN(DT_FABRICACAO) AS "
                                        "DT_FABRICACAO, MIN(DT_VALIDADE) AS DT_VALIDADE, SUM(QUANTIDADE) AS QUANTIDADE "
                                        "FROM MVLOTES WHERE CODEMPRESA = :E AND TIPOMOV = :T AND DOCUMENTO = :D AND "
                                        "CODPROD = :P AND ID_ITEM = :I GROUP BY CODLOTE"),
                         {{QStringLiteral("E"), CodEmpresa},
                          {QStringLiteral("T"), TipoMov},
                          {QStringLiteral("D"), Documento},
                          {QStringLiteral("P"), CodProd},
                          {QStringLiteral("I"), IdItem}}))
        lotes.append({l.value(QStringLiteral("CODLOTE")).toString(),
                      l.value(QStringLiteral("DOCTOORIG")).toString(),
                      l.value(QStringLiteral("DT_FABRICACAO")).toDateTime(),
                      l.value(QStringLiteral("DT_VALIDADE")).toDateTime(),
                      l.value(QStringLiteral("QUANTIDADE")).toDouble()});
    return lotes;
}

double TMvlotesDao::QuantidadeDoLoteNaOrigem(const QString& CodEmpresa, const QString& TipoMov,
                                             const QString& Documento, const QString& CodProd, int IdItem,
                                             const QString& CodLote, const QString& DoctoOrig)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT QUANTIDADE FROM MVLOTES WHERE CODEMPRESA = :E AND TIPOMOV = :T AND "
                              "DOCUMENTO = :D AND CODPROD = :P AND ID_ITEM = :I AND CODLOTE = :L AND DOCTOORIG = :O");
    q.ParamByName(QStringLiteral("E")).Value = QVariant(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).Value = QVariant(TipoMov);
    q.ParamByName(QStringLiteral("D")).Value = QVariant(Documento);
    q.ParamByName(QStringLiteral("P")).Value = QVariant(CodProd);
    q.ParamByName(QStringLiteral("I")).Value = QVariant(IdItem);
    q.ParamByName(QStringLiteral("L")).Value = QVariant(CodLote);
    q.ParamByName(QStringLiteral("O")).Value = QVariant(DoctoOrig);
    q.Open();
    // Takes the quantity of the first matching row and does not add up several. No row gives 0,
    // and so does a NULL quantity, because an empty QVariant converts to 0.
    const double quantidade = q.Eof() ? 0 : q.FieldByName(QStringLiteral("QUANTIDADE")).Value().toDouble();
    q.Close();
    return quantidade;
}

double TMvlotesDao::QuantidadeDosOutrosItens(const QString& CodEmpresa, const QString& Documento,
                                             const QString& CodProd, int IdItem)
{
    TSQLQuery q(Conexao());
    // Adds up every lot of the product on the document's other items, for kind '51' only. If items
    // 1, 2 and 3 moved 4, 6 and 5, asking for item 2 gives 9. Rows with a NULL ID_ITEM are left
    // out, since <> is not true for them.
    q.SQL().append(QStringLiteral(
        "SELECT SUM(QUANTIDADE) AS TOTAL FROM MVLOTES WHERE CODEMPRESA = :CODEMPRESA AND DOCUMENTO = :DOCUMENTO "
        "AND TIPOMOV = '51' AND CODPROD = :CODPROD AND ID_ITEM <> :IDITEM"));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("IDITEM")).SetAsInteger(IdItem);
    q.Open();
    // A SUM without GROUP BY always yields exactly one row, so no Eof test is needed; TOTAL is
    // NULL when nothing matched.
    return q.FieldByName(QStringLiteral("TOTAL")).AsFloat();
}

void TMvlotesDao::ExcluiDoDocumentoProduto(const QString& CodEmpresa, const QString& TipoMov,
                                           const QString& Documento, const QString& CodProd)
{
    // ID_ITEM is not compared, so the product's movements go from all lines of the document at
    // once; ExcluiMovimentosDoItem is the one that keeps the other lines.
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM MVLOTES WHERE CODEMPRESA = :E AND TIPOMOV = :T "
                                   "AND DOCUMENTO = :D AND CODPROD = :P"),
                    {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoMov},
                     {QStringLiteral("D"), Documento}, {QStringLiteral("P"), CodProd}});
}
