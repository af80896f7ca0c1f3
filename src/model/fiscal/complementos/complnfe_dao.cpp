/*
 * Reads and writes the COMPLNFE rows that follow an NF-e through signing, sending, authorisation,
 * cancellation and contingency. Many lookups match the series exactly as given, while the exchange
 * methods share one WHERE clause that accepts it both as given and padded to two digits, so
 * choosing a method also means choosing how the series is matched. Each step of the exchange
 * writes its texts and its status letter in one UPDATE, which keeps the two consistent. Those
 * updates mostly return nothing, so a key that matches no row goes unreported. No commit is issued
 * here; the caller's transaction decides when the writes last.
 */
#include "model/fiscal/complementos/complnfe_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "model/pedidos/falha_dao.h"

namespace {
// Names this DAO in the failures that Inserir and Atualizar hand to FalhaDeEscrita.
const char* const kDaoComplnfe = "TComplnfeDao";
}

// These three columns identify a row for the model-based reads and writes; chave() spells out the
// same key for conditions written by hand.
TComplnfeDao::TComplnfeDao(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("COMPLNFE"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMNF"), QStringLiteral("SERIE")})
{
}

// Matches the series exactly: "1" does not find a row stored as "01". The parameter names matter
// outside this method too, because RetornarStatus writes its own WHERE text and takes only the
// values from here.
TCondicaoSQL TComplnfeDao::chave(const QString& CodEmpresa, const QString& NumNF, const QString& Serie) const
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE"),
                        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                         {QStringLiteral("PNUMNF"), NumNF},
                         {QStringLiteral("PSERIE"), Serie}});
}

// The caller owns the object returned. The series must already be in its stored form, since
// nothing is padded here.
std::unique_ptr<TComplnfe> TComplnfeDao::RetornarComplnfe(const QString& CodEmpresa, const QString& NumNF,
                                                          const QString& Serie)
{
    return Primeiro(chave(CodEmpresa, NumNF, Serie));
}

// Selects a constant instead of the row, so the XML columns are not fetched just to learn that the
// row exists.
bool TComplnfeDao::ExisteComplnfe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    const TCondicaoSQL onde = chave(CodEmpresa, NumNF, Serie);
    // The condition supplies both the text and the parameter values, so the two cannot drift
    // apart.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT 1 FROM COMPLNFE WHERE ") + onde.Texto, onde);
    q.Open();
    const bool achou = !q.IsEmpty();
    // Consulta returns a reference to a query that outlives this call, so it is closed here, after
    // the answer has been taken from it.
    q.Close();
    return achou;
}

// The series is written as the object holds it, without padding. It should already have two
// characters, because Atualizar later looks for that form: a row inserted as "1" is not the one
// matched by "01". The method never returns false; write failures go through FalhaDeEscrita.
bool TComplnfeDao::Inserir(const TComplnfe& Complnfe)
{
    try {
        // InserirModelo takes a non-const pointer, hence the cast. It works on the caller's own
        // object, whereas Atualizar passes a copy.
        InserirModelo(const_cast<TComplnfe*>(&Complnfe));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", kDaoComplnfe, e);
    }
    return true;
}

// The padding is done on a copy, so the caller's object keeps its series: "1" stays "1" there
// while the row "01" is updated. As with Inserir, a failure is reported through FalhaDeEscrita and
// not by a false result.
bool TComplnfeDao::Atualizar(const TComplnfe& Complnfe)
{
    // The row is addressed by the series in two characters; the key columns
    // are set to the very values they are matched by, so the key never moves.
    TComplnfe linha = Complnfe;
    linha.SetSerie(TFuncoes::PreencherZerosEsquerda(Complnfe.GetSerie(), 2));
    try {
        AtualizarModelo(&linha);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoComplnfe, e);
    }
    return true;
}

// Returns STATUS untrimmed, or an empty string when there is no row. StatusDaNota uses the same
// exact key but trims the value.
QString TComplnfeDao::RetornarStatus(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    // Only the parameter values of chave() are used, so the names in this text must stay equal to
    // the ones it defines.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT STATUS FROM COMPLNFE WHERE CODEMPRESA = :PCODEMPRESA "
                                           "AND NUMNF = :PNUMNF AND SERIE = :PSERIE"),
                            chave(CodEmpresa, NumNF, Serie));
    q.Open();
    // The value is copied out before Close, since the query will no longer be on the row
    // afterwards.
    const QString status = q.Eof() ? QString() : q.FieldByName(QStringLiteral("STATUS")).AsString();
    q.Close();
    return status;
}

// False covers both a missing row and a flag other than 1. The series is matched exactly.
bool TComplnfeDao::NotaSubstituidaSVC(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    std::unique_ptr<TComplnfe> c = RetornarComplnfe(CodEmpresa, NumNF, Serie);
    return c && c->Getnfsubstituidasvc() == 1;
}

// The series comes before the number here, unlike in ExisteComplnfe. All three arguments are
// strings, so swapping them compiles and simply finds nothing or the wrong row.
bool TComplnfeDao::ExisteComplemento(const QString& CodEmpresa, const QString& Serie, const QString& NumNf)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT 1 FROM COMPLNFE WHERE CODEMPRESA = :E AND SERIE = :S AND NUMNF = :N");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    q.Open();
    // The selected value is the constant 1, so the variant is null only when no row was found.
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return !v.isNull();
}

// The branch comes last in this signature, against the order used by most of the class. The list
// has a fixed order the caller indexes by: 0 is the access key, 1 the protocol, 2 the status.
// nullopt means there is no such row.
std::optional<QStringList> TComplnfeDao::ChaveProtocoloStatus(const QString& NumNf, const QString& Serie,
                                                              const QString& CodEmpresa)
{
    TSQLQuery q(Conexao());
    // The text goes in as two entries with no space at the join, so it relies on SQL() keeping its
    // entries apart.
    q.SQL() << QStringLiteral("SELECT CHAVEACESSO, PROTOCOLO, STATUS FROM COMPLNFE")
            << QStringLiteral("WHERE NUMNF = :N AND SERIE = :S AND CODEMPRESA = :E");
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return QStringList{q.FieldByName(QStringLiteral("CHAVEACESSO")).AsString(),
                       q.FieldByName(QStringLiteral("PROTOCOLO")).AsString(),
                       q.FieldByName(QStringLiteral("STATUS")).AsString()};
}

namespace {

// The NF-e exchange's row: the series as stored, padded to two digits or not.
const QString kChaveTrocaComplnfe =
    QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE IN (:PSERIE, :PSERIE2)");

// Fills the four parameters of kChaveTrocaComplnfe; each statement that ends with that clause
// needs this call before it runs. For series " 1 " it binds "1" and "01", so either stored form is
// found. For "01" both parameters are "01", so a row stored as "1" is not matched. If both forms
// exist for one number, an update changes both rows.
void chaveTrocaComplnfe(TSQLQuery& Q, const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    Q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    Q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF.trimmed());
    Q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie.trimmed());
    Q.ParamByName(QStringLiteral("PSERIE2")).SetAsString(TFuncoes::PreencherZerosEsquerda(Serie.trimmed(), 2));
}

}  // namespace

// nullopt means no row, while an existing row gives its text even when that is empty. The series
// is matched exactly, unlike in ChaveAcessoPendente.
std::optional<QString> TComplnfeDao::NfeAssinada(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery complemento(Conexao());
    complemento.SQL() << QStringLiteral("SELECT NFEASSINADAXML FROM COMPLNFE WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                                        "AND SERIE = :PSERIE");
    complemento.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    complemento.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    complemento.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    complemento.Open();
    if (complemento.Eof())
        return std::nullopt;
    const QString assinado = complemento.FieldByName(QStringLiteral("NFEASSINADAXML")).AsString();
    complemento.Close();
    return assinado;
}

// Finds the row under either form of the series. nullopt means no row; an empty string means the
// row exists but holds no key.
std::optional<QString> TComplnfeDao::ChaveAcessoPendente(const QString& CodEmpresa, const QString& NumNF,
                                                         const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CHAVEACESSO FROM COMPLNFE") + kChaveTrocaComplnfe;
    chaveTrocaComplnfe(q, CodEmpresa, NumNF, Serie);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    const QString chave = q.FieldByName(QStringLiteral("CHAVEACESSO")).AsString().trimmed();
    q.Close();
    return chave;
}

// STATUS is fixed at 'A', one of the letters ExcluiNaoFinalizado refuses to delete, so from here
// on the row is kept. GravaAutorizacao writes the same columns but takes the status from its
// caller.
void TComplnfeDao::GravaAutorizacaoPendente(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                            const QString& StatusProc, const QString& Protocolo,
                                            const QDateTime& DataHora, const QString& Retorno)
{
    TSQLQuery u(Conexao());
    // The + binds tighter than <<, so the statement and its WHERE clause enter SQL() as one text.
    // The clause begins with a space for that reason, and leaving it out would update the whole
    // table.
    u.SQL() << QStringLiteral("UPDATE COMPLNFE SET STATUS = 'A', STATUSPROC = :PSTATUSPROC, PROTOCOLO = :PPROTOCOLO, "
                              "DATAHORAPROTOCOLO = :PDATAHORA, RETORNOENVIOXML = :PRETORNO")
                   + kChaveTrocaComplnfe;
    chaveTrocaComplnfe(u, CodEmpresa, NumNF, Serie);
    u.ParamByName(QStringLiteral("PSTATUSPROC")).SetAsString(StatusProc);
    u.ParamByName(QStringLiteral("PPROTOCOLO")).SetAsString(Protocolo);
    u.ParamByName(QStringLiteral("PDATAHORA")).SetAsDateTime(DataHora);
    u.ParamByName(QStringLiteral("PRETORNO")).SetAsString(Retorno);
    u.ExecSQL();
}

// Changes the status alone, so the protocol and return text from earlier steps stay. A row left at
// 'R' can still be removed by ExcluiNaoFinalizado as long as it has no cancellation reason.
void TComplnfeDao::GravaRejeicaoPendente(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery u(Conexao());
    u.SQL() << QStringLiteral("UPDATE COMPLNFE SET STATUS = 'R'") + kChaveTrocaComplnfe;
    chaveTrocaComplnfe(u, CodEmpresa, NumNF, Serie);
    u.ExecSQL();
}

// The pair holds the signed event first and the reason second. A row that was never cancelled
// still yields a pair, so the caller must look at the contents; nullopt only says that the row is
// absent.
std::optional<QPair<QString, QString>> TComplnfeDao::CancelamentoPendente(const QString& CodEmpresa,
                                                                         const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CANCELASSINADAXML, MOTIVOCANC FROM COMPLNFE") + kChaveTrocaComplnfe;
    chaveTrocaComplnfe(q, CodEmpresa, NumNF, Serie);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return QPair<QString, QString>(q.FieldByName(QStringLiteral("CANCELASSINADAXML")).AsString(),
                                   q.FieldByName(QStringLiteral("MOTIVOCANC")).AsString());
}

// The event, the reason and the mark SINCCANCELAMENTO = 1 are written together, so the mark is
// never set without its event. STATUS is left as it was. A non-empty Motivo also keeps the row
// from being deleted by ExcluiNaoFinalizado.
void TComplnfeDao::GravaCancelamentoPendente(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                             const QString& Evento, const QString& Motivo)
{
    TSQLQuery u(Conexao());
    u.SQL() << QStringLiteral("UPDATE COMPLNFE SET CANCELASSINADAXML = :PEVENTO, MOTIVOCANC = :PMOTIVO, SINCCANCELAMENTO = 1")
                   + kChaveTrocaComplnfe;
    chaveTrocaComplnfe(u, CodEmpresa, NumNF, Serie);
    u.ParamByName(QStringLiteral("PEVENTO")).SetAsString(Evento);
    u.ParamByName(QStringLiteral("PMOTIVO")).SetAsString(Motivo);
    u.ExecSQL();
}

// Searches by the key alone, across all branches, numbers and series. The key is compared as
// given, so the caller must trim it first.
bool TComplnfeDao::ExisteChaveAcesso(const QString& Chave)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT 1 FROM COMPLNFE WHERE CHAVEACESSO = :PCHAVE");
    q.ParamByName(QStringLiteral("PCHAVE")).SetAsString(Chave);
    q.Open();
    return !q.Eof();
}

// Exact match on the series; a missing row and a blank status both come back as an empty string.
QString TComplnfeDao::StatusDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral(" SELECT COMPLNFE.STATUS FROM COMPLNFE        WHERE COMPLNFE.CODEMPRESA = :PCODEMPRESA "
                              "   AND  COMPLNFE.NUMNF      = :PNUMNF         AND  COMPLNFE.SERIE      = :PSERIE      ");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

// Coluna goes into the SELECT list and is then used again as the field name, so it must be a plain
// column name, not an expression. A missing row gives an empty string, which looks the same as an
// empty column.
QString TComplnfeDao::RetornaColuna(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                    const QString& Coluna)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT %1 FROM COMPLNFE").arg(Coluna) + kChaveTrocaComplnfe;
    chaveTrocaComplnfe(q, CodEmpresa, NumNF, Serie);
    q.Open();
    const QString valor = q.Eof() ? QString() : q.FieldByName(Coluna).AsString();
    q.Close();
    return valor;
}

// nullopt stands for two cases, no row and a row whose date is NULL; RetornaSituacao separates
// them.
std::optional<QDateTime> TComplnfeDao::RetornaDataHoraProtocolo(const QString& CodEmpresa, const QString& NumNF,
                                                                const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT DATAHORAPROTOCOLO FROM COMPLNFE") + kChaveTrocaComplnfe;
    chaveTrocaComplnfe(q, CodEmpresa, NumNF, Serie);
    q.Open();
    std::optional<QDateTime> autorizacao;
    // Eof is tested first because there is no field value to examine without a row.
    if (!q.Eof() && !q.FieldByName(QStringLiteral("DATAHORAPROTOCOLO")).IsNull())
        autorizacao = q.FieldByName(QStringLiteral("DATAHORAPROTOCOLO")).AsDateTime();
    q.Close();
    return autorizacao;
}

// Existe is what tells a missing row from one with empty columns. The protocol date is reduced to
// a flag saying whether it is filled in; RetornaDataHoraProtocolo gives the date itself.
TSituacaoComplnfe TComplnfeDao::RetornaSituacao(const QString& CodEmpresa, const QString& NumNF,
                                                const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CANCELXML, STATUS, PROTOCOLO, DATAHORAPROTOCOLO FROM COMPLNFE")
                   + kChaveTrocaComplnfe;
    chaveTrocaComplnfe(q, CodEmpresa, NumNF, Serie);
    q.Open();
    TSituacaoComplnfe s;
    if (!q.Eof()) {
        s.Existe = true;
        s.CancelXML = q.FieldByName(QStringLiteral("CANCELXML")).AsString();
        s.Status = q.FieldByName(QStringLiteral("STATUS")).AsString();
        s.Protocolo = q.FieldByName(QStringLiteral("PROTOCOLO")).AsString();
        s.ComDataHoraProtocolo = !q.FieldByName(QStringLiteral("DATAHORAPROTOCOLO")).IsNull();
    }
    q.Close();
    return s;
}

// Both outputs are assigned even when there is no row, so nothing left in the caller's variables
// survives. The result also tells which write applies next: AtualizaNFeAssinada for an existing
// row, InsereNFeAssinada otherwise.
bool TComplnfeDao::RetornaDadosAssinatura(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                          QString& CancelXML, QString& ChaveOriginal)
{
    TSQLQuery le(Conexao());
    le.SQL() << QStringLiteral("SELECT SERIE, CANCELXML, CHAVEACESSOORIGINAL FROM COMPLNFE") + kChaveTrocaComplnfe;
    chaveTrocaComplnfe(le, CodEmpresa, NumNF, Serie);
    le.Open();
    const bool existe = !le.Eof();
    CancelXML = existe ? le.FieldByName(QStringLiteral("CANCELXML")).AsString() : QString();
    ChaveOriginal = existe ? le.FieldByName(QStringLiteral("CHAVEACESSOORIGINAL")).AsString().trimmed() : QString();
    le.Close();
    return existe;
}

// There is no result to signal a missing row: all three outputs simply become empty. The values
// are not trimmed.
void TComplnfeDao::RetornaAutorizacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                      QString& Status, QString& Chave, QString& Protocolo)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT STATUS, CHAVEACESSO, PROTOCOLO FROM COMPLNFE") + kChaveTrocaComplnfe;
    chaveTrocaComplnfe(q, CodEmpresa, NumNF, Serie);
    q.Open();
    Status = q.Eof() ? QString() : q.FieldByName(QStringLiteral("STATUS")).AsString();
    Protocolo = q.Eof() ? QString() : q.FieldByName(QStringLiteral("PROTOCOLO")).AsString();
    Chave = q.Eof() ? QString() : q.FieldByName(QStringLiteral("CHAVEACESSO")).AsString();
    q.Close();
}

// The key is returned beside the text so that both come from the same read of the row. Both are
// emptied when there is no row.
void TComplnfeDao::RetornaRetornoEnvio(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                       QString& Texto, QString& Chave)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT RETORNOENVIOXML, CHAVEACESSO FROM COMPLNFE") + kChaveTrocaComplnfe;
    chaveTrocaComplnfe(q, CodEmpresa, NumNF, Serie);
    q.Open();
    Texto = q.Eof() ? QString() : q.FieldByName(QStringLiteral("RETORNOENVIOXML")).AsString();
    Chave = q.Eof() ? QString() : q.FieldByName(QStringLiteral("CHAVEACESSO")).AsString();
    q.Close();
}

QString TComplnfeDao::RetornaNFeAssinada(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT NFEASSINADAXML FROM COMPLNFE WHERE CODEMPRESA = :PCODEMPRESA "
                              "AND NUMNF = :PNUMNF AND SERIE = :PSERIE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.Open();
    const QString texto = q.FieldByName(QStringLiteral("NFEASSINADAXML")).AsString();
    q.Close();
    return texto;
}

// Takes the next number from a Firebird generator; RDB$DATABASE is used because it has exactly one
// row. Generators work outside transactions, so a number is used up even if the caller rolls back,
// and gaps in the sequence are normal.
QString TComplnfeDao::ProximoLoteEnvio()
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT GEN_ID(G_IDLOTENFE, 1) AS PROXIMO FROM RDB$DATABASE");
    q.Open();
    const QString lote = q.FieldByName(QStringLiteral("PROXIMO")).AsString();
    q.Close();
    return lote;
}

// Writes one column chosen by the caller. Coluna becomes part of the statement text and must be a
// plain COMPLNFE column name; only the value is bound.
void TComplnfeDao::AtualizaCampo(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                 const QString& Coluna, const QVariant& Valor)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE COMPLNFE SET %1 = :PVALOR").arg(Coluna) + kChaveTrocaComplnfe;
    // Only a QVariant holding exactly an int is bound as a number. Other types go through
    // toString: a qlonglong 1 is sent as the text "1" and a bool as "true", so pass an int for
    // integer columns.
    if (Valor.typeId() == QMetaType::Int)
        q.ParamByName(QStringLiteral("PVALOR")).SetAsInteger(Valor.toInt());
    else
        q.ParamByName(QStringLiteral("PVALOR")).SetAsString(Valor.toString());
    chaveTrocaComplnfe(q, CodEmpresa, NumNF, Serie);
    q.ExecSQL();
}

// Same as AtualizaCampo, but the value is bound as a memo, for the text blob columns such as the
// XML ones.
void TComplnfeDao::AtualizaCampoMemo(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                     const QString& Coluna, const QString& Valor)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE COMPLNFE SET %1 = :PVALOR").arg(Coluna) + kChaveTrocaComplnfe;
    q.ParamByName(QStringLiteral("PVALOR")).SetAsMemo(Valor);
    chaveTrocaComplnfe(q, CodEmpresa, NumNF, Serie);
    q.ExecSQL();
}

namespace {

// Shared by the UPDATE and the INSERT of a signed note. Both statements must keep these five
// parameter names, and a new field has to be added here and in both texts.
void valoresAssinadaComplnfe(TSQLQuery& G, const TNFeAssinadaComplnfe& Nota)
{
    G.ParamByName(QStringLiteral("PXML")).SetAsMemo(Nota.Xml);
    G.ParamByName(QStringLiteral("PCHAVE")).SetAsString(Nota.Chave);
    G.ParamByName(QStringLiteral("PAMBIENTE")).SetAsString(Nota.Ambiente);
    G.ParamByName(QStringLiteral("PSERIEELET")).SetAsString(Nota.SerieEletronica);
    G.ParamByName(QStringLiteral("PORIGINAL")).SetAsString(Nota.ChaveOriginal);
}

}  // namespace

// Replaces the five signing values as a group and sets STATUS to 'I', whatever it was before.
// CHAVEACESSOORIGINAL is overwritten too, so Nota must carry the value to keep. With no matching
// row nothing is written; that case belongs to InsereNFeAssinada.
void TComplnfeDao::AtualizaNFeAssinada(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                       const TNFeAssinadaComplnfe& Nota)
{
    TSQLQuery g(Conexao());
    g.SQL() << QStringLiteral("UPDATE COMPLNFE SET STATUS = 'I', NFEASSINADAXML = :PXML, CHAVEACESSO = :PCHAVE, "
                              "TIPOAMBIENTE = :PAMBIENTE, SERIEARQUIVOELETRONICO = :PSERIEELET, "
                              "CHAVEACESSOORIGINAL = :PORIGINAL")
                   + kChaveTrocaComplnfe;
    chaveTrocaComplnfe(g, CodEmpresa, NumNF, Serie);
    valoresAssinadaComplnfe(g, Nota);
    g.ExecSQL();
}

// Stores the number and series exactly as given, with no trimming or padding, and starts the row
// at 'I'. The exchange methods find it later if the series equals the one they receive or its
// two-digit form.
void TComplnfeDao::InsereNFeAssinada(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                     const TNFeAssinadaComplnfe& Nota)
{
    TSQLQuery g(Conexao());
    g.SQL() << QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS, CHAVEACESSO, "
                              "NFEASSINADAXML, TIPOAMBIENTE, SERIEARQUIVOELETRONICO, CHAVEACESSOORIGINAL) "
                              "VALUES (:PCODEMPRESA, :PNUMNF, :PSERIE, 'I', :PCHAVE, :PXML, :PAMBIENTE, "
                              ":PSERIEELET, :PORIGINAL)");
    g.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    g.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    g.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    valoresAssinadaComplnfe(g, Nota);
    g.ExecSQL();
}

namespace {

// Sql must stop before the WHERE clause and contain :PTEXTO; the row's key is added here, so both
// callers address it in the same way.
void gravarTextoComplnfe(TCustomConnection* Conexao, const QString& Sql, const QString& CodEmpresa,
                         const QString& NumNF, const QString& Serie, const QString& Texto)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql + kChaveTrocaComplnfe;
    q.ParamByName(QStringLiteral("PTEXTO")).SetAsMemo(Texto);
    chaveTrocaComplnfe(q, CodEmpresa, NumNF, Serie);
    q.ExecSQL();
}

}  // namespace

// Moves STATUS to 'V' together with the text of the answer. GravaRecebimento does the same for the
// next text with 'E'.
void TComplnfeDao::GravaSituacaoServico(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                        const QString& Texto)
{
    gravarTextoComplnfe(Conexao(), QStringLiteral("UPDATE COMPLNFE SET STATUS = 'V', SITSERVXML = :PTEXTO"),
                        CodEmpresa, NumNF, Serie, Texto);
}

// The receipt replaces any earlier one, and the signed XML is left alone. GravaEnvioA3 reaches the
// same 'E' while writing three texts at once.
void TComplnfeDao::GravaRecebimento(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                    const QString& Texto)
{
    gravarTextoComplnfe(Conexao(), QStringLiteral("UPDATE COMPLNFE SET STATUS = 'E', RECEBIMENTOXML = :PTEXTO"),
                        CodEmpresa, NumNF, Serie, Texto);
}

// Builds the UPDATE from the parts the answer really has. Columns of an absent part are not
// mentioned, so their stored values survive. With ComProtocolo false and ComMensagem true, for
// example, STATUS, RETORNOENVIOXML, STATUSPROC and the two message columns change, while an
// earlier protocol and its date stay.
void TComplnfeDao::GravaProtocolo(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                  const TProtocoloComplnfe& Protocolo)
{
    QString sql = QStringLiteral("UPDATE COMPLNFE SET STATUS = :PSTATUS, RETORNOENVIOXML = :PTEXTO, "
                                 "STATUSPROC = :PCSTAT");
    if (Protocolo.ComProtocolo)
        sql += QStringLiteral(", PROTNFEASSINADAXML = :PPROC, PROTOCOLO = :PPROT, "
                              "DATAHORAPROTOCOLO = :PDATAHORA");
    if (Protocolo.ComMensagem)
        sql += QStringLiteral(", CODMENSAGEMSEFAZ = :PCMSG, MENSAGEMSEFAZ = :PXMSG");
    TSQLQuery q(Conexao());
    q.SQL() << sql + kChaveTrocaComplnfe;
    q.ParamByName(QStringLiteral("PSTATUS")).SetAsString(Protocolo.Status);
    q.ParamByName(QStringLiteral("PTEXTO")).SetAsMemo(Protocolo.Texto);
    q.ParamByName(QStringLiteral("PCSTAT")).SetAsString(Protocolo.CStat);
    // These two tests must mirror the ones that built the text, because a parameter can be bound
    // only if its placeholder is in the statement.
    if (Protocolo.ComProtocolo) {
        q.ParamByName(QStringLiteral("PPROC")).SetAsMemo(Protocolo.Proc);
        q.ParamByName(QStringLiteral("PPROT")).SetAsString(Protocolo.Protocolo);
        q.ParamByName(QStringLiteral("PDATAHORA")).SetAsDateTime(Protocolo.DataHora);
    }
    if (Protocolo.ComMensagem) {
        q.ParamByName(QStringLiteral("PCMSG")).SetAsString(Protocolo.CodMensagem);
        q.ParamByName(QStringLiteral("PXMSG")).SetAsString(Protocolo.Mensagem);
    }
    chaveTrocaComplnfe(q, CodEmpresa, NumNF, Serie);
    q.ExecSQL();
}

// Always writes all five columns, unlike GravaProtocolo, so an empty Protocolo replaces the stored
// one. PROTNFEASSINADAXML is not touched.
void TComplnfeDao::GravaAutorizacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                    const QString& Status, const QString& CStat, const QString& Protocolo,
                                    const QDateTime& DataHora, const QString& Texto)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE COMPLNFE SET STATUS = :PSTATUS, STATUSPROC = :PCSTAT, PROTOCOLO = :PPROT, "
                              "DATAHORAPROTOCOLO = :PDATAHORA, RETORNOENVIOXML = :PTEXTO")
                   + kChaveTrocaComplnfe;
    q.ParamByName(QStringLiteral("PSTATUS")).SetAsString(Status);
    q.ParamByName(QStringLiteral("PCSTAT")).SetAsString(CStat);
    q.ParamByName(QStringLiteral("PPROT")).SetAsString(Protocolo);
    q.ParamByName(QStringLiteral("PDATAHORA")).SetAsDateTime(DataHora);
    q.ParamByName(QStringLiteral("PTEXTO")).SetAsMemo(Texto);
    chaveTrocaComplnfe(q, CodEmpresa, NumNF, Serie);
    q.ExecSQL();
}

// Stores the service answer, the signed note and the receipt in one statement, so the row never
// shows 'E' with only some of the three texts renewed. The access key is not changed here.
void TComplnfeDao::GravaEnvioA3(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                const QString& Situacao, const QString& Assinada, const QString& Envio)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE COMPLNFE SET STATUS = 'E', SITSERVXML = :PSITUACAO, NFEASSINADAXML = "
                              ":PASSINADA, RECEBIMENTOXML = :PENVIO")
                   + kChaveTrocaComplnfe;
    q.ParamByName(QStringLiteral("PSITUACAO")).SetAsMemo(Situacao);
    q.ParamByName(QStringLiteral("PASSINADA")).SetAsMemo(Assinada);
    q.ParamByName(QStringLiteral("PENVIO")).SetAsMemo(Envio);
    chaveTrocaComplnfe(q, CodEmpresa, NumNF, Serie);
    q.ExecSQL();
}

// Writes the cancellation texts and the reason, but neither STATUS nor SINCCANCELAMENTO; the
// caller sets those separately. The row count is returned so the caller can notice 0, when no row
// matched the key.
int TComplnfeDao::GravaCancelamento(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                    const QByteArray& CancelXML, const QByteArray& CancelAssinada,
                                    const QString& Motivo)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE COMPLNFE SET CANCELXML = :PCANCELXML, CANCELASSINADAXML = :PASSINADA, "
                              "MOTIVOCANC = :PMOTIVO")
                   + kChaveTrocaComplnfe;
    // The XML arrives as bytes and is bound as a blob, so it is not turned into a QString on the
    // way.
    q.ParamByName(QStringLiteral("PCANCELXML")).SetAsBlob(CancelXML);
    q.ParamByName(QStringLiteral("PASSINADA")).SetAsBlob(CancelAssinada);
    q.ParamByName(QStringLiteral("PMOTIVO")).SetAsString(Motivo);
    chaveTrocaComplnfe(q, CodEmpresa, NumNF, Serie);
    q.ExecSQL();
    return q.RowsAffected();
}

// STATUSCONTING is separate from STATUS, which stays as it is. Call this before
// GravaAutorizacaoEPEC: run afterwards, it would put the contingency status back from 'E' to 'R'.
void TComplnfeDao::GravaRetornoEPEC(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                    const QByteArray& Xml)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE COMPLNFE SET XMLCONTINGRETORNO = :PXML, STATUSCONTING = 'R'")
                   + kChaveTrocaComplnfe;
    q.ParamByName(QStringLiteral("PXML")).SetAsBlob(Xml);
    chaveTrocaComplnfe(q, CodEmpresa, NumNF, Serie);
    q.ExecSQL();
}

// Fills the contingency protocol and date, not PROTOCOLO and DATAHORAPROTOCOLO, so the normal
// authorisation can still be recorded beside them. The XML saved by GravaRetornoEPEC is kept.
void TComplnfeDao::GravaAutorizacaoEPEC(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                        const QString& Protocolo, const QDateTime& DataHora)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE COMPLNFE SET STATUSCONTING = 'E', PROTOCOLOCONTING = :PPROT, "
                              "DATAHORACONTING = :PDATA")
                   + kChaveTrocaComplnfe;
    q.ParamByName(QStringLiteral("PPROT")).SetAsString(Protocolo);
    q.ParamByName(QStringLiteral("PDATA")).SetAsDateTime(DataHora);
    chaveTrocaComplnfe(q, CodEmpresa, NumNF, Serie);
    q.ExecSQL();
}

// Envio is stored as given; the meaning of the value is left to the caller.
void TComplnfeDao::GravaEnvioEmail(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                   const QString& Envio)
{
    TSQLQuery u(Conexao());
    u.SQL() << QStringLiteral("UPDATE COMPLNFE SET ENVIOEMAIL = :PENVIO") + kChaveTrocaComplnfe;
    u.ParamByName(QStringLiteral("PENVIO")).SetAsString(Envio);
    chaveTrocaComplnfe(u, CodEmpresa, NumNF, Serie);
    u.ExecSQL();
}

// Repeating the call is harmless, as the flag is simply set to 'S' again.
void TComplnfeDao::MarcaDanfeImpresso(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE COMPLNFE SET IMPDANFE = 'S'") + kChaveTrocaComplnfe;
    chaveTrocaComplnfe(q, CodEmpresa, NumNF, Serie);
    q.ExecSQL();
}

// The caller supplies both forms of the series; neither is trimmed or padded here, unlike in the
// exchange clause. An earlier message in SINCERRO remains until GravaSituacaoSincronizacao
// replaces it.
void TComplnfeDao::MarcaSincronizacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                      const QString& OutraSerie, const QString& Coluna)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE COMPLNFE SET %1 = 1 WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                              "AND SERIE IN (:PSERIE, :PSERIE2)")
                   .arg(Coluna);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("PSERIE2")).SetAsString(OutraSerie);
    q.ExecSQL();
}

// Touches only the row with this exact series, so pass the form that is stored. Erro is written
// every time, and an empty one clears the previous message.
void TComplnfeDao::GravaSituacaoSincronizacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                              const QString& Coluna, int Situacao, const QString& Erro)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE COMPLNFE SET %1 = :PSITUACAO, SINCERRO = :PERRO WHERE CODEMPRESA = "
                              ":PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE")
                   .arg(Coluna);
    q.ParamByName(QStringLiteral("PSITUACAO")).SetAsInteger(Situacao);
    q.ParamByName(QStringLiteral("PERRO")).SetAsString(Erro);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.ExecSQL();
}

// False means no row, and the three outputs are then emptied. True can still come with blank
// values, when the row has no export data.
bool TComplnfeDao::RetornaLocalExportacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                          QString& UF, QString& Local, QString& Despacho)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT UFLOCEMBARQUE, NOMELOCEMBARQUE, NOMELOCDESPACHO FROM COMPLNFE "
                              "WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    q.Open();
    const bool existe = !q.IsEmpty();
    UF = existe ? q.FieldByName(QStringLiteral("UFLOCEMBARQUE")).AsString().trimmed() : QString();
    Local = existe ? q.FieldByName(QStringLiteral("NOMELOCEMBARQUE")).AsString().trimmed() : QString();
    Despacho = existe ? q.FieldByName(QStringLiteral("NOMELOCDESPACHO")).AsString().trimmed() : QString();
    q.Close();
    return existe;
}

// Existe separates a missing row from one without import data. The series is matched exactly.
TImportacaoComplnfe TComplnfeDao::RetornaDadosImportacao(const QString& CodEmpresa, const QString& NumNF,
                                                         const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT NRODOCIMP, DTREGDI, DTDESEMBARACO, UFLOCEMBARQUE, NOMELOCEMBARQUE, VIATRANSP, "
                              "AFRMM FROM COMPLNFE WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.Open();
    TImportacaoComplnfe d;
    if (!q.IsEmpty()) {
        const auto texto = [&q](const char* C) { return q.FieldByName(QString::fromLatin1(C)).AsString().trimmed(); };
        // A NULL date becomes an invalid QDateTime, so callers test isValid() and do not mistake
        // it for a real day.
        const auto data = [&q](const char* C) {
            const TField& f = q.FieldByName(QString::fromLatin1(C));
            return f.IsNull() ? QDateTime() : f.AsDateTime();
        };
        d.Existe = true;
        d.NroDocImp = texto("NRODOCIMP");
        d.DtRegDI = data("DTREGDI");
        d.DtDesembaraco = data("DTDESEMBARACO");
        d.UFLocEmbarque = texto("UFLOCEMBARQUE");
        d.NomeLocEmbarque = texto("NOMELOCEMBARQUE");
        d.ViaTransp = texto("VIATRANSP");
    }
    q.Close();
    return d;
}

// Exact match on the series, with the key trimmed. Use ChaveAcessoPendente when the padding is
// uncertain or when a missing row must be told from a blank key.
QString TComplnfeDao::RetornaChaveAcesso(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CHAVEACESSO FROM COMPLNFE WHERE CODEMPRESA = :CODEMPRESA "
                              "AND NUMNF = :NUMERO AND SERIE = :SERIE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("NUMERO")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    q.Open();
    const QString chave = q.IsEmpty() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return chave;
}

// Blanks both columns with empty strings, not NULL, so later conditions on them must compare with
// '' as well. The series is matched exactly.
void TComplnfeDao::LimpaVinculoComplemento(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE COMPLNFE SET NUMNFORIGCOMPL = '', MOTIVOENTRCONTING = '' WHERE CODEMPRESA = "
                                   ":E AND NUMNF = :N AND SERIE = :S"),
                    {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumNF}, {QStringLiteral("S"), Serie}});
}

// Deletes only rows with a status outside 'A', 'G', 'C' and 'D' and without a cancellation reason.
// Series "1" with status 'R' and no reason is removed whether stored as "1" or "01"; with status
// 'A' it stays, and so does a row whose status is NULL.
int TComplnfeDao::ExcluiNaoFinalizado(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    // The parentheses around the OR are essential: AND binds tighter, so without them a row
    // matching :S would be deleted regardless of its status. COALESCE makes a NULL reason count as
    // blank; a bare comparison with NULL is never true and would keep those rows.
    return db::ExecutarSql(
        Conexao(),
        QStringLiteral("DELETE FROM COMPLNFE WHERE CODEMPRESA = :E AND NUMNF = :N AND (SERIE = :S OR SERIE = :S2) "
                       "AND STATUS IS NOT NULL AND STATUS NOT IN ('A', 'G', 'C', 'D') AND "
                       "COALESCE(MOTIVOCANC, '') = ''"),
        {{QStringLiteral("E"), CodEmpresa},
         {QStringLiteral("N"), NumNF},
         {QStringLiteral("S"), Serie.trimmed()},
         {QStringLiteral("S2"), TFuncoes::PreencherZerosEsquerda(Serie.trimmed(), 2)}});
}
