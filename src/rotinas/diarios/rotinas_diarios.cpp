/*
 * Writes rows into two journals. MOVLOG rows all start in linhaMovLog, get their date from the
 * server or from today's date, and go out through TMovlogDao. MVINTEG writers run in a fixed
 * order: verificarOrigem refuses an unusable source or key, FCamposMvInteg dumps the current
 * record into text columns, and then gravarNoDestino fills the caller's statement or TMvintegDao
 * inserts the row. TDiarioMvInteg follows the same path but first reads the record itself, and it
 * keeps its queries between rows.
 */
#include "rotinas/diarios/rotinas_diarios.h"

#include "core/conexao/db_movanta.h"
#include "core/funcoes/relogio.h"
#include "core/db/database.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "rotinas/diarios/consultas_integracao.h"
#include "rotinas/diarios/movlog.h"
#include "rotinas/diarios/movlog_dao.h"
#include "rotinas/diarios/mvinteg_dao.h"
#include "rotinas/conexao/parametros_da_conexao.h"

#include <QDateTime>
#include <QMetaObject>
#include <typeinfo>

namespace {

// Serves both as the cut for a single field's text and as the size at which FCamposMvInteg moves
// on to the next column, so the two limits must change together with the table's columns.
constexpr int kTamanhoColunaMvInteg = 250;

QString horaAtualMovLog()
{
    // Without an AM/PM marker Qt's "hh" runs from 00 to 23, so an afternoon row reads for example
    // 14:05:09.
    return relogio::agora().toString(QStringLiteral("hh:mm:ss"));
}

// The columns of an audit row that every writer fills the same way.
TMovlog linhaMovLog(const QString& NomeTab, const QString& Chave, const QString& acao, const QString& Observacao)
{
    // DATA is deliberately not filled here: InsereMomentoServidor takes care of it for the
    // PGravaMovLog pair, while the other two writers call SetData themselves. The acao received is
    // already the word from FAcaoMovLog, not the letter.
    TMovlog log;
    log.SetNometab(NomeTab.toUpper());
    log.SetChave(Chave);
    log.SetAcao(acao);
    log.SetUsuario(ValoresLogin().UsuarioLogado);
    log.SetHora(horaAtualMovLog());
    log.SetSistema(ValoresLogin().CodigoSistema);
    log.SetObservacao(Observacao);
    return log;
}

// The name under which the integration program knows the source's database.
QString nomeBancoOrigem(const TSQLQuery& Origem)
{
    // A dynamic_cast of a null pointer gives null, so a source without a connection passes both
    // tests and ends with the empty name, as does a connection of neither kind.
    const TCustomConnection* c = Origem.SQLConnection();
    if (const auto* bde = dynamic_cast<const TDatabase*>(c))
        return bde->DatabaseName;
    if (const auto* dbx = dynamic_cast<const TSQLConnection*>(c))
        return dbx->ConnectionName;
    return {};
}

// Common ending of both refusals in verificarOrigem; the leading line break lets it follow
// directly on the specific reason.
QString avisoSuporte()
{
    return QStringLiteral("\rNão será gerada a integração para este movimento.\rEntre em contado com o suporte.");
}

// Chooses only the wording of the empty-source message; the checks themselves are the same for the
// three kinds.
enum class TipoOrigem { Query, Table, DataSet };

// The checks every MVINTEG writer runs before it writes: a record to dump
// (an exclusion is journaled from whatever the source holds) and a key the
// integration program can split.
void verificarOrigem(TipoOrigem tipo, const QString& Chave, const QString& Acao, const TSQLQuery& Origem)
{
    // Active is tested first, so IsEmpty is asked only of an open source. An exclusion skips both
    // tests, yet its key is still checked below.
    if (Acao != QLatin1String("E") && (!Origem.Active() || Origem.IsEmpty())) {
        QString componente;
        switch (tipo) {
        case TipoOrigem::Query:
            componente = QStringLiteral("O componente TQuery ") + Origem.objectName();
            break;
        case TipoOrigem::Table:
            componente = QStringLiteral("O componente TTable ") + Origem.objectName();
            break;
        case TipoOrigem::DataSet:
            componente = QStringLiteral("O componente ") + QString::fromLatin1(Origem.metaObject()->className())
                + QLatin1Char(' ') + Origem.objectName();
            break;
        }
        throw Exception(componente + QStringLiteral(" está vazio!") + avisoSuporte());
    }
    if (!FChaveMvIntegValida(Chave))
        throw Exception(QStringLiteral("Componente ") + Origem.objectName() + QStringLiteral(":\rChave inválida para o MvInteg\r")
                        + Chave + avisoSuporte());
}

bool destinoNomeia(const TSQLQuery& Destino, const QString& coluna)
{
    // The lines are joined so that one search covers the whole statement. It is a plain substring
    // test that ignores case: a column counts as named wherever its text appears, whether in the
    // column list or as a parameter.
    return Destino.SQL().join(QLatin1Char('\n')).contains(coluna, Qt::CaseInsensitive);
}

// Fills the parameters of the caller's insert statement and runs it.
void gravarNoDestino(TSQLQuery& Destino, const QVariant& data, const QString& Tabela, const QString& alias,
                     const QString& Chave, const QString& Acao, const TCamposMvInteg& campos, bool comCampo5,
                     bool comCampo6)
{
    // The caller's statement has to name DATA, ACAO, TABELA, ALIAS, CHAVE and CAMPO1 to CAMPO4,
    // since these are set unconditionally. The key is the one text among the first five that keeps
    // its case.
    Destino.ParamByName(QStringLiteral("DATA")).SetAsDateTime(data.toDateTime());
    Destino.ParamByName(QStringLiteral("ACAO")).SetAsString(Acao.toUpper());
    Destino.ParamByName(QStringLiteral("TABELA")).SetAsString(Tabela.toUpper());
    Destino.ParamByName(QStringLiteral("ALIAS")).SetAsString(alias.toUpper());
    Destino.ParamByName(QStringLiteral("CHAVE")).SetAsString(Chave);
    // QList::value gives an empty text for an index past the end, so a shorter list still fills
    // the four parameters.
    for (int i = 0; i < 4; ++i)
        Destino.ParamByName(QStringLiteral("CAMPO%1").arg(i + 1)).SetAsString(campos.Colunas.value(i));
    if (comCampo5)
        Destino.ParamByName(QStringLiteral("CAMPO5")).SetAsString(campos.Colunas.value(4));
    // CAMPO6 takes the overflow as a memo because that text has no 250-character limit.
    if (comCampo6)
        Destino.ParamByName(QStringLiteral("CAMPO6")).SetAsMemo(campos.Excedente);
    Destino.ExecSQL();
}

}  // namespace

// The list is scanned for an exact match, so case matters: "I" finds its word while "i" falls
// through to the empty text. T and M are tested apart because only callers passing DbExpress may
// use them.
QString FAcaoMovLog(const QString& Acao, bool DbExpress)
{
    static const QList<QPair<QString, QString>> palavras = {
        {QStringLiteral("I"), QStringLiteral("Inclusão")},      {QStringLiteral("E"), QStringLiteral("Exclusão")},
        {QStringLiteral("A"), QStringLiteral("Alteração")},     {QStringLiteral("D"), QStringLiteral("Desativou")},
        {QStringLiteral("L"), QStringLiteral("Liquidação")},    {QStringLiteral("P"), QStringLiteral("Protesto")},
        {QStringLiteral("R"), QStringLiteral("Prorrogação")},   {QStringLiteral("F"), QStringLiteral("Transferência")},
        {QStringLiteral("S"), QStringLiteral("Estorno")},       {QStringLiteral("C"), QStringLiteral("Liberacao")},
        {QStringLiteral("X"), QStringLiteral("Erro na Gravação")},
    };
    for (const auto& [letra, palavra] : palavras)
        if (Acao == letra)
            return palavra;
    if (DbExpress && Acao == QLatin1String("T"))
        return QStringLiteral("Tomou ciência");
    if (DbExpress && Acao == QLatin1String("M"))
        return QStringLiteral("Marcou parâmetro");
    return {};
}

// Passing false for DbExpress means that the letters T and M are stored with an empty action here,
// as in the overload below.
void PGravaMovLog(const QString& NomeTab, const QString& Chave, const QString& Acao, const QString& Observacao)
{
    TMovlogDao(dbMovanta::atual())
        .InsereMomentoServidor(linhaMovLog(NomeTab, Chave, FAcaoMovLog(Acao, false), Observacao));
}

void PGravaMovLog(TCustomConnection* Conexao, const QString& NomeTab, const QString& Chave, const QString& Acao,
                  const QString& Observacao)
{
    TMovlogDao(Conexao).InsereMomentoServidor(linhaMovLog(NomeTab, Chave, FAcaoMovLog(Acao, false), Observacao));
}

void PGravaMovLogDbx(const QString& NomeTab, const QString& Chave, const QString& Acao, TSQLQuery& Query,
                     const QString& Observacao)
{
    // Absent general parameters count as the switch being off. The test comes before anything
    // touches Query, because InsereNaConsulta replaces its statement.
    const auto paracad = ParametrosDaConexao(Query.SQLConnection())->BuscaParacad();
    if (!paracad || paracad->GetUsarlog() != QLatin1String("S"))
        return;
    TMovlog log = linhaMovLog(NomeTab, Chave, FAcaoMovLog(Acao, true), Observacao);
    log.SetData(relogio::hoje().startOfDay());
    TMovlogDao::InsereNaConsulta(Query, log);
}

void PGravaMovLogDataSet(const QString& NomeTab, const QString& Chave, const QString& Acao,
                         TCustomConnection* DataSet, const QString& Observacao)
{
    // Building the row is inside the try as well, so a failure there is dropped just like a failed
    // insert.
    try {
        TMovlog log = linhaMovLog(NomeTab, Chave, FAcaoMovLog(Acao, false), Observacao);
        log.SetData(relogio::hoje().startOfDay());
        TMovlogDao(DataSet).InsereComData(log);
    } catch (const std::exception&) {
        // The data set's cached updates were cancelled without a word: the
        // audit row never stops the screen's own work.
    }
}

bool FChaveMvIntegValida(const QString& Chave)
{
    // With "001;;5" the parts are "001", "" and "5", and the blank second one makes the key
    // invalid. "001;5;" splits into "001", "5" and "", whose last part is skipped, so it passes.
    const QStringList partes = Chave.split(QLatin1Char(';'));
    // The last part is what follows the last ";": not examined.
    for (qsizetype i = 0; i + 1 < partes.size(); ++i)
        if (partes[i].trimmed().isEmpty())
            return false;
    return true;
}

QString FValorCampoMvInteg(const TField& Campo)
{
    QString valor;
    switch (Campo.Tipo()) {
    case db::TipoCampo::Numerico:
        // Removing both separators leaves a number with four implied decimals: 0.25 becomes
        // "0.2500", then "02500", and is padded with zeros to 16 digits. Whoever reads the dump
        // has to divide by 10000.
        valor = FStrZero(formatarMascara(QStringLiteral("###,###,##0.0000"), Campo.AsFloat())
                             .remove(QLatin1Char(','))
                             .remove(QLatin1Char('.')),
                         16);
        break;
    case db::TipoCampo::Booleano:
        valor = Campo.AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
        break;
    default:
        valor = Campo.AsString();
        break;
    }
    // The cut applies before FCamposMvInteg adds the quotes, so a shortened value still gets its
    // closing quote.
    return valor.left(kTamanhoColunaMvInteg);
}

TCamposMvInteg FCamposMvInteg(TSQLQuery& Origem, int Colunas, bool GuardaExcedente)
{
    TCamposMvInteg r;
    // Creates all the columns as empty texts up front; an empty text is also how descarregar
    // recognises a free column.
    r.Colunas = QStringList(QList<QString>(Colunas));
    QString pendente;

    // The pending text goes into the first empty column; false when all are full.
    auto descarregar = [&](bool comMarca) {
        for (int i = 0; i < Colunas; ++i) {
            if (r.Colunas[i].isEmpty()) {
                // The "#" in front stands for the separator lost at the cut between two pieces.
                // The first column has nothing before it and so never gets one.
                r.Colunas[i] = (comMarca && i > 0 ? QStringLiteral("#") : QString()) + pendente;
                return true;
            }
        }
        return false;
    };

    for (int i = 0; i < Origem.FieldCount(); ++i) {
        const TField& campo = Origem.Fields(i);
        // Memos are skipped entirely, without leaving an empty pair of quotes, so positions in the
        // dump count only the other fields.
        if (campo.Tipo() == db::TipoCampo::Memo)
            continue;
        const QString valor = FValorCampoMvInteg(campo);
        // The 3 covers two quotes and a "#". With 200 characters pending, a value of 46 gives 249
        // and is still appended, while one of 47 gives 250 and makes the pending text go out
        // first. The spare character leaves room for the "#" that descarregar may put in front.
        if (pendente.size() >= kTamanhoColunaMvInteg || pendente.size() + valor.size() + 3 >= kTamanhoColunaMvInteg) {
            // Once the columns are full, the text is either discarded, and later pieces with it,
            // or left in pendente, which then keeps growing until the end of the loop.
            if (descarregar(true))
                pendente.clear();
            else if (!GuardaExcedente)
                pendente.clear();
        }
        const QString aspas = QStringLiteral("\"");
        pendente += (pendente.isEmpty() ? QString() : QStringLiteral("#")) + aspas + valor + aspas;
    }
    // The loop only writes out a piece when the next field does not fit, so the last piece is
    // still pending here. If no column is free, it holds the whole overflow.
    if (!descarregar(false) && GuardaExcedente)
        r.Excedente = pendente;
    return r;
}

void PGravaMvInteg(const QString& Tabela, const QString& Chave, const QString& Acao, TSQLQuery& Destino,
                   TSQLQuery& Origem)
{
    verificarOrigem(TipoOrigem::Query, Chave, Acao, Origem);
    // The one answer decides both whether the overflow is collected and whether it is bound; if
    // the two differed, the overflow would be lost or an empty CAMPO6 written.
    const bool comCampo6 = destinoNomeia(Destino, QStringLiteral("CAMPO6"));
    const TCamposMvInteg campos = FCamposMvInteg(Origem, 5, comCampo6);
    gravarNoDestino(Destino, relogio::agora(), Tabela, nomeBancoOrigem(Origem), Chave, Acao, campos,
                    destinoNomeia(Destino, QStringLiteral("CAMPO5")), comCampo6);
}

void PGravaMvIntegDbx(const QString& Tabela, const QString& Chave, const QString& Acao, TSQLQuery& Destino,
                      TSQLQuery& Origem)
{
    verificarOrigem(TipoOrigem::DataSet, Chave, Acao, Origem);
    // Collects no overflow, matching the false passed for CAMPO6 below; fields beyond the fifth
    // column are not journaled.
    const TCamposMvInteg campos = FCamposMvInteg(Origem, 5, false);
    gravarNoDestino(Destino, relogio::hoje().startOfDay(), Tabela, QStringLiteral("DBMOVANTA"), Chave, Acao, campos,
                    destinoNomeia(Destino, QStringLiteral("CAMPO5")), false);
}

void PGravaMvIntegTable(const QString& Tabela, const QString& Chave, const QString& Acao, TCustomConnection* Destino,
                        TSQLQuery& Origem)
{
    verificarOrigem(TipoOrigem::Table, Chave, Acao, Origem);
    const TCamposMvInteg campos = FCamposMvInteg(Origem, 3, false);
    const QDate data = conversaoTexto::converterData(ValoresLogin().DataMovimento);
    // The texts are upper-cased here because the DAO stores them as given, unlike gravarNoDestino,
    // which does it itself.
    TMvintegDao(Destino).InsereTresCampos(TLinhaMvInteg{data.startOfDay(), Acao.toUpper(), Tabela.toUpper(),
                                                        nomeBancoOrigem(Origem).toUpper(), Chave, campos.Colunas});
}

void PGravaMvIntegTableQuery(const QString& Tabela, const QString& Chave, const QString& Acao, TSQLQuery& Destino,
                             TSQLQuery& Origem)
{
    verificarOrigem(TipoOrigem::Table, Chave, Acao, Origem);
    // Four columns match the parameters gravarNoDestino always sets, so neither CAMPO5 nor CAMPO6
    // is looked for in the statement.
    const TCamposMvInteg campos = FCamposMvInteg(Origem, 4, false);
    gravarNoDestino(Destino, relogio::agora(), Tabela, nomeBancoOrigem(Origem), Chave, Acao, campos, false, false);
}

void PGravaMvIntegLinha(TCustomConnection* Conexao, const QString& Tabela,
                        const QList<QPair<QString, QVariant>>& Chave, const QString& Acao, const QString& Nome,
                        const QString& Sufixo)
{
    // The journal object lives for this one call, so its queries are built again each time; a loop
    // over many rows should hold a TDiarioMvInteg instead.
    TDiarioMvInteg(Conexao).GravaLinha(Tabela, Chave, Acao, Nome, Sufixo);
}

// The connection is only borrowed and must outlive this object, whose queries are created on it
// later.
TDiarioMvInteg::TDiarioMvInteg(TCustomConnection* Conexao) : conexao_(Conexao) {}

// Defined here, where TSQLQuery and TMvintegDao are complete types; the header only declares them,
// and unique_ptr cannot delete an incomplete type.
TDiarioMvInteg::~TDiarioMvInteg() = default;

void TDiarioMvInteg::GravaLinha(const QString& Tabela, const QList<QPair<QString, QVariant>>& Chave,
                                const QString& Acao, const QString& Nome, const QString& Sufixo)
{
    QStringList colunas{Tabela};
    QStringList valores;
    for (const auto& [coluna, valor] : Chave) {
        colunas << coluna;
        valores << valor.toString();
    }
    // The table and key column names identify the read, for example "PRODUTO|CODPROD"; the values
    // stay out, so rows differing only in their values share one query. A new entry starts as null
    // and is filled just below.
    std::unique_ptr<TSQLQuery>& guardada = origens_[colunas.join(QLatin1Char('|'))];
    if (!guardada) {
        guardada = std::make_unique<TSQLQuery>(conexao_);
        guardada->setObjectName(Tabela);
    }
    TSQLQuery& origem = *guardada;
    TConsultasIntegracao::AbreLinha(origem, Tabela, Chave);
    // Journaled as PGravaMvInteg does into a five-column insert (no CAMPO6).
    const QString tabela = Nome.isEmpty() ? Tabela : Nome;
    // Values 1 and 20 give "1;20", where the 20 is not examined by the key check; a Sufixo of ";"
    // gives "1;20;" and brings it under the check.
    const QString chave = valores.join(QLatin1Char(';')) + Sufixo;
    verificarOrigem(TipoOrigem::Query, chave, Acao, origem);
    const TCamposMvInteg campos = FCamposMvInteg(origem, 5, false);
    // Created with the first row that passes the checks and then kept, since the DAO holds the
    // prepared insert.
    if (!mvinteg_)
        mvinteg_ = std::make_unique<TMvintegDao>(conexao_);
    mvinteg_->InsereCincoCampos(TLinhaMvInteg{relogio::agora(), Acao.toUpper(), tabela.toUpper(),
                                              nomeBancoOrigem(origem).toUpper(), chave, campos.Colunas});
    // Closes the row only after its dump is written; the query object stays in origens_ for the
    // next row of the same table and key columns.
    origem.Close();
}
