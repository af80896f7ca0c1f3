/*
 * Reads, sums and changes the movements of receivables in MOVIREC. Rows that become objects pass
 * through one private method, which also attaches the payment form, looked up by a second DAO
 * created on first need. Settlements are searched by a condition built from what the screen typed
 * and added to a fixed WHERE. Movements are tied to a source order only through DOCUREC, so the
 * statements that take NumDocOrig need the receivables to be still in place. Some statements reuse
 * a query obtained from Consulta, others run on a local one.
 */
#include "model/pagamentos/titulos/movirec_dao.h"
#include "core/db/params.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "core/texto/conversao_texto.h"
#include "model/pedidos/falha_dao.h"

namespace {

const char* const kDaoMovirec = "TMovirecDao";

// Column list for RetornarPrimeiro, which reads with ExigirTodas: a column newly mapped in
// TMovirec has to be added here too. CODFORMAPGTO is not a mapped text, yet it must stay because
// criar reads it by name.
const char* const kColunasMovirec =
    "SELECT CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, VALORMOV, VALORDESC, JUROSMULTA, "
    "DT_MOVIMENTO, DT_VENCIMENTO, CODBANCOPGTO, CODFORMAPGTO, CONTACXA, DATAHORA, NOMEBANCOPGTO, NUMDOCPGTO, "
    "SIST_MANU, USUARIO, CODOPER, CONTAPGTO, CODAGENPGTO, ESTORNADO, CODBANCOANT, CODCARTANT, CODBANCOAT, "
    "CODCARTAT, NUMORD2, ORDEMLIQRECEBER, CODLIQVALOR, CODEMPRESAMOV, CODLIQINTEGRADA, NOSSONUMERO, AGENCIAAT, "
    "CONTAAT, SEQUENCIAENCELIQ, NUMSEQECF FROM MOVIREC";

// A date of the filter is blank when only blanks are left without its
// separators.
bool dataFiltroEmBranco(const QString& Data)
{
    // Works on a copy because remove changes the string in place. An untouched mask such as "  /
    // /    " leaves only blanks and counts as not filled in.
    return QString(Data).remove(QLatin1Char('/')).trimmed().isEmpty();
}

}  // namespace

// The connection is also kept here because the local queries and the payment form DAO are built on
// it.
TMovirecDao::TMovirecDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("MOVIREC"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPODOCTO"), QStringLiteral("CODDOCTO"),
                  QStringLiteral("CODCLIENTE"), QStringLiteral("TIPOMOV"), QStringLiteral("NUMORD")}),
      conexao_(Conexao)
{
}

TMovirecDao::~TMovirecDao() = default;

// Turns the current row into a movement and then replaces its empty payment form by the one the
// row's code points to. A blank code skips the lookup and leaves the empty form, so GetForpgto
// gives an object in either case. The query must be the one the reader is placed on, since the
// code is taken from it directly.
std::unique_ptr<TMovirec> TMovirecDao::criar(const db::TLeitorModelo& Leitor, TSQLQuery& Query)
{
    std::unique_ptr<TMovirec> m(Leitor.Novo<TMovirec>());
    const QString forma = Query.FieldByName(QStringLiteral("CODFORMAPGTO")).AsString();
    if (!forma.trimmed().isEmpty()) {
        // Created only when a row first carries a form code, then kept for the following rows and
        // calls.
        if (!formas_)
            formas_ = std::make_unique<TForpgtoDao>(conexao_);
        std::unique_ptr<TForpgto> f = formas_->Busca(forma);
        if (!f) {
            // A form missing from the register keeps at least its code.
            f = std::make_unique<TForpgto>();
            f->SetCodforma(forma);
        }
        m->SetForpgto(std::move(f));
    }
    return m;
}

// Lets a caller with its own query build a movement from the current row. That query must be on a
// row and select the mapped columns together with CODFORMAPGTO.
std::unique_ptr<TMovirec> TMovirecDao::CriarMovirec(TSQLQuery& Query)
{
    return criar(db::TLeitorModelo(Mapeamento(), Query, db::ColunaAusente::ExigirTodas), Query);
}

// Removes the whole history of one document: the type and number of the movement, which complete
// the key, are left out of the condition. A document without movements also gives true.
bool TMovirecDao::Excluir(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                          const QString& CodCliente)
{
    try {
        Consulta(QStringLiteral("DELETE FROM MOVIREC WHERE CODEMPRESA = :CODEMPRESA AND TIPODOCTO = :TIPODOCTO "
                                "AND CODDOCTO = :CODDOCTO AND CODCLIENTE = :CODCLIENTE"),
                 TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                   {QStringLiteral("TIPODOCTO"), TipoDocto},
                                   {QStringLiteral("CODDOCTO"), CodDocto},
                                   {QStringLiteral("CODCLIENTE"), CodCliente}}))
            .ExecSQL();
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDaoMovirec, e);
    }
    return true;
}

// Each filled field adds one condition starting with " AND ", so the text can only follow a WHERE
// that already has a condition. An empty filter gives an empty text and no parameters. The
// parameter names carry the prefix F, which keeps them apart from the names of a surrounding
// statement.
TCondicaoSQL TMovirecDao::MontarFiltro(const TFiltroMovirec& Filtro)
{
    TCondicaoSQL c;
    // Column and parameter share one name: "12" for ORDEMLIQRECEBER adds " AND ORDEMLIQRECEBER =
    // :FORDEMLIQRECEBER" bound to the integer 12. The column goes into the text as it is, so only
    // fixed names may be passed.
    const auto inteiro = [&c](const QString& Valor, const char* Coluna) {
        if (Valor.isEmpty())
            return;
        const QString nome = QString::fromLatin1(Coluna);
        c.Texto += QStringLiteral(" AND ") + nome + QStringLiteral(" = :F") + nome;
        c.Parametros.append({QStringLiteral("F") + nome, conversaoTexto::converterInteiro(Valor)});
    };
    inteiro(Filtro.OrdemLiqReceber, "ORDEMLIQRECEBER");
    inteiro(Filtro.CodLiqValor, "CODLIQVALOR");
    inteiro(Filtro.CodLiqIntegrada, "CODLIQINTEGRADA");
    if (!Filtro.CodDocto.isEmpty()) {
        // The stored code is trimmed, not the typed one, so "123" also finds a code stored with
        // blanks around it.
        c.Texto += QStringLiteral(" AND TRIM(CODDOCTO) = :FCODDOCTO");
        c.Parametros.append({QStringLiteral("FCODDOCTO"), Filtro.CodDocto});
    }
    if (!Filtro.CodCliente.isEmpty()) {
        c.Texto += QStringLiteral(" AND CODCLIENTE = :FCODCLIENTE");
        c.Parametros.append({QStringLiteral("FCODCLIENTE"), Filtro.CodCliente});
    }
    // The period applies only when both dates are filled in; one date alone is ignored. From 1 to
    // 31 March the limits become 1 March at 00:00, included, and 1 April at 00:00, excluded.
    if (!dataFiltroEmBranco(Filtro.DataInicial) && !dataFiltroEmBranco(Filtro.DataFinal)) {
        // Both days whole: a movement stamped during the last day is in.
        c.Texto += QStringLiteral(" AND DT_MOVIMENTO >= :FDATAINICIAL AND DT_MOVIMENTO < :FDATAFINAL");
        c.Parametros.append({QStringLiteral("FDATAINICIAL"),
                             conversaoTexto::converterData(Filtro.DataInicial).startOfDay()});
        c.Parametros.append({QStringLiteral("FDATAFINAL"),
                             conversaoTexto::converterData(Filtro.DataFinal).addDays(1).startOfDay()});
    }
    return c;
}

// Lists settlements in full ('04') or in part ('05') that were not reversed, narrowed by Tipo and
// then by the screen's filter. The three numbers tell which kind of settlement a movement belongs
// to: 0 asks for rows where all three are zero or less, while 1, 2 and 3 ask for a positive value
// in one of them.
std::unique_ptr<TColMovirec> TMovirecDao::RetornarLiquidacoes(const TFiltroMovirec& Filtro, quint8 Tipo)
{
    QString texto = QStringLiteral("SELECT * FROM MOVIREC WHERE TIPOMOV IN ('04', '05') AND ESTORNADO = 'N'");
    switch (Tipo) {
    case 0:
        texto += QStringLiteral(" AND ORDEMLIQRECEBER <= 0 AND CODLIQVALOR <= 0 AND CODLIQINTEGRADA <= 0");
        break;
    case 1:
        texto += QStringLiteral(" AND ORDEMLIQRECEBER IS NOT NULL AND ORDEMLIQRECEBER > 0");
        break;
    case 2:
        texto += QStringLiteral(" AND CODLIQVALOR IS NOT NULL AND CODLIQVALOR > 0");
        break;
    case 3:
        texto += QStringLiteral(" AND CODLIQINTEGRADA IS NOT NULL AND CODLIQINTEGRADA > 0");
        break;
    // A Tipo above 3 adds no condition, so settlements of the different kinds come together.
    default:
        break;
    }
    const TCondicaoSQL filtro = MontarFiltro(Filtro);
    // The filter goes in twice: its text completes the statement, and the object itself supplies
    // the parameter values.
    TSQLQuery& q = Consulta(texto + filtro.Texto, filtro);
    auto lista = std::make_unique<TColMovirec>(true);
    Percorrer(q, db::ColunaAusente::ExigirTodas, [&](const db::TLeitorModelo& l) {
        // The list was created as owner of its items, so release hands the movement over to it;
        // with a list that does not own, the object would leak.
        lista->Adicionar(criar(l, q).release());
        return true;
    });
    // No settlement found is told by a null pointer, not by an empty list, so the caller must test
    // the result before using it.
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

// Builds a movement from the first row only: the callback returns false to stop the reading. The
// result is null when no row meets the condition.
std::unique_ptr<TMovirec> TMovirecDao::RetornarPrimeiro(const TCondicaoSQL& Filtro)
{
    const QString texto = ComCondicao(QString::fromLatin1(kColunasMovirec), Filtro);
    TSQLQuery& q = Consulta(texto, Filtro);
    std::unique_ptr<TMovirec> m;
    Percorrer(q, db::ColunaAusente::ExigirTodas, [&](const db::TLeitorModelo& l) {
        m = criar(l, q);
        return false;
    });
    return m;
}

// What the document still owed just before the given movement. An entry of 1000 and one earlier
// settlement of 300 with a fine of 10 and a discount of 20 give 1000 + (10 - 20 - 300) = 690. The
// strict comparison on NUMORD keeps the movement itself out, and reversed settlements do not
// count. Without earlier settlements the second SELECT still gives a row, but its sums are NULL,
// so the outer SUM skips it and the entry's 1000 remains.
double TMovirecDao::ValorEmAbertoAntes(const TMovirec& Movirec)
{
    // The entry's row and the earlier settlements' row, summed. An amount
    // left NULL counts as nothing rather than hiding the whole settlement.
    TSQLQuery& q = Consulta(
        QStringLiteral(
            "SELECT SUM(((V.VALORDOCTO + V.JUROS) - V.DESCONTO) - V.PAGO) AS TOTAL FROM ("
            " SELECT M.VALORMOV AS VALORDOCTO, CAST(0 AS DOUBLE PRECISION) AS JUROS,"
            " CAST(0 AS DOUBLE PRECISION) AS DESCONTO, CAST(0 AS DOUBLE PRECISION) AS PAGO FROM MOVIREC M"
            " WHERE M.CODCLIENTE = :CODCLIENTE AND M.CODEMPRESA = :CODEMPRESA AND M.TIPODOCTO = :TIPODOCTO"
            " AND M.CODDOCTO = :CODDOCTO AND M.TIPOMOV = '01'"
            " UNION ALL"
            " SELECT CAST(0 AS DOUBLE PRECISION), SUM(COALESCE(M.JUROSMULTA, 0)), SUM(COALESCE(M.VALORDESC, 0)),"
            " SUM(COALESCE(M.VALORMOV, 0)) FROM MOVIREC M"
            " WHERE M.CODCLIENTE = :CODCLIENTE AND M.CODEMPRESA = :CODEMPRESA AND M.TIPODOCTO = :TIPODOCTO"
            " AND M.CODDOCTO = :CODDOCTO AND M.TIPOMOV IN ('04', '05') AND M.ESTORNADO = 'N'"
            " AND M.NUMORD < :NUMORD) V"),
        TCondicaoSQL({}, {{QStringLiteral("CODCLIENTE"), Movirec.GetCodcliente()},
                          {QStringLiteral("CODEMPRESA"), Movirec.GetCodempresa()},
                          {QStringLiteral("TIPODOCTO"), Movirec.GetTipodocto()},
                          {QStringLiteral("CODDOCTO"), Movirec.GetCoddocto()},
                          {QStringLiteral("NUMORD"), Movirec.GetNumord()}}));
    q.Open();
    const double total = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("TOTAL")).AsFloat();
    q.Close();
    // Sums of doubles leave tiny binary residues, so the total is rounded before a caller compares
    // it.
    return TFuncoes::Arredondar(4, total);
}

// Gives the type and number of each movement of one document, ordered by NUMORD. The number stays
// a QVariant, as the field gives it, while the type is turned into text.
QList<QPair<QString, QVariant>> TMovirecDao::MovimentosDoDocumento(const QString& CodEmpresa,
                                                                   const QString& TipoDocto,
                                                                   const QString& CodDocto,
                                                                   const QString& CodCliente)
{
    TSQLQuery m(conexao_);
    m.SQL() << QStringLiteral("SELECT TIPOMOV, NUMORD FROM MOVIREC WHERE CODEMPRESA = :E AND TIPODOCTO = :T AND "
                              "CODDOCTO = :D AND CODCLIENTE = :C ORDER BY NUMORD");
    m.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    m.ParamByName(QStringLiteral("T")).SetAsString(TipoDocto);
    m.ParamByName(QStringLiteral("D")).SetAsString(CodDocto);
    m.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    m.Open();
    QList<QPair<QString, QVariant>> movimentos;
    // Fields are read by position, so TIPOMOV and NUMORD must keep their places in the SELECT.
    for (; !m.Eof(); m.Next())
        movimentos << qMakePair(m.Fields(0).AsString(), m.Fields(1).Value());
    m.Close();
    return movimentos;
}

// Deletes the movements of the "AV" documents generated by a source order. MOVIREC does not hold
// the source number, so the codes come from DOCUREC; once those receivables are deleted the
// subquery is empty and nothing is removed. The parameter E serves both the outer and the inner
// condition.
void TMovirecDao::ExcluiAVistaDaOrigem(const QString& CodEmpresa, const QString& NumDocOrig)
{
    TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM MOVIREC M WHERE M.CODEMPRESA = :E AND M.TIPODOCTO = 'AV' AND "
                                           "M.CODDOCTO IN (SELECT D.CODDOCTO FROM DOCUREC D WHERE D.CODEMPRESA = :E "
                                           "AND D.TIPODOCTO = 'AV' AND D.NUMDOCORIG = :O)"),
                            TCondicaoSQL({}, {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("O"), NumDocOrig}}));
    q.ExecSQL();
}

// Turns the movements of the source order's documents into type '09', but only for documents whose
// VALORDOCTO is exactly 0, so that value must already be written when this runs. All the movements
// of such a document change, its entry included, and ExcluiDevolucoesDocumento would then delete
// them.
void TMovirecDao::MarcarDevolucao(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig)
{
    // The update runs inside ExecutarEmTransacao, unlike the other writes of this DAO, which are
    // executed directly.
    Conexao()->ExecutarEmTransacao([&] {
        Consulta(QStringLiteral("UPDATE MOVIREC M SET M.TIPOMOV = '09' WHERE M.CODEMPRESA = :CODEMPRESA "
                                "AND M.CODCLIENTE = :CODCLIENTE AND EXISTS (SELECT 1 FROM DOCUREC D "
                                "WHERE D.CODCLIENTE = M.CODCLIENTE AND D.CODEMPRESA = M.CODEMPRESA "
                                "AND D.TIPODOCTO = M.TIPODOCTO AND D.CODDOCTO = M.CODDOCTO "
                                "AND D.NUMDOCORIG = :NUMDOCORIG AND D.VALORDOCTO = 0)"),
                 TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                   {QStringLiteral("CODCLIENTE"), CodCliente},
                                   {QStringLiteral("NUMDOCORIG"), NumDocOrig}}))
            .ExecSQL();
    });
}

// Sums VALORMOV over the movements the caller's condition selects. The text is joined right after
// WHERE, so it must start with a blank and a condition, not with " AND " as MontarFiltro gives,
// and may name the table by its alias M.
double TMovirecDao::SomaMovimentos(const TCondicaoSQL& Movimentos)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT SUM(M.VALORMOV) FROM MOVIREC M WHERE") + Movimentos.Texto;
    for (const auto& [nome, valor] : Movimentos.Parametros)
        q.ParamByName(nome).Value = valor;
    q.Open();
    const double v = q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
    q.Close();
    return v;
}

// Moves the duplicata's movements to the invoice's key, as TDocurecpluDao does for the complement;
// the two changes need the same numbers or the rows no longer refer to the same document. The
// condition does not name a movement type, so each movement found receives the same date, stamp
// and value.
void TMovirecDao::PassaDuplicataParaNota(const QString& CodEmpresa, const QString& CodCliente,
                                         const QString& Duplicata, const QString& NumNF,
                                         const QDateTime& Movimento, const QString& DataHora, double Valor)
{
    TSQLQuery m(Conexao());
    m.SQL() << QStringLiteral("UPDATE MOVIREC SET CODDOCTO = :PNUMNF, TIPODOCTO = 'NF', DT_MOVIMENTO = :PDT_MOVIMENTO, "
                              "DATAHORA = :PDATAHORA, VALORMOV = :PVALOR WHERE CODEMPRESA = :PCODEMPRESA AND "
                              "CODCLIENTE = :PCODCLIENTE AND TIPODOCTO = 'DP' AND CODDOCTO = :PDUPLICATA");
    m.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    m.ParamByName(QStringLiteral("PDT_MOVIMENTO")).SetAsDateTime(Movimento);
    m.ParamByName(QStringLiteral("PDATAHORA")).SetAsString(DataHora);
    m.ParamByName(QStringLiteral("PVALOR")).SetAsFloat(Valor);
    m.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    m.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    m.ParamByName(QStringLiteral("PDUPLICATA")).SetAsString(Duplicata);
    m.ExecSQL();
}

// Writes one movement of a receivable generated from a payment condition. It is born with no fine,
// manual and not reversed: Estornado 'N' is what lets RetornarLiquidacoes and ValorEmAbertoAntes
// see a settlement written here. The payment bank fields are stored as empty text, and columns
// outside the list are left to the table's defaults.
void TMovirecDao::InserirDaCondicao(const TLinhaCondicao& Linha)
{
    // Prepared once for all the rows a generation writes through this DAO.
    TSQLQuery& q = Consulta(QStringLiteral(
        "Insert Into MoviRec (CodEmpresa, TipoDocto, CodDocto, CodCliente, TipoMov, NumOrd, ValorMov, ValorDesc, "
        "JurosMulta, Dt_Movimento, Dt_Vencimento, CodBancoPgto, CodFormaPgto, ContaCxa, DataHora, NomeBancoPgto, "
        "NumDocPgto, Sist_Manu, Usuario, CodOper, ContaPgto, CodAgenPgto, Estornado, CodBancoAnt, CodBancoAt, "
        "CodCartAnt, CodCartAt, SequenciaEnceLiq) Values (:CodEmpresa, :TipoDocto, :CodDocto, :CodCliente, "
        ":TipoMov, :NumOrd, :ValorMov, :ValorDesc, 0, :Dt_Movimento, :Dt_Vencimento, '', :CodFormaPgto, :ContaCxa, "
        ":DataHora, '', '', 'S', :Usuario, :CodOper, '', '', 'N', :CodBancoAnt, :CodBancoAt, :CodCartAnt, "
        ":CodCartAt, :PSeqEnceLiq)"), TCondicaoSQL({}, {}));
    // The statement is reused from row to row, so each parameter is set again on every call; one
    // left out could carry the previous row's value into this one.
    q.ParamByName(QStringLiteral("CodEmpresa")).SetAsString(Linha.CodEmpresa);
    q.ParamByName(QStringLiteral("TipoDocto")).SetAsString(Linha.TipoDocto);
    q.ParamByName(QStringLiteral("CodDocto")).SetAsString(Linha.CodDocto);
    q.ParamByName(QStringLiteral("CodCliente")).SetAsString(Linha.CodCliente);
    q.ParamByName(QStringLiteral("TipoMov")).SetAsString(Linha.TipoMov);
    q.ParamByName(QStringLiteral("NumOrd")).SetAsString(Linha.NumOrd);
    q.ParamByName(QStringLiteral("ValorMov")).SetAsFloat(Linha.ValorMov);
    q.ParamByName(QStringLiteral("ValorDesc")).SetAsFloat(Linha.ValorDesc);
    q.ParamByName(QStringLiteral("Dt_Movimento")).SetAsDateTime(Linha.Dt_Movimento);
    q.ParamByName(QStringLiteral("Dt_Vencimento")).SetAsDateTime(Linha.Dt_Vencimento);
    q.ParamByName(QStringLiteral("CodFormaPgto")).SetAsString(Linha.CodFormaPgto);
    q.ParamByName(QStringLiteral("ContaCxa")).SetAsString(Linha.ContaCxa);
    q.ParamByName(QStringLiteral("DataHora")).SetAsString(Linha.DataHora);
    q.ParamByName(QStringLiteral("Usuario")).SetAsString(Linha.Usuario);
    q.ParamByName(QStringLiteral("CodOper")).SetAsString(Linha.CodOper);
    q.ParamByName(QStringLiteral("CodBancoAnt")).SetAsString(Linha.CodBancoAnt);
    q.ParamByName(QStringLiteral("CodBancoAt")).SetAsString(Linha.CodBancoAt);
    q.ParamByName(QStringLiteral("CodCartAnt")).SetAsString(Linha.CodCartAnt);
    q.ParamByName(QStringLiteral("CodCartAt")).SetAsString(Linha.CodCartAt);
    q.ParamByName(QStringLiteral("PSeqEnceLiq")).SetAsInteger(Linha.SequenciaEnceLiq);
    q.ExecSQL();
}

// Deletes the document's type '09' movements and tells how many went, 0 when there were none. An
// empty NumOrd takes them all; a filled one limits the delete to that number.
int TMovirecDao::ExcluiDevolucoesDocumento(const QString& CodEmpresa, const QString& TipoDocto,
                                           const QString& CodDocto, const QString& CodCliente,
                                           const QString& NumOrd)
{
    QString sql = QStringLiteral("DELETE FROM MOVIREC WHERE CODEMPRESA = :CODEMPRESA AND TIPODOCTO = :TIPODOCTO "
                                 "AND CODDOCTO = :CODDOCTO AND CODCLIENTE = :CODCLIENTE AND TIPOMOV = '09'");
    QList<QPair<QString, QVariant>> valores{{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                            {QStringLiteral("TIPODOCTO"), TipoDocto},
                                            {QStringLiteral("CODDOCTO"), CodDocto},
                                            {QStringLiteral("CODCLIENTE"), CodCliente}};
    // The condition and its value are added together, since a parameter without its place in the
    // text, or the reverse, would not match when the values are bound.
    if (!NumOrd.isEmpty()) {
        sql += QStringLiteral(" AND NUMORD = :NUMORD");
        valores.append({QStringLiteral("NUMORD"), NumOrd});
    }
    int apagadas = 0;
    try {
        TSQLQuery& q = Consulta(sql, TCondicaoSQL({}, valores));
        q.ExecSQL();
        // Read straight after ExecSQL, while the count still belongs to this delete and the query
        // has not been used again.
        apagadas = q.RowsAffected();
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDaoMovirec, e);
    }
    return apagadas;
}
