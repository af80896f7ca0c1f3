/*
 * Reads and writes the rows behind invoice numbering, and the deduction and refund rows attached
 * to an issued invoice. Simple lookups build a TCondicaoSQL and let the model base fill the
 * objects; deletes, counters and generators use SQL written out here. Everything runs on the DAO's
 * connection and nothing is committed here, so a write lasts only if the caller's transaction
 * does. The model inserts and updates pass exceptions to FalhaDeEscrita, whereas the direct
 * statements let them reach the caller unchanged.
 */
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"
#include "core/db/sql_direto.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/impostos/ressarcimento/nfsaidiressarcimentost.h"
#include "model/impostos/ressarcimento/nfsaidiressarcimentost_dao.h"
#include "model/pedidos/falha_dao.h"

TSeriesnfmaquinaDao::TSeriesnfmaquinaDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("SERIESNFMAQUINA"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TColSeriesnfmaquina> TSeriesnfmaquinaDao::Listar(const TCondicaoSQL& Filtro)
{
    auto lista = std::make_unique<TColSeriesnfmaquina>();
    // An empty result is answered as nullptr, not as an empty list, so callers must test the
    // pointer before looping. The move is needed because a unique_ptr in a conditional expression
    // cannot be copied.
    return Acrescentar(*lista, Filtro) > 0 ? std::move(lista) : nullptr;
}

std::unique_ptr<TSeriesnfmaquina> TSeriesnfmaquinaDao::Busca(const QString& Codempresa, const QString& Nomemaquina,
                                                             const QString& SerialHD)
{
    // The parameters are trimmed, but the stored columns are not. A serial given as " ab12 " is
    // sent as "AB12" and matches a stored "Ab12", because the column goes through UPPER; the
    // machine name gets no such folding on either side.
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :PCODEMPRESA AND NOMEMAQUINA = :PNOMEMAQUINA "
                                                "AND UPPER(SERIALHD) = :PSERIAL"),
                                 {{QStringLiteral("PCODEMPRESA"), Codempresa},
                                  {QStringLiteral("PNOMEMAQUINA"), Nomemaquina.trimmed()},
                                  {QStringLiteral("PSERIAL"), SerialHD.toUpper().trimmed()}}));
}

bool TSeriesnfmaquinaDao::Inserir(const TSeriesnfmaquina& Linha)
{
    try {
        // InserirModelo is given a non-const pointer, so the const of the parameter is cast away;
        // AtualizarModelo takes the const row as it is.
        InserirModelo(const_cast<TSeriesnfmaquina*>(&Linha));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TSeriesnfmaquinaDao", e);
    }
    // True is the only value this method can return. A caller learns of a failed write through
    // what FalhaDeEscrita does with the exception, not through a false result. The other insert
    // and update methods in these DAOs follow the same pattern.
    return true;
}

bool TSeriesnfmaquinaDao::Atualizar(const TSeriesnfmaquina& Linha)
{
    try {
        AtualizarModelo(&Linha);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", "TSeriesnfmaquinaDao", e);
    }
    return true;
}

TNumeracaoserienfeDao::TNumeracaoserienfeDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("NUMERACAOSERIENFE"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TNumeracaoserienfe> TNumeracaoserienfeDao::Busca(const QString& Codempresa, const QString& Serie)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :PCODEMPRESA AND SERIE = :PSERIE"),
                                 {{QStringLiteral("PCODEMPRESA"), Codempresa}, {QStringLiteral("PSERIE"), Serie}}));
}

std::unique_ptr<TNumeracaoserienfe> TNumeracaoserienfeDao::BuscaPorFilial(const QString& Codempresa)
{
    // The condition names neither a series nor an order, so for a branch with several series the
    // choice among its rows is not settled here. Use Busca when the series matters.
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :PCODEMPRESA"), {{QStringLiteral("PCODEMPRESA"), Codempresa}}));
}

bool TNumeracaoserienfeDao::Inserir(const TNumeracaoserienfe& Linha)
{
    try {
        InserirModelo(const_cast<TNumeracaoserienfe*>(&Linha));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TNumeracaoserienfeDao", e);
    }
    return true;
}

bool TNumeracaoserienfeDao::Atualizar(const TNumeracaoserienfe& Linha)
{
    try {
        AtualizarModelo(&Linha);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", "TNumeracaoserienfeDao", e);
    }
    return true;
}

bool TNumeracaoserienfeDao::ExisteSerieEletronica(const QString& SerieEletronica, const QString& Codempresa)
{
    // The WHERE clause is already in the SELECT text, so the condition has an empty text and
    // serves only to carry the two parameter values.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM NUMERACAOSERIENFE "
                                           "WHERE SERIEELETRONICA = :SERIEELETRONICA AND CODEMPRESA = :CODEMPRESA"),
                            TCondicaoSQL({}, {{QStringLiteral("SERIEELETRONICA"), SerieEletronica},
                                              {QStringLiteral("CODEMPRESA"), Codempresa}}));
    q.Open();
    // The total has to be read while the query is open, hence the local variable. Consulta returns
    // a reference, so leaving this method does not destroy the query, and it is closed explicitly.
    const bool existe = !q.Eof() && q.FieldByName(QStringLiteral("TOTAL")).AsInteger() != 0;
    q.Close();
    return existe;
}

TNumernfDao::TNumernfDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("NUMERNF"), {QStringLiteral("CODEMPRESA")})
{
}

std::unique_ptr<TNumernf> TNumernfDao::Busca(const QString& Codempresa)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA"), {{QStringLiteral("CODEMPRESA"), Codempresa}}));
}

// No key columns are named for this table. Its rows are reached through a filter or by the
// invoice's branch, number and series.
TNfsaidcdeducaobaseissDAO::TNfsaidcdeducaobaseissDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("NFSAIDCDEDUCAOBASEISS"))
{
}

std::unique_ptr<TColNfsaidcdeducaobaseiss> TNfsaidcdeducaobaseissDAO::RetornaLista(const TCondicaoSQL& Filtro)
{
    auto lista = std::make_unique<TColNfsaidcdeducaobaseiss>();
    return Acrescentar(*lista, Filtro) > 0 ? std::move(lista) : nullptr;
}

bool TNfsaidcdeducaobaseissDAO::Inserir(const TNfsaidcdeducaobaseiss& Registro)
{
    try {
        InserirModelo(const_cast<TNfsaidcdeducaobaseiss*>(&Registro));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TNfsaidcdeducaobaseissDAO", e);
    }
    return true;
}

// The search goes by the remittance columns, not by the service invoice's own NUMNF and SERIE. If
// service invoice 50 deducts remittance 10, asking for 10 finds that row, while asking for 50 does
// not. FIRST 1 stops at the first match, since only existence matters.
bool TNfsaidcdeducaobaseissDAO::RemessaReferenciada(const QString& CodEmpresa, const QString& NumNF,
                                                    const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT FIRST 1 1 FROM NFSAIDCDEDUCAOBASEISS WHERE CODEMPRESA = :CODEMPRESA AND "
                              "NUMNFREMESSAPRODUTO = :NUMNF AND SERIENFREMESSAPRODUTO = :SERIE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    q.Open();
    return !q.Eof();
}

TNfsaidcressarcimentostDao::TNfsaidcressarcimentostDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("NFSAIDCRESSARCIMENTOST"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMNF"), QStringLiteral("SERIE")})
{
}

// Loads the items by the header's own branch, number and series, so those three must already be
// filled. A header without items gets an empty list in place of a null one, and the header
// receives the list by move.
void TNfsaidcressarcimentostDao::carregaItens(TNfsaidcressarcimentost& Registro)
{
    auto itens = TNfsaidiressarcimentostDao(Conexao())
                     .RetornarDaNota(Registro.GetCodempresa(), Registro.GetNumnf(), Registro.GetSerie());
    Registro.SetItens(itens ? std::move(itens) : std::make_unique<TColNfsaidiressarcimentost>());
}

std::unique_ptr<TColNfsaidcressarcimentost> TNfsaidcressarcimentostDao::RetornaLista(const TCondicaoSQL& Filtro)
{
    auto lista = std::make_unique<TColNfsaidcressarcimentost>();
    // Leaving before the loop avoids loading items for nothing. After that, each header costs one
    // more item lookup, so a wide filter means many queries.
    if (Acrescentar(*lista, Filtro) == 0)
        return nullptr;
    for (TNfsaidcressarcimentost* r : lista->Itens())
        carregaItens(*r);
    return lista;
}

std::unique_ptr<TNfsaidcressarcimentost> TNfsaidcressarcimentostDao::Retorna(const QString& CodEmpresa,
                                                                             const QString& NumNF, const QString& Serie)
{
    auto r = Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                                   {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                    {QStringLiteral("NUMNF"), NumNF},
                                    {QStringLiteral("SERIE"), Serie}}));
    // carregaItens takes a reference, so it may run only when a header was found.
    if (r)
        carregaItens(*r);
    return r;
}

bool TNfsaidcressarcimentostDao::Inserir(const TNfsaidcressarcimentost& Registro)
{
    try {
        InserirModelo(const_cast<TNfsaidcressarcimentost*>(&Registro));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TNfsaidcressarcimentostDao", e);
    }
    return true;
}

// Existe is the caller's word and is not checked here. When it is true but the branch has no row,
// the update changes nothing, and the void return does not report it. With Existe true, NumNF 120
// and no NumNFD, only NUMNF is set to 120 and NUMNFD keeps its value.
void TNumernfDao::GravaNumeracao(const QString& Codempresa, bool Existe, int NumNF, std::optional<int> NumNFD)
{
    TSQLQuery q(Conexao());
    if (Existe) {
        q.SQL().append(NumNFD ? QStringLiteral("Update NUMERNF Set NUMNF = :PNumNF, NUMNFD = :PNumNFD "
                                               "Where CODEMPRESA = :PCodEmpresa")
                              : QStringLiteral("Update NUMERNF Set NUMNF = :PNumNF Where CODEMPRESA = :PCodEmpresa"));
    } else {
        q.SQL().append(NumNFD ? QStringLiteral("Insert into NUMERNF (CODEMPRESA, NUMNF, NUMNFD) "
                                               "values (:PCodEmpresa, :PNumNF, :PNumNFD)")
                              : QStringLiteral("Insert into NUMERNF (CODEMPRESA, NUMNF) values (:PCodEmpresa, :PNumNF)"));
    }
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("PNumNF")).SetAsInteger(NumNF);
    // The parameter exists only in the statements chosen when NumNFD has a value, so this test
    // must stay in step with the ones above.
    if (NumNFD)
        q.ParamByName(QStringLiteral("PNumNFD")).SetAsInteger(*NumNFD);
    q.ExecSQL();
}

// A generator name is an identifier and cannot be bound as a parameter, so Nome goes into the text
// as received and must be a valid generator name. With Valor 500, the next GEN_ID with step 1
// gives 501.
void TNumernfDao::DefineGerador(const QString& Nome, qint64 Valor)
{
    TSQLQuery q(Conexao());
    q.SQL().append(QStringLiteral("SET GENERATOR ") + Nome + QStringLiteral(" TO ") + QString::number(Valor));
    q.ExecSQL();
}

int TNumernfDao::ValorGeradorNumNF()
{
    TSQLQuery q(Conexao());
    // A step of 0 returns the generator's current value without drawing a number. Generators stand
    // outside transaction control, so another station may advance it right after this read.
    q.SQL().append(QStringLiteral("Select Gen_ID(G_NumNF, 0) as NumNF from RDB$Database"));
    q.Open();
    const int valor = q.FieldByName(QStringLiteral("NumNF")).AsInteger();
    q.Close();
    return valor;
}

// Here the number and series are those of the invoice that holds the deduction, unlike
// RemessaReferenciada, which matches the remittance it points to.
void TNfsaidcdeducaobaseissDAO::ExcluiDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM NFSAIDCDEDUCAOBASEISS WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                    {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumNF}, {QStringLiteral("S"), Serie}});
}

// Only the refund header table is named in this delete; item rows are not addressed by the
// statement.
void TNfsaidcressarcimentostDao::ExcluiDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM NFSAIDCRESSARCIMENTOST WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                    {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumNF}, {QStringLiteral("S"), Serie}});
}

// The test and the decrement are one statement, so no other draw can slip in between them. With
// the counter at 57, giving back 57 leaves 56 and returns 1; with the counter already at 58, no
// row matches, 0 is returned and 57 stays unused.
int TNumeracaoserienfeDao::DevolveNumero(const QString& Codempresa, const QString& Serie, int Numero)
{
    return db::ExecutarSql(Conexao(),
                           QStringLiteral("UPDATE NUMERACAOSERIENFE SET NUMERO = NUMERO - 1 WHERE CODEMPRESA = :E "
                                          "AND SERIE = :S AND NUMERO = :N"),
                           {{QStringLiteral("E"), Codempresa}, {QStringLiteral("S"), Serie}, {QStringLiteral("N"), Numero}});
}

void TNumernfDao::GravaNumerosParametros(const QString& Codempresa, bool Existe, int NumNF,
                                         std::optional<int> Servico, std::optional<int> NumNFD)
{
    // These two values appear in every statement built below. Optional values are appended only
    // together with the text that names them, so parameters and SQL stay matched.
    db::ValoresSql valores{{QStringLiteral("PCodEmpresa"), Codempresa}, {QStringLiteral("PNumNF"), NumNF}};
    QString sql;
    if (Existe) {
        sql = QStringLiteral("Update NUMERNF Set NUMNF = :PNumNF");
        if (Servico) {
            sql += QStringLiteral(", NUMNFA = :PNumNFA");
            valores.append({QStringLiteral("PNumNFA"), *Servico});
        }
        if (NumNFD) {
            sql += QStringLiteral(", NUMNFD = :PNumNFD");
            valores.append({QStringLiteral("PNumNFD"), *NumNFD});
        }
        // The leading space separates the clause from whichever SET entry came last. With only
        // Servico given, the text reads "Set NUMNF = :PNumNF, NUMNFA = :PNumNFA Where CODEMPRESA =
        // :PCodEmpresa".
        sql += QStringLiteral(" Where CODEMPRESA = :PCodEmpresa");
    } else if (NumNFD) {
        // Servico is not consulted when inserting, so NUMNFA is left to the table's default. If
        // that is NULL, AvancaContador counts it as 0.
        sql = QStringLiteral("Insert into NUMERNF (CODEMPRESA, NUMNF, NUMNFD) values (:PCodEmpresa, :PNumNF, :PNumNFD)");
        valores.append({QStringLiteral("PNumNFD"), *NumNFD});
    } else {
        sql = QStringLiteral("Insert into NUMERNF (CODEMPRESA, NUMNF) values (:PCodEmpresa, :PNumNF)");
    }
    db::ExecutarSql(Conexao(), sql, valores);
}
