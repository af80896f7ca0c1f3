#include "model/pagamentos/formas/condpag_dao.h"

#include "core/db/sql_query.h"
#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"

namespace condpag {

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

std::unique_ptr<TCondpag> TCondpagDaoImpl::RetornarCondpag(const QString& CodPrazo)
{
    const std::optional<QString> codigo = condpag::CodigoComparavel(CodPrazo);
    return codigo ? Primeiro(doPrazo(*codigo)) : nullptr;
}

QString TCondpagDaoImpl::RetornarDescricao(const QString& CodPrazo)
{
    const std::optional<QString> codigo = condpag::CodigoComparavel(CodPrazo);
    if (CodPrazo.trimmed().isEmpty() || !codigo)
        return {};
    try {
        // The code is a value of the statement, never part of its text.
        TSQLQuery& q = Consulta(QStringLiteral("SELECT DESCRICAO FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"),
                                doPrazo(*codigo));
        q.Open();
        const QString descricao = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        q.Close();
        return descricao;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e));
    }
}

QVariant TCondpagDaoImpl::DescricaoPrazo(const QString& CodPrazo)
{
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
    return db::PrimeiroValor(Conexao(), sql, {{QStringLiteral("PCodPrazo"), CodPrazo}}).toInt() > 0;
}

bool TCondpagDaoImpl::PrazoDesativado(const QString& CodPrazo)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT DESATIVADO FROM CONDPAG WHERE CODPRAZO = :CODPRAZO");
    q.ParamByName(QStringLiteral("CODPRAZO")).SetAsString(CodPrazo);
    q.Open();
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
