/*
 * Turns the keys a caller gives into bound conditions on INTCONTABILC, INTCONTABILI, HISTCTB and
 * INTCONTACTI and leaves the reading and writing of rows to the TDaoModelo base. Single rows come
 * through Primeiro. History lookups limited to a branch start from the condition FiltroFilial
 * builds, to which filtroE adds their own test. No transaction is begun or ended here, so a write
 * stands or falls with the one the caller holds.
 */
#include "model/fiscal/contabil/integracao_contabil_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

TIntcontabilcDao::TIntcontabilcDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("INTCONTABILC")) {}

std::unique_ptr<TIntcontabilc> TIntcontabilcDao::Retorna(const QString& CodEmpresa, const QString& CodOper,
                                                         const QString& Form)
{
    QString texto = QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODOPER = :CODOPER");
    QList<QPair<QString, QVariant>> valores{{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODOPER"), CodOper}};
    // An empty form leaves FORM out of the condition, so headers of several forms may match; no
    // order is requested, so which of them comes first is up to the database.
    if (!Form.isEmpty()) {
        texto += QStringLiteral(" AND FORM = :FORM ");
        valores.append({QStringLiteral("FORM"), Form});
    }
    return Primeiro(TCondicaoSQL(texto, valores));
}

void TIntcontabilcDao::Gravar(const TIntcontabilc& Cabecalho)
{
    // MATCHING names the three key columns, so saving the same header again rewrites
    // TPCONTABPOSTERIOR instead of adding a second row. The statement is already complete, so the
    // condition has no text and only carries the values to bind.
    TSQLQuery& q = Consulta(
        QStringLiteral("UPDATE OR INSERT INTO INTCONTABILC (CODEMPRESA, CODOPER, FORM, TPCONTABPOSTERIOR) "
                       "VALUES (:CODEMPRESA, :CODOPER, :FORM, :TPCONTABPOSTERIOR) MATCHING (CODEMPRESA, CODOPER, FORM)"),
        TCondicaoSQL(QString(), {{QStringLiteral("CODEMPRESA"), Cabecalho.GetCodempresa()},
                                 {QStringLiteral("CODOPER"), Cabecalho.GetCodoper()},
                                 {QStringLiteral("FORM"), Cabecalho.GetForm()},
                                 {QStringLiteral("TPCONTABPOSTERIOR"), Cabecalho.GetTpcontabposterior()}}));
    q.ExecSQL();
}

TIntcontabiliDao::TIntcontabiliDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("INTCONTABILI")) {}

std::unique_ptr<TColIntcontabili> TIntcontabiliDao::RetornaLista(const TCondicaoSQL& Filtro)
{
    auto lista = std::make_unique<TColIntcontabili>();
    // No match gives nullptr, not an empty list, so callers must test the pointer before looping.
    if (Acrescentar(*lista, Filtro) == 0)
        return nullptr;
    return lista;
}

void TIntcontabiliDao::Inserir(const TIntcontabili& Regra)
{
    InserirModelo(const_cast<TIntcontabili*>(&Regra));
}

void TIntcontabiliDao::ExcluirDaOperacao(const QString& CodEmpresa, const QString& CodOper)
{
    // This rule stays blank: the condition alone chooses the rows to delete.
    TIntcontabili r;
    ExcluirModelo(&r, TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODOPER = :CODOPER"),
                                   {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODOPER"), CodOper}}));
}

// CODIGOHIS is declared as the key because Excluir passes no condition of its own and relies on it
// to find the row.
THistctbDao::THistctbDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("HISTCTB"), {QStringLiteral("CODIGOHIS")})
{
}

std::unique_ptr<THistctb> THistctbDao::Busca(const QString& Codigohis)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("1 = 1 AND CODIGOHIS = :CODIGOHIS"),
                                 {{QStringLiteral("CODIGOHIS"), Codigohis}}));
}

TCondicaoSQL THistctbDao::FiltroFilial(bool PorFilial, const QString& CodEmpresa)
{
    if (!PorFilial)
        return {};
    // The parentheses matter: filtroE appends " AND ..." to this text, and AND binds tighter than
    // OR. Without them a search for one code would match every history with TODASFILIAIS = 'S',
    // whatever its code.
    return TCondicaoSQL(QStringLiteral("(TODASFILIAIS = 'S' OR CODEMPRESA = :FILIALHIST)"),
                        {{QStringLiteral("FILIALHIST"), CodEmpresa}});
}

namespace {

// The filter and one more test, both bound.
TCondicaoSQL filtroE(const TCondicaoSQL& Filtro, const QString& Texto, const QString& Parametro,
                     const QVariant& Valor)
{
    // Works on a copy, so the caller can reuse its filter for the next search. With an empty
    // filter the text is just the new test, with no leading AND; otherwise it becomes the filter,
    // " AND " and the test.
    TCondicaoSQL c = Filtro;
    c.Texto = Filtro.Texto.isEmpty() ? Texto : Filtro.Texto + QStringLiteral(" AND ") + Texto;
    c.Parametros.append({Parametro, Valor});
    return c;
}

}  // namespace

std::unique_ptr<THistctb> THistctbDao::Busca(const QString& Codigohis, const TCondicaoSQL& Filtro)
{
    return Primeiro(filtroE(Filtro, QStringLiteral("CODIGOHIS = :CODIGOHIS"), QStringLiteral("CODIGOHIS"), Codigohis));
}

int THistctbDao::Quantidade(const TCondicaoSQL& Filtro)
{
    // The filter is needed twice: ComCondicao adds its text to the statement, and the second
    // argument supplies the values for its parameters.
    TSQLQuery& q = Consulta(ComCondicao(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM HISTCTB"), Filtro), Filtro);
    q.Open();
    const int total = q.FieldByName(QStringLiteral("TOTAL")).AsInteger();
    q.Close();
    return total;
}

QList<THistctb> THistctbDao::ListaPorDescricao(const TCondicaoSQL& Filtro)
{
    QList<THistctb> lista;
    Selecionar(Filtro, QStringLiteral("DESCRICAO"), [&lista](const db::TLeitorModelo& l) {
        // Each row is built as a separate object, copied into the list and freed when the callback
        // returns, so the caller receives plain values and has nothing to release.
        const std::unique_ptr<THistctb> h(l.Novo<THistctb>());
        lista.append(*h);
        return true;
    });
    return lista;
}

std::unique_ptr<THistctb> THistctbDao::Vizinho(const QString& Codigohis, bool Proximo, const TCondicaoSQL& Filtro)
{
    // The direction sets both the comparison and the sort. Going back from 003 among 001, 002 and
    // 003, the descending order puts 002 first; an ascending one would answer 001.
    const QString teste = Proximo ? QStringLiteral("CODIGOHIS > :CODIGOHIS") : QStringLiteral("CODIGOHIS < :CODIGOHIS");
    return Primeiro(filtroE(Filtro, teste, QStringLiteral("CODIGOHIS"), Codigohis),
                    Proximo ? QStringLiteral("CODIGOHIS") : QStringLiteral("CODIGOHIS DESC"));
}

QString THistctbDao::MaiorCodigo()
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT MAX(CODIGOHIS) AS MAXHIST FROM HISTCTB"));
    q.Open();
    // MAX without grouping returns one row even for an empty table, with a null value, so no
    // end-of-data test is needed before reading it.
    const QString maior = q.FieldByName(QStringLiteral("MAXHIST")).AsString();
    q.Close();
    return maior;
}

void THistctbDao::Inserir(const THistctb& Historico)
{
    InserirModelo(const_cast<THistctb*>(&Historico));
}

void THistctbDao::Alterar(const THistctb& Historico, const QString& CodigoAntigo)
{
    // The row is found by its old code, so the history may carry a new one. The parameter has its
    // own name to keep it apart from the CODIGOHIS value being written.
    AtualizarModelo(&Historico, TCondicaoSQL(QStringLiteral("CODIGOHIS = :CODIGOANTIGO"),
                                             {{QStringLiteral("CODIGOANTIGO"), CodigoAntigo}}));
}

void THistctbDao::Excluir(const QString& Codigohis)
{
    THistctb h;
    h.SetCodigohis(Codigohis);
    ExcluirModelo(&h);
}

TIntcontactiDao::TIntcontactiDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("INTCONTACTI")) {}

std::unique_ptr<TIntcontacti> TIntcontactiDao::Retorna(const TCondicaoSQL& Filtro)
{
    return Primeiro(Filtro);
}

void TIntcontactiDao::Inserir(const TIntcontacti& Conta)
{
    InserirModelo(const_cast<TIntcontacti*>(&Conta));
}

// The record classes of the rules live in a header of their own.
#include "moc_integracao_contabil.cpp"
