/*
 * Lists a branch's slip accounts with a condition built from the filters that were given, and lets
 * a row's columns be read by name through Qt's property system.
 */
#include "params/financeiro/paramrem.h"

#include "core/db/sql_connection.h"

#include <QMetaProperty>

QString TParamrem::Valor(const QString& Coluna) const
{
    const QMetaObject& meta = staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty p = meta.property(i);
        // Property names stand for column names, so "CODBANCO" finds Codbanco; a numeric column
        // such as Atualizarangeautomatico comes back as text.
        if (QString::fromLatin1(p.name()).compare(Coluna, Qt::CaseInsensitive) == 0)
            return p.readOnGadget(this).toString();
    }
    return {};
}

TParamremDao::TParamremDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARAMREM")) {}

std::vector<std::unique_ptr<TParamrem>> TParamremDao::Lista(const QString& Codempresa, const QString& Codbanco,
                                                            const QString& Agencia, const QString& Conta)
{
    TCondicaoSQL onde(QStringLiteral("CODEMPRESA = :PCODEMPRESA"), {{QStringLiteral("PCODEMPRESA"), Codempresa}});
    const auto filtrar = [&onde](const QString& Coluna, const QString& Valor) {
        if (Valor.isEmpty())
            return;
        // The column name, a literal here, fills both places: CODBANCO gives " AND CODBANCO =
        // :PCODBANCO". The parameter appended below must carry the same P prefix; the value itself
        // is bound, never put in the text.
        onde.Texto += QStringLiteral(" AND %1 = :P%1").arg(Coluna);
        onde.Parametros.append({QStringLiteral("P") + Coluna, Valor});
    };
    filtrar(QStringLiteral("CODBANCO"), Codbanco);
    filtrar(QStringLiteral("AGENCIA"), Agencia);
    filtrar(QStringLiteral("CONTA"), Conta);
    struct Linhas {
        std::vector<std::unique_ptr<TParamrem>> v;
        // The vector takes ownership of the raw pointer here.
        void Adicionar(TParamrem* m) { v.emplace_back(m); }
    } linhas;
    Acrescentar(linhas, onde, QStringLiteral("CODBANCO, AGENCIA, CONTA"));
    return std::move(linhas.v);
}
