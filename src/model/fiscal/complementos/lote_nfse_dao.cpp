/*
 * Keeps the two tables behind the sending of service invoices (NFS-e) in batches: LOTENFSE has a
 * row for each RPS of a batch, and COMPLNFSE has one row for the batch itself with its signed XML,
 * protocol, answer and errors. GravaRpsDoLote and GravaLoteAssinado write the rows when a batch is
 * put together; the later steps mostly update rows by key and create none, so they depend on those
 * writes. Branch and batch number link the two tables. STATUS drives the life of an RPS row: it
 * starts at 0, and 7 marks it as removed, which many lookups skip.
 */
#include "model/fiscal/complementos/lote_nfse_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/params.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/funcoes/excecao.h"

namespace {

// A batch's key as the values of :PCODEMPRESA and :PLOTE; the batch number
// binds as the caller holds it (a number, or the text some callers keep).
db::ValoresSql chaveLote(const QString& CodEmpresa, const QVariant& Lote)
{
    // The names must match the markers in the statements that use this list. Callers that need
    // more values append them with +, so the batch key is spelled in one place only.
    return {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PLOTE"), Lote}};
}

// An RPS's key as the values of :PCODEMPRESA, :PNUMERORPS, :PSERIERPS and :PTIPORPS.
db::ValoresSql chaveRps(const QString& CodEmpresa, const QString& NumeroRPS, const QString& SerieRPS,
                        const QString& TipoRPS)
{
    // All four values bind as text, the RPS number included. Statements that compare NUMERORPS
    // directly therefore need the number exactly as stored, while those that cast the column
    // accept it without leading zeros.
    return {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
            {QStringLiteral("PNUMERORPS"), NumeroRPS},
            {QStringLiteral("PSERIERPS"), SerieRPS},
            {QStringLiteral("PTIPORPS"), TipoRPS}};
}

// The first column of the first row as text; none without a row.
std::optional<QString> textoLido(TCustomConnection* Conexao, const QString& Sql, const db::ValoresSql& Valores)
{
    // PrimeiroValor answers an invalid QVariant when there is no row, and that becomes nullopt
    // here. Callers that use comoTexto directly on the value lose this distinction.
    const QVariant valor = db::PrimeiroValor(Conexao, Sql, Valores);
    if (!valor.isValid())
        return std::nullopt;
    return db::comoTexto(valor);
}

}  // namespace

TLoteNfseDao::TLoteNfseDao(TSQLConnection* Conexao)
{
    // The table name and the model's meta-object are what the inherited TGenericDAO operations
    // work with, so they are set before any call can be made.
    NomeTabela = QStringLiteral("LOTENFSE");
    ClasseModelo = &TLoteNfse::staticMetaObject;
    // The parameter hides the member of the same name, hence this->. The pointer is kept for every
    // later statement, so the connection has to outlive the DAO.
    this->Conexao = Conexao;
}

bool TLoteNfseDao::Inserir(const TLoteNfse& LoteNfse) { return TGenericDAO::Inserir(TObjetoRtti(&LoteNfse)); }

// The caller's condition alone decides which rows are written; the key inside LoteNfse is not
// added to it here.
bool TLoteNfseDao::Atualizar(const TLoteNfse& LoteNfse, const TCondicaoSQL& Where)
{
    return TGenericDAO::Atualizar(TObjetoRtti(&LoteNfse), Where);
}

std::unique_ptr<TLoteNfse> TLoteNfseDao::Retornar(const TCondicaoSQL& Where)
{
    return TGenericDAO::Retornar<TLoteNfse>(Where);
}

std::unique_ptr<TLoteNfse> TLoteNfseDao::RetornarDaNota(const QString& CodEmpresa, const QString& NumNF,
                                                        const QString& SerieNF)
{
    // Looks the batch row up from the invoice side, by branch, invoice number and series as given,
    // and goes through Retornar so that the model is filled in the same way as for any other
    // condition.
    return Retornar(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIENF = :SERIENF"),
                                 {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("NUMNF"), NumNF},
                                  {QStringLiteral("SERIENF"), SerieNF}}));
}

// Collects the data of an issued NFS-e from both tables: the protocol and date come from the batch
// row, the invoice number and verification code from the RPS row. The result stays at its defaults
// when a key value is blank or nothing matches, so callers have to look at its fields to know
// whether something was found.
TDadosNFSeEmitida TLoteNfseDao::RetornarDadosNFSeEmitida(const QString& CodEmpresa, const QString& NumeroNota,
                                                         const QString& SerieNFSe)
{
    TDadosNFSeEmitida dados;
    // A key value made only of blanks counts as missing and saves the query. The trimming serves
    // this test alone; the values are bound below as they came.
    if (CodEmpresa.trimmed().isEmpty() || NumeroNota.trimmed().isEmpty() || SerieNFSe.trimmed().isEmpty())
        return dados;
    try {
        TSQLQuery q(Conexao);
        // The join needs branch and batch together, as a batch number is only looked up within its
        // branch. Being an inner join, it gives no row when the batch has no COMPLNFSE row, even
        // if the RPS row has status 6.
        q.SQL() << QStringLiteral("SELECT C.DT_CRIACAO AS DATA, C.PROTOCOLO, L.CODIGOVERIFICACAO AS CODVERIF, L.NUMNF "
                                  "FROM COMPLNFSE C JOIN LOTENFSE L ON L.CODEMPRESA = C.CODEMPRESA AND L.LOTE = "
                                  "C.LOTE WHERE L.CODEMPRESA = :CODEMPRESA AND L.NUMNF = :NUMERONOTA AND "
                                  "L.SERIENF = :SERIENFSE AND L.STATUS = '6'");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("NUMERONOTA")).SetAsString(NumeroNota);
        q.ParamByName(QStringLiteral("SERIENFSE")).SetAsString(SerieNFSe);
        q.Open();
        if (!q.IsEmpty()) {
            dados.NumNF = q.FieldByName(QStringLiteral("NUMNF")).AsString();
            dados.Protocolo = q.FieldByName(QStringLiteral("PROTOCOLO")).AsString();
            dados.CodigoVerificacao = q.FieldByName(QStringLiteral("CODVERIF")).AsString();
            dados.Data = q.FieldByName(QStringLiteral("DATA")).AsDateTime();
        }
        q.Close();
    } catch (const EMovanta& e) {
        // The rethrow replaces the original exception type, so the class name travels in the text
        // after a carriage return. A caller can split the message at \r to get both parts back.
        throw Exception(e.Message() + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()));
    } catch (const std::exception& e) {
        // Other standard exceptions get the fixed name "Exception" in the same layout: a message
        // "timeout" becomes "timeout", a carriage return, then "Exception".
        throw Exception(MensagemDe(e) + QStringLiteral("\rException"));
    }
    return dados;
}

TComplnfseDao::TComplnfseDao(TSQLConnection* Conexao)
{
    // Same set-up as in TLoteNfseDao, pointed at the batch table and its model.
    NomeTabela = QStringLiteral("COMPLNFSE");
    ClasseModelo = &TComplnfse::staticMetaObject;
    this->Conexao = Conexao;
}

bool TComplnfseDao::Inserir(const TComplnfse& Complnfse) { return TGenericDAO::Inserir(TObjetoRtti(&Complnfse)); }

// Sets the status of a whole batch, or of a single RPS in it when UmRps is true. The three RPS
// arguments are ignored when UmRps is false. Rows with status 7 are not left out, in contrast to
// AtualizaDados.
void TLoteNfseDao::AtualizaStatus(const QString& CodEmpresa, int Lote, bool UmRps, qint64 NumeroRPS,
                                  const QString& SerieRPS, const QString& TipoRPS, int Status)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" UPDATE LOTENFSE SET STATUS = :PSTATUS   WHERE CODEMPRESA = :PCODEMPRESA          "
                              "AND LOTE       = :PLOTE            ");
    // The cast compares the stored text as a number, so NumeroRPS 123 finds a row that holds
    // "000123". Every NUMERORPS that the cast reaches has to be numeric, or the database raises a
    // conversion error.
    if (UmRps)
        q.SQL() << QStringLiteral("    AND CAST(NUMERORPS AS DOUBLE PRECISION) = :PNUMERORPS ")
                << QStringLiteral("    AND SERIERPS  = :PSERIERPS  ")
                << QStringLiteral("    AND TIPORPS   = :PTIPORPS   ");
    q.ParamByName(QStringLiteral("PSTATUS")).SetAsInteger(Status);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    // These parameters exist only when the condition was added above, so binding must follow the
    // same test.
    if (UmRps) {
        q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(QString::number(NumeroRPS));
        q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
        q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    }
    q.ExecSQL();
}

// Updates a set of columns chosen by the caller on one RPS that is not marked as removed. A Lote
// of 0 means any batch; another value narrows the update to that batch.
void TLoteNfseDao::AtualizaDados(const QString& CodEmpresa, const QString& NumeroRPS, const QString& SerieRPS,
                                 const QString& TipoRPS, const QList<TColunaLote>& Colunas, int Lote)
{
    QStringList atribuicoes;
    // Each column gives its own assignment and parameter: NUMERONFSE becomes "NUMERONFSE =
    // :PNUMERONFSE". The list needs at least one entry for the SET clause to be valid. It must not
    // name a key column such as SERIERPS, whose parameter would then be shared with the condition
    // below.
    for (const TColunaLote& c : Colunas)
        atribuicoes << c.Nome + QStringLiteral(" = :P") + c.Nome;
    TSQLQuery q(Conexao);
    // The status test keeps a removed RPS as it was. In SQL a NULL status does not satisfy STATUS
    // <> 7 either, so such a row is not updated.
    q.SQL() << QStringLiteral(" UPDATE LOTENFSE SET ") + atribuicoes.join(QStringLiteral(", "))
            << QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND NUMERORPS = :PNUMERORPS AND SERIERPS = :PSERIERPS"
                              " AND TIPORPS = :PTIPORPS AND STATUS <> 7");
    if (Lote != 0)
        q.SQL() << QStringLiteral(" AND LOTE = :PLOTE");
    for (const TColunaLote& c : Colunas) {
        TParam& p = q.ParamByName(QStringLiteral("P") + c.Nome);
        // Long texts, flagged by Texto, bind as memo and the others as plain strings. The flag has
        // to agree with the column's type.
        if (c.Texto)
            p.SetAsMemo(c.Valor);
        else
            p.SetAsString(c.Valor);
    }
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(NumeroRPS);
    q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
    q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    if (Lote != 0)
        q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ExecSQL();
}

// Marks rows as removed by giving them status 7 instead of deleting them. With a batch number the
// whole batch is marked and the RPS arguments play no part; with Lote 0 the RPS is found by
// number, series and type in whatever batch it is.
void TLoteNfseDao::MarcaRemovido(const QString& CodEmpresa, int Lote, qint64 NumeroRPS, const QString& SerieRPS,
                                 const QString& TipoRPS)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" UPDATE LOTENFSE SET STATUS = 7 WHERE CODEMPRESA = :PCODEMPRESA ");
    if (Lote != 0) {
        q.SQL() << QStringLiteral(" AND LOTE = :PLOTE ");
        q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    } else {
        // The number is compared through a cast here too, because the caller holds it as an
        // integer: 45 matches a stored "00045". Series and type are compared as text.
        q.SQL() << QStringLiteral(" AND CAST(NUMERORPS AS DOUBLE PRECISION) = :PNUMERORPS")
                << QStringLiteral(" AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS ");
        q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(QString::number(NumeroRPS));
        q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
        q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    }
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ExecSQL();
}

// Goes back from an issued NFS-e to the RPS that produced it, by the NFS-e number together with
// the invoice's number and series. The result gives the batch and RPS key that other methods here
// ask for.
bool TLoteNfseDao::RpsDaNFSe(const QString& CodEmpresa, const QString& NumeroNFSe, const QString& NumNF,
                             const QString& SerieNF, int& Lote, QString& NumeroRPS, QString& SerieRPS,
                             QString& TipoRPS)
{
    const QVariantHash rps = db::PrimeiraLinha(
        Conexao,
        QStringLiteral("SELECT LOTE, NUMERORPS, SERIERPS, TIPORPS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA "
                       "AND NUMERONFSE = :PNUMERONFSE AND NUMNF = :PNUMNF AND SERIENF = :PSERIENF"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PNUMERONFSE"), NumeroNFSe},
         {QStringLiteral("PNUMNF"), NumNF},
         {QStringLiteral("PSERIENF"), SerieNF}});
    // Without a row the four output arguments keep whatever the caller had in them, so they may be
    // used only when the result is true.
    if (rps.isEmpty())
        return false;
    Lote = static_cast<int>(db::comoInteiro(rps.value(QStringLiteral("LOTE"))));
    NumeroRPS = db::comoTexto(rps.value(QStringLiteral("NUMERORPS")));
    SerieRPS = db::comoTexto(rps.value(QStringLiteral("SERIERPS")));
    TipoRPS = db::comoTexto(rps.value(QStringLiteral("TIPORPS")));
    return true;
}

// Tells whether the batch came from a document, judged by a non-empty CODDOCTO. An unknown batch
// answers false, just like a batch without a document. Only the first row returned is looked at.
bool TLoteNfseDao::VinculadoDocumento(const QString& CodEmpresa, int Lote)
{
    const QVariantHash lote =
        db::PrimeiraLinha(Conexao,
                          QStringLiteral(" SELECT DISTINCT LOTE, CODDOCTO FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA "
                                         "AND LOTE = :PLOTE "),
                          chaveLote(CodEmpresa, Lote));
    return !lote.isEmpty() && !db::comoTexto(lote.value(QStringLiteral("CODDOCTO"))).isEmpty();
}

void TComplnfseDao::GravaProtocolo(const QString& CodEmpresa, int Lote, const QString& Protocolo)
{
    // Stores the protocol on the existing batch row. No row is made when the batch is unknown, so
    // GravaLoteAssinado or Inserir has to come first.
    db::ExecutarSql(Conexao,
                    QStringLiteral(" UPDATE COMPLNFSE SET PROTOCOLO = :PPROTOCOLO   WHERE CODEMPRESA = :PCODEMPRESA      "
                                   "           AND LOTE       = :PLOTE                   "),
                    chaveLote(CodEmpresa, Lote) + db::ValoresSql{{QStringLiteral("PPROTOCOLO"), Protocolo}});
}

void TComplnfseDao::GravaListaErros(const QString& CodEmpresa, int Lote, const QString& ListaErros)
{
    // Replaces the whole error list of the batch; nothing is appended to what was there.
    // FechaLista can set the same column back to NULL.
    db::ExecutarSql(Conexao,
                    QStringLiteral(" UPDATE COMPLNFSE SET LISTAERROS = :PERROS      WHERE CODEMPRESA = :PCODEMPRESA      "
                                   "           AND LOTE       = :PLOTE                   "),
                    chaveLote(CodEmpresa, Lote) + db::ValoresSql{{QStringLiteral("PERROS"), ListaErros}});
}

// Writes every RPS of a batch to LOTENFSE, updating a row that is already there and inserting one
// that is not. For three RPS of which one is known, this runs three searches, one update and two
// inserts. An empty list writes nothing. Rows of the batch that are not in the list stay as they
// are.
void TLoteNfseDao::GravaRpsDoLote(const QString& CodEmpresa, const QString& Lote, const QList<TRpsLoteNfse>& Rps,
                                  const QString& Ambiente)
{
    // One statement of each kind for the whole batch, prepared once.
    TSQLQuery busca(Conexao);
    busca.SQL() << QStringLiteral("SELECT LOTE FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE AND "
                                  "NUMERORPS = :PNUMERORPS AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS");
    TSQLQuery atualiza(Conexao);
    atualiza.SQL() << QStringLiteral("UPDATE LOTENFSE SET CODCLIENTE = :PCODCLIENTE, TIPODOCTO = :PTIPODOCTO, "
                                     "CODDOCTO = :PCODDOCTO, TIPOPEDIDO = :PTIPOPEDIDO, CODPEDIDO = :PCODPEDIDO, "
                                     "NUMNF = :PNUMNF, SERIENF = :PSERIENF, STATUS = :PSTATUS, TIPOAMBIENTE = "
                                     ":PTIPOAMBIENTE WHERE LOTE = :PLOTE AND NUMERORPS = :PNUMERORPS AND SERIERPS "
                                     "= :PSERIERPS AND TIPORPS = :PTIPORPS AND CODEMPRESA = :PCODEMPRESA");
    TSQLQuery insere(Conexao);
    insere.SQL() << QStringLiteral("INSERT INTO LOTENFSE (LOTE, NUMERORPS, SERIERPS, TIPORPS, CODEMPRESA, "
                                   "CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOPEDIDO, CODPEDIDO, NUMNF, SERIENF, "
                                   "STATUS, TIPOAMBIENTE) VALUES (:PLOTE, :PNUMERORPS, :PSERIERPS, :PTIPORPS, "
                                   ":PCODEMPRESA, :PCODCLIENTE, :PTIPODOCTO, :PCODDOCTO, :PTIPOPEDIDO, "
                                   ":PCODPEDIDO, :PNUMNF, :PSERIENF, :PSTATUS, :PTIPOAMBIENTE)");
    for (const TRpsLoteNfse& rps : Rps) {
        // The five key parameters have the same names in all three statements, so one lambda binds
        // the key for the search and again for the write.
        const auto chave = [&](TSQLQuery& q) {
            q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
            q.ParamByName(QStringLiteral("PLOTE")).SetAsString(Lote);
            q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(rps.NumeroRPS);
            q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(rps.SerieRPS);
            q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(rps.TipoRPS);
        };
        chave(busca);
        busca.Open();
        const bool existe = !busca.IsEmpty();
        // The search is closed before the next turn of the loop binds new values and opens it
        // again. The answer was copied into existe beforehand, so closing loses nothing.
        busca.Close();
        // Update and insert carry identical parameter names, which is why a single block of
        // bindings below serves either one. A new column has to go into both statements. If the
        // same key comes twice in the list, its second turn finds the row written by the first and
        // updates it.
        TSQLQuery& grava = existe ? atualiza : insere;
        chave(grava);
        grava.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(rps.CodCliente);
        grava.ParamByName(QStringLiteral("PTIPODOCTO")).SetAsString(rps.TipoDocto);
        grava.ParamByName(QStringLiteral("PCODDOCTO")).SetAsString(rps.CodDocto);
        grava.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(rps.TipoPedido);
        grava.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(rps.CodPedido);
        grava.ParamByName(QStringLiteral("PNUMNF")).SetAsString(rps.NumNF);
        grava.ParamByName(QStringLiteral("PSERIENF")).SetAsString(rps.SerieNF);
        // Both paths set the status to 0, so writing a batch again restarts an RPS that had moved
        // on, including one marked with 7.
        grava.ParamByName(QStringLiteral("PSTATUS")).SetAsInteger(0);
        // The environment comes from the batch call and not from the RPS, so all rows written
        // together share it. AmbienteDoLote builds on that when it reads a single row.
        grava.ParamByName(QStringLiteral("PTIPOAMBIENTE")).SetAsString(Ambiente);
        grava.ExecSQL();
    }
}

// Reads the status by NFS-e number, narrowed to the invoice when NumNF is given. With an empty
// NumNF the series is ignored as well, and the first row with that NFS-e number in the branch
// answers.
QString TLoteNfseDao::StatusDaNFSe(const QString& CodEmpresa, const QString& NumeroNFSe, const QString& NumNF,
                                   const QString& SerieNF)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT FIRST 1 STATUS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMERONFSE = "
                              ":PNUMERONFSE");
    if (!NumNF.isEmpty())
        q.SQL() << QStringLiteral(" AND NUMNF = :PNUMNF AND SERIENF = :PSERIENF");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    // The same test as above: the two invoice parameters are in the statement only if NumNF is not
    // empty.
    if (!NumNF.isEmpty()) {
        q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
        q.ParamByName(QStringLiteral("PSERIENF")).SetAsString(SerieNF);
    }
    q.Open();
    // The text is copied and trimmed before the query closes. An empty result means no row, or a
    // row with a blank status.
    const QString status = q.IsEmpty() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return status;
}

void TLoteNfseDao::ContaEmitidos(const QString& CodEmpresa, int Lote, int& Total, int& Emitidos)
{
    // An aggregate without GROUP BY gives one row even for an unknown batch: COUNT is then 0 and
    // SUM is NULL. In a batch of four rows with statuses 5, 5, 0 and 7, Total is 4 and Emitidos is
    // 2, so removed rows still count in the total.
    const QVariantHash contagem = db::PrimeiraLinha(
        Conexao,
        QStringLiteral("SELECT COUNT(*) AS TOTAL, SUM(CASE WHEN STATUS = '5' THEN 1 ELSE 0 END) AS EMITIDOS "
                       "FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE"),
        chaveLote(CodEmpresa, Lote));
    Total = static_cast<int>(db::comoInteiro(contagem.value(QStringLiteral("TOTAL"))));
    Emitidos = static_cast<int>(db::comoInteiro(contagem.value(QStringLiteral("EMITIDOS"))));
}

// Stores the signed batch, its RPS count and its creation moment, creating the batch row if
// needed. On an existing row the other columns, such as PROTOCOLO and LISTAERROS, keep their
// values from an earlier send.
void TComplnfseDao::GravaLoteAssinado(const QString& CodEmpresa, const QString& Lote, const QString& Assinado,
                                      int Quantidade, const QDateTime& Criacao)
{
    // The batch number binds as the text the caller holds.
    const db::ValoresSql chave = chaveLote(CodEmpresa, Lote);
    const bool existe = db::ExisteLinha(
        Conexao, QStringLiteral("SELECT LOTE FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE"), chave);
    // Only the statement text depends on existe. Both variants use the same five parameters, so
    // the list of values is built once.
    db::ExecutarSql(Conexao,
                    existe ? QStringLiteral("UPDATE COMPLNFSE SET LOTERPSASSINADO = :PLOTERPSASSINADO, QUANTIDADERPS = "
                                            ":PQUANTIDADERPS, DT_CRIACAO = :PDT_CRIACAO WHERE CODEMPRESA = :PCODEMPRESA "
                                            "AND LOTE = :PLOTE")
                           : QStringLiteral("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, LOTERPSASSINADO, QUANTIDADERPS, "
                                            "DT_CRIACAO) VALUES (:PCODEMPRESA, :PLOTE, :PLOTERPSASSINADO, "
                                            ":PQUANTIDADERPS, :PDT_CRIACAO)"),
                    chave + db::ValoresSql{{QStringLiteral("PLOTERPSASSINADO"), Assinado},
                                           {QStringLiteral("PQUANTIDADERPS"), Quantidade},
                                           {QStringLiteral("PDT_CRIACAO"), Criacao}});
}

// Reads any one column of the batch row as text. The column name becomes part of the statement
// through nomeSql, since a name cannot be bound as a parameter. A missing row and an empty column
// are not told apart; Protocolo and RetornoXml do that for their columns.
QString TComplnfseDao::Campo(const QString& CodEmpresa, int Lote, const QString& Campo)
{
    // The statement writes :PCodEmpresa and :PLote while chaveLote supplies PCODEMPRESA and PLOTE,
    // so this read relies on parameter names being matched regardless of case.
    return db::comoTexto(db::PrimeiroValor(Conexao,
                                           QStringLiteral(" Select ") + db::nomeSql(Campo)
                                               + QStringLiteral(" From ComplNFSe \n  Where CodEmpresa = :PCodEmpresa "
                                                                "\n    And Lote = :PLote "),
                                           chaveLote(CodEmpresa, Lote)));
}

std::optional<QString> TComplnfseDao::Protocolo(const QString& CodEmpresa, int Lote)
{
    return textoLido(Conexao,
                     QStringLiteral("SELECT PROTOCOLO FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE"),
                     chaveLote(CodEmpresa, Lote));
}

std::optional<QString> TLoteNfseDao::AmbienteDoLote(const QString& CodEmpresa, int Lote)
{
    // One row is enough, as GravaRpsDoLote gives the same environment to all rows it writes for a
    // batch. An unknown batch gives nullopt.
    return textoLido(Conexao,
                     QStringLiteral(" SELECT LOTENFSE.TIPOAMBIENTE        FROM LOTENFSE                    WHERE "
                                    "CODEMPRESA = :PCODEMPRESA     AND LOTE       = :PLOTE          ROWS 1          "
                                    "               "),
                     chaveLote(CodEmpresa, Lote));
}

std::optional<QString> TLoteNfseDao::AmbienteDaNFSe(const QString& CodEmpresa, const QString& NumeroNFSe,
                                                    const QString& NumNF, const QString& SerieNF)
{
    // Finds the environment from the issued NFS-e when the batch number is not at hand. NFS-e
    // number, invoice number and series must all match, so an empty invoice number is not a
    // wildcard here as it is in StatusDaNFSe.
    return textoLido(Conexao,
                     QStringLiteral(" SELECT LOTENFSE.TIPOAMBIENTE FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND "
                                    "NUMERONFSE = :PNUMERONFSE AND NUMNF = :PNUMNF AND SERIENF = :PSERIENF ROWS 1 "),
                     {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                      {QStringLiteral("PNUMERONFSE"), NumeroNFSe},
                      {QStringLiteral("PNUMNF"), NumNF},
                      {QStringLiteral("PSERIENF"), SerieNF}});
}

// Stores the answer XML and, when ComAssinado is true, the signed batch in the same statement.
// When it is false, Assinado is ignored and the signed text already in the row stays.
void TComplnfseDao::GravaRetorno(const QString& CodEmpresa, int Lote, const QString& Retorno, bool ComAssinado,
                                 const QString& Assinado)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" UPDATE COMPLNFSE SET RETORNOXML = :PRETORNOXML ");
    // The extra assignment starts with its own comma, so it has to stand between the SET and the
    // WHERE pieces. Its parameter is bound under the same condition further down.
    if (ComAssinado)
        q.SQL() << QStringLiteral(" ,LOTERPSASSINADO = :PLOTERPSASSINADO ");
    q.SQL() << QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA") << QStringLiteral("    AND LOTE       = :PLOTE     ");
    q.ParamByName(QStringLiteral("PRETORNOXML")).SetAsMemo(Retorno);
    if (ComAssinado)
        q.ParamByName(QStringLiteral("PLOTERPSASSINADO")).SetAsMemo(Assinado);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ExecSQL();
}

// Gives the invoice behind an RPS from the first matching row, in any batch and with any status.
// NotaDoRpsNaoRemovido leaves out the removed ones, and NotaDoRpsNoLote also fixes the batch.
void TLoteNfseDao::NotaDoRps(const QString& CodEmpresa, const QString& NumeroRPS, const QString& SerieRPS,
                             const QString& TipoRPS, QString& NumNF, QString& SerieNF)
{
    const QVariantHash nota = db::PrimeiraLinha(
        Conexao,
        QStringLiteral("SELECT FIRST 1 NUMNF, SERIENF FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND "
                       "NUMERORPS = :PNUMERORPS AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS"),
        chaveRps(CodEmpresa, NumeroRPS, SerieRPS, TipoRPS));
    // Both outputs are assigned even when no row was found, so values the caller had in them
    // before are lost.
    NumNF = db::comoTexto(nota.value(QStringLiteral("NUMNF")));
    SerieNF = db::comoTexto(nota.value(QStringLiteral("SERIENF")));
}

// Gives the status of one row of the batch as a number; where the rows of a batch differ, it
// speaks only for the row that the database returns first. StatusTextoDoLote runs the same query
// but reports a missing batch as nullopt.
int TLoteNfseDao::StatusDoLote(const QString& CodEmpresa, int Lote)
{
    return static_cast<int>(db::comoInteiro(
        db::PrimeiroValor(Conexao,
                          QStringLiteral("SELECT FIRST 1 STATUS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = "
                                         ":PLOTE"),
                          chaveLote(CodEmpresa, Lote))));
}

bool TComplnfseDao::Existe(const QString& CodEmpresa, int Lote)
{
    return db::ExisteLinha(
        Conexao, QStringLiteral("SELECT LOTE FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE"),
        chaveLote(CodEmpresa, Lote));
}

// Changes the generated XML alone. FechaLista writes the same column but also clears the stored
// answer.
void TComplnfseDao::GravaNFSeGerada(const QString& CodEmpresa, int Lote, const QString& Xml)
{
    db::ExecutarSql(Conexao,
                    QStringLiteral("UPDATE COMPLNFSE SET NFSEGERADA = :PNFSEGERADA WHERE CODEMPRESA = :PCODEMPRESA "
                                   "AND LOTE = :PLOTE"),
                    chaveLote(CodEmpresa, Lote) + db::ValoresSql{{QStringLiteral("PNFSEGERADA"), Xml}});
}

// Deletes the row for good, whereas MarcaRemovido keeps it with status 7. All five values must
// match, and a Lote of 0 is looked up literally here instead of meaning any batch.
void TLoteNfseDao::ExcluiRps(const QString& CodEmpresa, const QString& NumeroRPS, const QString& SerieRPS,
                             const QString& TipoRPS, int Lote)
{
    db::ExecutarSql(Conexao,
                    QStringLiteral("DELETE FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMERORPS = :PNUMERORPS AND "
                                   "SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS AND LOTE = :PLOTE"),
                    chaveRps(CodEmpresa, NumeroRPS, SerieRPS, TipoRPS) + db::ValoresSql{{QStringLiteral("PLOTE"), Lote}});
}

// Turns an RPS number held as an integer into the text stored in the table: 45 may come back as
// "000045". That text is what the methods comparing NUMERORPS directly need, for example
// NotaDoRpsAtivo. Removed rows are skipped, and nullopt means there is no other row.
std::optional<QString> TLoteNfseDao::NumeroRpsGuardado(const QString& CodEmpresa, qint64 Numero,
                                                       const QString& SerieRPS, const QString& TipoRPS)
{
    return textoLido(Conexao,
                     QStringLiteral("SELECT FIRST 1 NUMERORPS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND "
                                    "CAST(NUMERORPS AS DOUBLE PRECISION) = :PNUMERORPS AND SERIERPS = :PSERIERPS AND "
                                    "TIPORPS = :PTIPORPS AND STATUS <> 7"),
                     chaveRps(CodEmpresa, QString::number(Numero), SerieRPS, TipoRPS));
}

std::optional<QString> TLoteNfseDao::NotaDoRpsAtivo(const QString& CodEmpresa, const QString& NumeroRPS,
                                                    const QString& SerieRPS, const QString& TipoRPS)
{
    // An RPS can appear in several rows, for example once removed and once sent again, so the
    // status test picks from those still in use. A row without an invoice number is still a row
    // and is not reported in the same way as none by the query itself.
    return textoLido(Conexao,
                     QStringLiteral("SELECT FIRST 1 NUMNF FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMERORPS = "
                                    ":PNUMERORPS AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS AND STATUS <> 7"),
                     chaveRps(CodEmpresa, NumeroRPS, SerieRPS, TipoRPS));
}

// Removes the batch row only. The RPS rows in LOTENFSE stay and have to be deleted or marked
// through TLoteNfseDao.
void TComplnfseDao::Exclui(const QString& CodEmpresa, int Lote)
{
    db::ExecutarSql(Conexao,
                    QStringLiteral("DELETE FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE"),
                    chaveLote(CodEmpresa, Lote));
}

// Records the result of a query for an RPS: NFS-e number, verification code and status change
// together in one statement, so a row never has the new number with the old status. TipoRPS comes
// before SerieRPS here, the reverse of most methods in the class, and as both are strings the
// compiler does not notice a swap.
void TLoteNfseDao::GravaNFSeConsultada(const QString& NumeroRPS, const QString& TipoRPS, const QString& SerieRPS,
                                       int Lote, const QString& NumeroNFSe, const QString& CodigoVerificacao,
                                       int Status)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("UPDATE LOTENFSE SET LOTENFSE.NUMERONFSE = :PNUMERONFSE, LOTENFSE.CODIGOVERIFICACAO "
                              "= :PCODVERIFICACAO, LOTENFSE.STATUS = :PSTATUS WHERE LOTENFSE.NUMERORPS = :PNUMRPS "
                              "AND LOTENFSE.TIPORPS = :PTIPORPS AND LOTENFSE.SERIERPS = :PSERIERPS AND "
                              "LOTENFSE.LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    q.ParamByName(QStringLiteral("PCODVERIFICACAO")).SetAsString(CodigoVerificacao);
    q.ParamByName(QStringLiteral("PSTATUS")).SetAsInteger(Status);
    q.ParamByName(QStringLiteral("PNUMRPS")).SetAsString(NumeroRPS);
    q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ExecSQL();
}

namespace {

// Shared by NumeroNFSeDoRps and ReiniciaStatusRps. The leading space keeps it apart from the text
// before it, and its four markers are the ones chaveRpsDoLote binds, so the two have to change
// together.
const QString kCondicaoRpsDoLote = QStringLiteral(" WHERE NUMERORPS = :PNUMERORPS AND TIPORPS = :PTIPORPS AND SERIERPS = "
                                                  ":PSERIERPS AND LOTE = :PLOTE");

// Must be called after the condition has been added to the query, because the parameters come from
// the statement's text. The type comes before the series, as in the two methods that call it.
void chaveRpsDoLote(TSQLQuery& q, const QString& NumeroRPS, const QString& TipoRPS, const QString& SerieRPS, int Lote)
{
    q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(NumeroRPS);
    q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
}

}  // namespace

std::optional<QString> TLoteNfseDao::NumeroNFSeDoRps(const QString& NumeroRPS, const QString& TipoRPS,
                                                     const QString& SerieRPS, int Lote)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NUMERONFSE FROM LOTENFSE") << kCondicaoRpsDoLote;
    chaveRpsDoLote(q, NumeroRPS, TipoRPS, SerieRPS, Lote);
    q.Open();
    // The optional stays empty when no row matches. A row that has not received its NFS-e number
    // yet gives a present value, so a caller has to check the text as well as the optional.
    std::optional<QString> numero;
    if (!q.IsEmpty())
        numero = q.FieldByName(QStringLiteral("NUMERONFSE")).AsString();
    q.Close();
    return numero;
}

// Puts an RPS back to status 0, the value GravaRpsDoLote gives to a freshly written row. Number
// and verification code of the NFS-e are left in the row.
void TLoteNfseDao::ReiniciaStatusRps(const QString& NumeroRPS, const QString& TipoRPS, const QString& SerieRPS, int Lote)
{
    TSQLQuery u(Conexao);
    u.SQL() << QStringLiteral("UPDATE LOTENFSE SET STATUS = 0") << kCondicaoRpsDoLote;
    chaveRpsDoLote(u, NumeroRPS, TipoRPS, SerieRPS, Lote);
    u.ExecSQL();
}

// Finds the invoice of an RPS within one batch, passing over removed rows. It reports whether a
// row was found, which NotaDoRps and NotaDoRpsNaoRemovido do not.
bool TLoteNfseDao::NotaDoRpsNoLote(const QString& CodEmpresa, int Lote, const QString& NumeroRPS,
                                   const QString& SerieRPS, const QString& TipoRPS, QString& NumNF, QString& SerieNF)
{
    const QVariantHash nota = db::PrimeiraLinha(
        Conexao,
        QStringLiteral("SELECT NUMNF, SERIENF FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE "
                       "AND NUMERORPS = :PNUMERORPS AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS AND "
                       "STATUS <> 7"),
        chaveRps(CodEmpresa, NumeroRPS, SerieRPS, TipoRPS) + db::ValoresSql{{QStringLiteral("PLOTE"), Lote}});
    // On false the two outputs are left untouched.
    if (nota.isEmpty())
        return false;
    NumNF = db::comoTexto(nota.value(QStringLiteral("NUMNF")));
    SerieNF = db::comoTexto(nota.value(QStringLiteral("SERIENF")));
    return true;
}

// Tells whether an RPS of this client already has an NFS-e number. The RPS type is not part of the
// search, and neither is the status, so a removed row with a number counts too.
bool TLoteNfseDao::RpsComNFSe(const QString& CodEmpresa, const QString& NumeroRPS, const QString& SerieRPS,
                              const QString& CodCliente)
{
    // Both COALESCE calls deal with NULL. An empty CodCliente matches rows whose client is NULL or
    // empty, and a row whose NFS-e number is NULL or empty does not count as issued.
    return db::ExisteLinha(Conexao,
                           QStringLiteral("SELECT FIRST 1 NUMERONFSE FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND "
                                          "NUMERORPS = :PNUMERORPS AND SERIERPS = :PSERIERPS AND "
                                          "COALESCE(CODCLIENTE, '') = :PCODCLIENTE AND COALESCE(NUMERONFSE, '') <> ''"),
                           {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                            {QStringLiteral("PNUMERORPS"), NumeroRPS},
                            {QStringLiteral("PSERIERPS"), SerieRPS},
                            {QStringLiteral("PCODCLIENTE"), CodCliente}});
}

// Keeps the status as text and answers nullopt for an unknown batch, which a plain number as in
// StatusDoLote has no place for.
std::optional<QString> TLoteNfseDao::StatusTextoDoLote(const QString& CodEmpresa, int Lote)
{
    return textoLido(Conexao,
                     QStringLiteral("SELECT FIRST 1 STATUS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE"),
                     chaveLote(CodEmpresa, Lote));
}

QString TLoteNfseDao::CodigoVerificacaoDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF)
{
    // The first row of the invoice answers, whatever its status. Because the value goes straight
    // through comoTexto, a missing row is not reported separately from a missing code.
    return db::comoTexto(db::PrimeiroValor(Conexao,
                                           QStringLiteral("SELECT FIRST 1 CODIGOVERIFICACAO FROM LOTENFSE WHERE "
                                                          "CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIENF = "
                                                          ":PSERIENF"),
                                           {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                            {QStringLiteral("PNUMNF"), NumNF},
                                            {QStringLiteral("PSERIENF"), SerieNF}}));
}

// Gives the RPS number as stored, leading zeros included, so it can be passed on to methods that
// compare the column directly. An empty string stands for no matching row.
QString TLoteNfseDao::NumeroRpsDaNFSe(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF,
                                      const QString& NumeroNFSe)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT LOTENFSE.NUMERORPS FROM LOTENFSE WHERE LOTENFSE.CODEMPRESA = :PCODEMPRESA "
                              "AND LOTENFSE.NUMNF = :PNUMNF AND LOTENFSE.SERIENF = :PSERIENF AND "
                              "LOTENFSE.NUMERONFSE = :PNUMERONFSE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIENF")).SetAsString(SerieNF);
    q.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NUMERORPS")).AsString();
}

// Finds a batch by any mix of columns. Entries with an empty value are dropped: CODEMPRESA "01",
// NUMNF "" and SERIENF "1" give "Where CODEMPRESA = :PCODEMPRESA AND SERIENF = :PSERIENF". At
// least one value should be filled, since without any the statement has no condition and takes the
// first row of the table.
QString TLoteNfseDao::LoteDasCondicoes(const QList<QPair<QString, QString>>& Condicoes)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" SELECT LOTE FROM LOTENFSE ");
    bool primeira = true;
    for (const auto& [coluna, valor] : Condicoes) {
        if (valor.isEmpty())
            continue;
        // The column name is part of both the condition and the parameter name, so it has to be a
        // real column of LOTENFSE and should appear once in the list; a repeated column would
        // share one parameter.
        q.SQL() << (primeira ? QStringLiteral(" Where ") : QStringLiteral(" AND ")) + coluna + QStringLiteral(" = :P")
                       + coluna;
        // Cleared only after a condition was really written, so that a skipped first entry still
        // leaves "Where" for the next one.
        primeira = false;
    }
    // A second pass binds the values once the text is complete. It must skip exactly the entries
    // the first pass skipped, or it would ask for a parameter the statement lacks.
    for (const auto& [coluna, valor] : Condicoes) {
        if (!valor.isEmpty())
            q.ParamByName(QStringLiteral("P") + coluna).SetAsString(valor);
    }
    q.Open();
    const QString lote = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("LOTE")).AsString();
    q.Close();
    return lote;
}

QString TComplnfseDao::ListaErros(const QString& CodEmpresa, int Lote)
{
    // Goes through Campo, so an unknown batch and a batch without errors both read as text, with
    // no separate answer for the missing row.
    return Campo(CodEmpresa, Lote, QStringLiteral("LISTAERROS"));
}

std::optional<QString> TComplnfseDao::RetornoXml(const QString& CodEmpresa, int Lote)
{
    // Nullopt means that the batch has no COMPLNFSE row, which a caller can tell from a row whose
    // answer is still blank, as after FechaLista.
    return textoLido(Conexao,
                     QStringLiteral("SELECT RETORNOXML FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE"),
                     chaveLote(CodEmpresa, Lote));
}

// Closes a batch with its final list: the XML is stored and the raw answer is set to NULL in the
// same statement, so the row never shows both. The error list is cleared only on request, which
// lets a batch keep its errors next to the list.
void TComplnfseDao::FechaLista(const QString& CodEmpresa, int Lote, const QString& XmlLista, bool LimpaErros)
{
    TSQLQuery q(Conexao);
    // When the errors are kept, the middle piece is an empty string and the statement reads on to
    // the WHERE, which brings its own leading space.
    q.SQL() << QStringLiteral("UPDATE COMPLNFSE SET NFSEGERADA = :PNFSEGERADA, RETORNOXML = NULL")
            << (LimpaErros ? QStringLiteral(", LISTAERROS = NULL") : QString())
            << QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PNFSEGERADA")).SetAsMemo(XmlLista);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ExecSQL();
}

// Reads back the list stored by FechaLista or GravaNFSeGerada together with the RPS count that
// GravaLoteAssinado saved. True means only that the batch row exists; the list in it may still be
// empty.
bool TComplnfseDao::ListaGerada(const QString& CodEmpresa, int Lote, QString& Lista, int& Quantidade)
{
    const QVariantHash lista = db::PrimeiraLinha(
        Conexao,
        QStringLiteral("SELECT NFSEGERADA, QUANTIDADERPS FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND "
                       "LOTE = :PLOTE"),
        chaveLote(CodEmpresa, Lote));
    // Lista and Quantidade keep the caller's values when the batch is unknown.
    if (lista.isEmpty())
        return false;
    Lista = db::comoTexto(lista.value(QStringLiteral("NFSEGERADA")));
    Quantidade = static_cast<int>(db::comoInteiro(lista.value(QStringLiteral("QUANTIDADERPS"))));
    return true;
}

void TLoteNfseDao::NotaDoRpsNaoRemovido(const QString& CodEmpresa, const QString& NumeroRPS, const QString& SerieRPS,
                                        const QString& TipoRPS, QString& NumNF, QString& SerieNF)
{
    // Same lookup as NotaDoRps, but rows with status 7 are passed over, so an RPS that was removed
    // and sent again gives the invoice of the later use. The outputs are overwritten even when
    // nothing matches.
    const QVariantHash nota = db::PrimeiraLinha(
        Conexao,
        QStringLiteral("SELECT NUMNF, SERIENF FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMERORPS = "
                       ":PNUMERORPS AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS AND STATUS <> 7"),
        chaveRps(CodEmpresa, NumeroRPS, SerieRPS, TipoRPS));
    NumNF = db::comoTexto(nota.value(QStringLiteral("NUMNF")));
    SerieNF = db::comoTexto(nota.value(QStringLiteral("SERIENF")));
}

QString TComplnfseDao::NFSeGerada(const QString& CodEmpresa, const QString& Lote)
{
    // The batch number binds as the text the caller holds.
    return db::comoTexto(db::PrimeiroValor(Conexao,
                                           QStringLiteral("SELECT NFSEGERADA FROM COMPLNFSE WHERE CODEMPRESA = "
                                                          ":PCODEMPRESA AND LOTE = :PLOTE"),
                                           chaveLote(CodEmpresa, Lote)));
}

// Sets a synchronisation column to 1 on the invoice's rows, accepting two spellings of the series,
// such as "1" and "01". A caller with a single spelling can pass it twice.
void TLoteNfseDao::MarcaSincronizacao(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF,
                                      const QString& OutraSerie, const QString& Coluna)
{
    TSQLQuery q(Conexao);
    // The column name is placed in the text by arg, as it cannot be a bound parameter, so it has
    // to be a fixed column name of LOTENFSE. The values stay bound.
    q.SQL() << QStringLiteral("UPDATE LOTENFSE SET %1 = 1 WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                              "AND SERIENF IN (:PSERIE, :PSERIE2)")
                   .arg(Coluna);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(SerieNF);
    q.ParamByName(QStringLiteral("PSERIE2")).SetAsString(OutraSerie);
    q.ExecSQL();
}

// Records the outcome of a synchronisation. Unlike MarcaSincronizacao it takes one spelling of the
// series, so it needs the one that the row really holds.
void TLoteNfseDao::GravaSituacaoSincronizacao(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF,
                                              const QString& Coluna, int Situacao, const QString& Erro)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("UPDATE LOTENFSE SET %1 = :PSITUACAO, SINCERRO = :PERRO WHERE CODEMPRESA = "
                              ":PCODEMPRESA AND NUMNF = :PNUMNF AND SERIENF = :PSERIE")
                   .arg(Coluna);
    q.ParamByName(QStringLiteral("PSITUACAO")).SetAsInteger(Situacao);
    // SINCERRO is written on each call, so an empty Erro wipes the message of an earlier attempt.
    q.ParamByName(QStringLiteral("PERRO")).SetAsString(Erro);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(SerieNF);
    q.ExecSQL();
}

QString TLoteNfseDao::NumeroNFSeDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF)
{
    // No status test is made, so a removed row can answer as well. A missing row is not reported
    // apart from an empty number.
    return db::comoTexto(db::PrimeiroValor(Conexao,
                                           QStringLiteral("SELECT NUMERONFSE FROM LOTENFSE WHERE CODEMPRESA = :E AND "
                                                          "NUMNF = :N AND SERIENF = :S"),
                                           {{QStringLiteral("E"), CodEmpresa},
                                            {QStringLiteral("N"), NumNF},
                                            {QStringLiteral("S"), SerieNF}}));
}


// Writes the issued NFS-e onto the rows of an invoice, found by the invoice instead of the RPS and
// batch that GravaNFSeConsultada uses.
void TLoteNfseDao::GravaNFSeDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF,
                                   const QString& NumeroNFSe, int Status, const QString& CodigoVerificacao)
{
    TSQLQuery lote(Conexao);
    // Without the status test, an RPS removed earlier for the same invoice would get the new
    // number and leave status 7. The test reads the status from before the update, so passing 7 as
    // the new Status still works.
    lote.SQL() << QStringLiteral("UPDATE LOTENFSE SET NUMERONFSE = :PNUMERONFSE, STATUS = :PSTATUS, "
                                 "CODIGOVERIFICACAO = :PCODVERIF WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = "
                                 ":PNUMNF AND SERIENF = :PSERIE AND STATUS <> 7");
    lote.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    lote.ParamByName(QStringLiteral("PSTATUS")).SetAsInteger(Status);
    lote.ParamByName(QStringLiteral("PCODVERIF")).SetAsString(CodigoVerificacao);
    lote.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    lote.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    lote.ParamByName(QStringLiteral("PSERIE")).SetAsString(SerieNF);
    lote.ExecSQL();
}

// Deletes the invoice's rows in one batch, whatever their status; its rows in other batches stay.
// The COMPLNFSE row of the batch is not touched and has its own removal in TComplnfseDao::Exclui.
void TLoteNfseDao::ExcluiDaNotaNoLote(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF,
                                      int Lote)
{
    db::ExecutarSql(Conexao,
                    QStringLiteral("DELETE FROM LOTENFSE WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIENF = :S AND "
                                   "LOTE = :L"),
                    {{QStringLiteral("E"), CodEmpresa},
                     {QStringLiteral("N"), NumNF},
                     {QStringLiteral("S"), SerieNF},
                     {QStringLiteral("L"), Lote}});
}
