#include "params/leitura_parametro_dao.h"

#include "core/db/condicao_sql.h"
#include "core/db/custom_connection.h"
#include "core/db/sql_direto.h"
#include "params/dao_parametros.h"

#include <QRegularExpression>
#include <QSet>

QString TLeituraParametroDao::ValorDaColuna(const QString& Tabela, const QString& Coluna,
                                           const TCondicaoSQL& Condicao) const
{
    static const QSet<QString> tabelas{
        QStringLiteral("PARAFAT"),  QStringLiteral("PARAPDV"),    QStringLiteral("PARACAD"),
        QStringLiteral("PARATLM"),  QStringLiteral("PARAMDAV"),   QStringLiteral("PARAMECF"),
        QStringLiteral("PARANFE"),  QStringLiteral("PARANFSE"),   QStringLiteral("PARANF"),
        QStringLiteral("PARADIV"),  QStringLiteral("PARADIVEMP"), QStringLiteral("PARAFATEMP"),
        QStringLiteral("PARACXA"),  QStringLiteral("PARAORC"),    QStringLiteral("PARAREC"),
        QStringLiteral("PARAPED"),  QStringLiteral("PARAMENTREGA"), QStringLiteral("FILIAIS"),
        QStringLiteral("PARAPESQ")};
    const QString tabela = Tabela.trimmed().toUpper();
    const QString coluna = Coluna.trimmed().toUpper();
    try {
        if (!conexao_ || !tabelas.contains(tabela) || !parametros::TemColuna(conexao_, tabela, coluna))
            return {};
        const QVariant v = db::PrimeiroValor(
            conexao_, ComCondicao(QStringLiteral("SELECT FIRST 1 %1 FROM %2").arg(coluna, tabela), Condicao),
            Condicao.Parametros);
        return v.isValid() && !v.isNull() ? v.toString() : QString();
    } catch (const std::exception&) {
        return {};
    }
}

void TLeituraParametroDao::ConfereLeitura(const QString& Tabela, const QStringList& Colunas) const
{
    // Table and column names are the caller's constants, checked here as
    // plain names.
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    QStringList colunas;
    for (const QString& c : Colunas)
        if (nome.match(c.trimmed()).hasMatch())
            colunas << c.trimmed().toUpper();
    if (!nome.match(Tabela.trimmed()).hasMatch() || colunas.isEmpty())
        return;
    db::PrimeiroValor(conexao_,
                      QStringLiteral("SELECT FIRST 1 %1 FROM %2").arg(colunas.join(QStringLiteral(", ")),
                                                                     Tabela.trimmed().toUpper()),
                      {});
}

bool TLeituraParametroDao::PrazoNosParametros(const QString& CodPrazo) const
{
    const db::ValoresSql valores{{QStringLiteral("PCODPRAZO"), CodPrazo}};
    if (parametros::TemColuna(conexao_, QStringLiteral("PARAECOM"), QStringLiteral("CODPRAZO")) &&
        db::ExisteLinha(conexao_, QStringLiteral("SELECT CODPRAZO FROM PARAECOM WHERE CODPRAZO = :PCODPRAZO"), valores))
        return true;
    return parametros::TemColuna(conexao_, QStringLiteral("PARAFAT"), QStringLiteral("CODPRAZO1")) &&
           db::ExisteLinha(conexao_,
                           QStringLiteral("SELECT CODPRAZO1 FROM PARAFAT WHERE CODPRAZO1 = :PCODPRAZO OR "
                                          "CODPRAZO2 = :PCODPRAZO OR CODPRAZO3 = :PCODPRAZO"),
                           valores);
}
