/*
 * Reads and maintains the payment terms in CONDPAG: single terms and descriptions for the sale,
 * lists for the screens, and the register's insert, update and delete. The lookups that return a
 * model or a plain description first normalise the code, while the others bind it as it comes.
 * Register writes take a hash of column names and values; the names are checked against a fixed
 * list before they enter the statement's text, and the values are bound. The at-sight term "000"
 * is protected from deletion and can be created on demand through the same insert.
 */
#include "model/pagamentos/formas/condpag_dao.h"

#include "core/db/sql_query.h"
#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"

namespace condpag {

// Only trailing spaces are dropped, so "01   " becomes "01" while a leading space stays and counts
// towards the length. More than three characters, such as "0001", gives no value, and a blank code
// gives an empty string, which callers must handle themselves if blank is special.
std::optional<QString> CodigoComparavel(const QString& CodPrazo)
{
    constexpr int kTamanhoCodigo = 3;
    qsizetype fim = CodPrazo.size();
    while (fim > 0 && CodPrazo.at(fim - 1) == QLatin1Char(' '))
        --fim;
    if (fim > kTamanhoCodigo)
        return std::nullopt;
    return CodPrazo.left(fim);
}

}  // namespace condpag

namespace {

TCondicaoSQL doPrazo(const QString& CodPrazo)
{
    return TCondicaoSQL(QStringLiteral("CODPRAZO = :CODPRAZO"), {{QStringLiteral("CODPRAZO"), CodPrazo}});
}

}  // namespace

TCondpagDaoImpl::TCondpagDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CONDPAG"), {QStringLiteral("CODPRAZO")})
{
}

// A code too long to be a key returns null without querying, the same answer a caller must expect
// when no term is found.
std::unique_ptr<TCondpag> TCondpagDaoImpl::RetornarCondpag(const QString& CodPrazo)
{
    const std::optional<QString> codigo = condpag::CodigoComparavel(CodPrazo);
    return codigo ? Primeiro(doPrazo(*codigo)) : nullptr;
}

QString TCondpagDaoImpl::RetornarDescricao(const QString& CodPrazo)
{
    const std::optional<QString> codigo = condpag::CodigoComparavel(CodPrazo);
    // The blank test is needed besides the normalised code, because a blank code normalises to an
    // empty string and would otherwise reach the database.
    if (CodPrazo.trimmed().isEmpty() || !codigo)
        return {};
    try {
        // The code is a value of the statement, never part of its text.
        TSQLQuery& q = Consulta(QStringLiteral("SELECT DESCRICAO FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"),
                                doPrazo(*codigo));
        q.Open();
        // The text is copied out before the query is closed, since the field belongs to the open
        // row.
        const QString descricao = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        q.Close();
        return descricao;
    } catch (const std::exception& e) {
        // The failure is raised again as one message with the original error's class after a
        // carriage return, so the caller sees a single exception type.
        throw Exception(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e));
    }
}

QVariant TCondpagDaoImpl::DescricaoPrazo(const QString& CodPrazo)
{
    // The code is bound as given, with neither the blank test nor the length test of
    // RetornarDescricao.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT DESCRICAO FROM CONDPAG WHERE CODPRAZO = :C"));
    q.ParamByName(QStringLiteral("C")).SetAsString(CodPrazo);
    return db::PrimeiroValor(q);
}

QVariant TCondpagDaoImpl::AumentoPreco(const QString& CodPrazo)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT AUMENTOPRECO1 FROM CONDPAG WHERE CODPRAZO = :C"));
    q.ParamByName(QStringLiteral("C")).SetAsString(CodPrazo);
    return db::PrimeiroValor(q);
}

QList<QVariantHash> TCondpagDaoImpl::PrazosDoOrcamento(const QString& CodPrazo, const QString& CodPrazo2)
{
    // The code is selected too because the rows come in no set order and the caller has to match
    // each to its term. The same code given twice matches its row only once.
    return db::TodasLinhas(Conexao(),
                           QStringLiteral("SELECT TIPOVENDA, UTILIZACONVENIO, CODPRAZO FROM CONDPAG WHERE CODPRAZO = "
                                          ":CODPRAZO OR CODPRAZO = :CODPRAZO2"),
                           {{QStringLiteral("CODPRAZO"), CodPrazo}, {QStringLiteral("CODPRAZO2"), CodPrazo2}});
}

QVariantHash TCondpagDaoImpl::DescricaoDoPrazo(const QString& CodPrazo)
{
    return db::PrimeiraLinha(Conexao(), QStringLiteral("SELECT DESCRICAO FROM CONDPAG WHERE CODPRAZO = :P"),
                             {{QStringLiteral("P"), CodPrazo}});
}

QMap<QString, QString> TCondpagDaoImpl::RetornaDadosDanfe(const QString& CodPrazo)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT DESCRICAO, NUMPARCELAS FROM CONDPAG WHERE CODPRAZO = :CODPRAZO");
    q.ParamByName(QStringLiteral("CODPRAZO")).SetAsString(CodPrazo);
    q.Open();
    // The map is keyed by the field names the query reports, and stays empty when the term does
    // not exist.
    QMap<QString, QString> r;
    if (!q.Eof())
        for (int i = 0; i < q.FieldCount(); ++i)
            r[q.Fields(i).FieldName()] = q.Fields(i).AsString();
    q.Close();
    return r;
}

// Used by the entry form's header (TCabecalhoDigEmNf and its parts).
QList<QPair<QString, QString>> TCondpagDaoImpl::PrazosAtivos()
{
    TSQLQuery q(Conexao());
    // A NULL DESATIVADO counts as active through COALESCE, so terms never marked either way are
    // still listed.
    q.SQL() << QStringLiteral("SELECT CODPRAZO, DESCRICAO FROM CONDPAG WHERE COALESCE(DESATIVADO, 'N') = 'N' "
                              "ORDER BY CODPRAZO");
    q.Open();
    QList<QPair<QString, QString>> r;
    for (; !q.Eof(); q.Next())
        r.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    return r;
}

bool TCondpagDaoImpl::ExistePrazo(const QString& CodPrazo, bool SomenteAtivos)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM CONDPAG WHERE CODPRAZO = :PCodPrazo");
    if (SomenteAtivos)
        sql += QStringLiteral(" AND COALESCE(DESATIVADO, 'N') <> 'S'");
    // COUNT gives one row even when nothing matches, so a missing term is read as 0 and answers
    // false.
    return db::PrimeiroValor(Conexao(), sql, {{QStringLiteral("PCodPrazo"), CodPrazo}}).toInt() > 0;
}

bool TCondpagDaoImpl::PrazoDesativado(const QString& CodPrazo)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT DESATIVADO FROM CONDPAG WHERE CODPRAZO = :CODPRAZO");
    q.ParamByName(QStringLiteral("CODPRAZO")).SetAsString(CodPrazo);
    q.Open();
    // A missing term answers false, just like an active one; a caller that must tell them apart
    // needs ExistePrazo as well.
    return !q.Eof() && q.FieldByName(QStringLiteral("DESATIVADO")).AsString().trimmed() == QLatin1String("S");
}

// The sale types register (registers/sales).

QList<TCondpagDaoImpl::TPrazoSituacao> TCondpagDaoImpl::PrazosComSituacao()
{
    QList<TPrazoSituacao> r;
    for (const QVariantHash& l : db::TodasLinhas(
             Conexao(), QStringLiteral("SELECT CODPRAZO, DESCRICAO, DESATIVADO FROM CONDPAG ORDER BY CODPRAZO")))
        r.append({db::TextoDaLinha(l, QStringLiteral("CODPRAZO")), db::TextoDaLinha(l, QStringLiteral("DESCRICAO")),
                  db::TextoDaLinha(l, QStringLiteral("DESATIVADO")).trimmed() == QLatin1String("S")});
    return r;
}

// The payment terms register (registers/partners, TCadCdPra).

namespace {

// The columns the register writes; the statement's text is built from these
// names only, every value bound.
const QStringList& colunasCadastroCondpag()
{
    // Built once, on the first call, and shared afterwards. Its order is the column order of the
    // register's statements, with each day count followed by its share (PRAZO1, PERCENT1, PRAZO2
    // and so on up to 12). A column missing from this list cannot be written through the register,
    // so a new one has to be added here first.
    static const QStringList colunas = [] {
        QStringList c = {QStringLiteral("CODPRAZO"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCPRIVENC")};
        for (int i = 1; i <= 12; ++i)
            c << QStringLiteral("PRAZO%1").arg(i) << QStringLiteral("PERCENT%1").arg(i);
        for (const char* n : {"AUMENTOPRECO1", "GERARCXATOTAL", "CODFORMA", "CARENCIA", "TIPOVENDA", "LIBCREDITO",
                              "MUDAPRAZOMEDIO", "TIPOINTEGRACAO", "DIASCOMPENSACAO", "GERALANCCH", "CODBANCO",
                              "CODAGEN", "CONTA", "CONTACX", "UTILIZACONVENIO", "PERCAUTORIZADO", "PERCPERDA",
                              "TXEMISSAOBOLETO", "VENCERNODIA", "NUMPARCELAS", "FORMAPGTOAPENASRECEBER", "DESATIVADO",
                              "INTERVALODIASPARCELAS", "FORMAPGTOOUTROS"})
            c << QString::fromLatin1(n);
        return c;
    }();
    return colunas;
}

// The hash's columns in the register's order, each checked against the list.
QStringList colunasGravadasCondpag(const QVariantHash& Colunas)
{
    // The names are joined into the statement's text, where they cannot be bound, so an unknown
    // one has to stop the write here. The match is exact, case included: "descricao" is refused.
    for (auto i = Colunas.cbegin(); i != Colunas.cend(); ++i)
        if (!colunasCadastroCondpag().contains(i.key()))
            throw Exception(QStringLiteral("Coluna inválida para CONDPAG: ") + i.key());
    // Walking the fixed list instead of the hash, whose order is not defined, gives the same
    // statement text for the same set of columns.
    QStringList r;
    for (const QString& c : colunasCadastroCondpag())
        if (Colunas.contains(c))
            r << c;
    return r;
}

}  // namespace

QList<QVariantHash> TCondpagDaoImpl::LinhasDoCadastro(bool PorDescricao)
{
    // CODPRAZO as the second sort key keeps terms with equal descriptions in a stable order.
    return db::TodasLinhas(Conexao(), PorDescricao ? QStringLiteral("SELECT * FROM CONDPAG ORDER BY DESCRICAO, CODPRAZO")
                                                   : QStringLiteral("SELECT * FROM CONDPAG ORDER BY CODPRAZO"));
}

QVariantHash TCondpagDaoImpl::LinhaDoCadastro(const QString& CodPrazo)
{
    return db::PrimeiraLinha(Conexao(), QStringLiteral("SELECT * FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"),
                             {{QStringLiteral("CODPRAZO"), CodPrazo}});
}

void TCondpagDaoImpl::InsereCadastro(const QVariantHash& Colunas)
{
    // Names, parameters and values are all built from this one list, so they stay in step. A hash
    // with DESCRICAO and CODPRAZO gives "(CODPRAZO, DESCRICAO) VALUES (:CODPRAZO, :DESCRICAO)".
    const QStringList colunas = colunasGravadasCondpag(Colunas);
    db::ValoresSql valores;
    QStringList parametros;
    for (const QString& c : colunas) {
        parametros << QLatin1Char(':') + c;
        valores.append({c, Colunas.value(c)});
    }
    db::ExecutarSql(Conexao(),
                    QStringLiteral("INSERT INTO CONDPAG (") + colunas.join(QStringLiteral(", ")) +
                        QStringLiteral(") VALUES (") + parametros.join(QStringLiteral(", ")) + QLatin1Char(')'),
                    valores);
}

int TCondpagDaoImpl::AlteraCadastro(const QString& CodPrazo, const QVariantHash& Colunas)
{
    QStringList colunas = colunasGravadasCondpag(Colunas);
    // The key is taken out of the assignments, so an update never renames a term. A hash holding
    // nothing but CODPRAZO then leaves nothing to set and returns 0 without running a statement.
    colunas.removeAll(QStringLiteral("CODPRAZO"));
    if (colunas.isEmpty())
        return 0;
    db::ValoresSql valores;
    QStringList atribuicoes;
    for (const QString& c : colunas) {
        atribuicoes << c + QStringLiteral(" = :") + c;
        valores.append({c, Colunas.value(c)});
    }
    // The key of the WHERE clause has its own parameter name, apart from those of the assigned
    // columns.
    valores.append({QStringLiteral("CHAVE_CODPRAZO"), CodPrazo});
    return db::ExecutarSql(Conexao(),
                           QStringLiteral("UPDATE CONDPAG SET ") + atribuicoes.join(QStringLiteral(", ")) +
                               QStringLiteral(" WHERE CODPRAZO = :CHAVE_CODPRAZO"),
                           valores);
}

int TCondpagDaoImpl::ExcluiCadastro(const QString& CodPrazo)
{
    // The code is trimmed for this test, so "000" padded with spaces is refused too, before any
    // statement runs.
    if (CodPrazo.trimmed() == QLatin1String("000"))
        throw Exception(QStringLiteral("O cadastro \"À VISTA\" não pode ser excluído."));
    return db::ExecutarSql(Conexao(), QStringLiteral("DELETE FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"),
                           {{QStringLiteral("CODPRAZO"), CodPrazo}});
}

// True tells that the row was created by this call, false that it was already there and was left
// as it is.
bool TCondpagDaoImpl::GaranteAVista()
{
    if (db::ExisteLinha(Conexao(), QStringLiteral("SELECT CODPRAZO FROM CONDPAG WHERE CODPRAZO = '000'")))
        return false;
    QVariantHash linha{{QStringLiteral("CODPRAZO"), QStringLiteral("000")},
                       {QStringLiteral("DESCRICAO"), QStringLiteral("À VISTA")}};
    // Zero day counts and shares make TemPrazosFixos false and QuantidadeParcelas 0 for this term.
    // Columns not put in the hash are left out of the insert, so the database gives them their
    // defaults.
    for (int i = 1; i <= 12; ++i) {
        linha.insert(QStringLiteral("PRAZO%1").arg(i), 0);
        linha.insert(QStringLiteral("PERCENT%1").arg(i), 0.0);
    }
    for (const char* c : {"AUMENTOPRECO1", "PERCPERDA", "PERCAUTORIZADO", "TXEMISSAOBOLETO"})
        linha.insert(QString::fromLatin1(c), 0.0);
    InsereCadastro(linha);
    return true;
}
