#include "params/configbalanca.h"

#include "core/db/sql_query.h"

#include <QMetaEnum>
#include <QMetaProperty>

TConfigBalancaDAO::TConfigBalancaDAO(TSQLConnection* Conexao)
{
    NomeTabela = QStringLiteral("CONFIGBALANCA");
    ClasseModelo = &TConfigBalanca::staticMetaObject;
    this->Conexao = Conexao;
}

std::unique_ptr<TConfigBalanca> TConfigBalancaDAO::BuscaPorEmpresa(const QString& Codempresa)
{
    if (Codempresa.trimmed().isEmpty())
        return nullptr;
    return Retornar<TConfigBalanca>(
        TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA"), {{QStringLiteral("CODEMPRESA"), Codempresa}}));
}

TObjetoRtti TConfigBalancaDAO::CriarEntidade(TSQLQuery& DataSet)
{
    TObjetoRtti objeto = TGenericDAO::CriarEntidade(DataSet);
    const QMetaObject* classe = objeto.Classe();
    for (int i = 0; i < classe->propertyCount(); ++i) {
        const QMetaProperty p = classe->property(i);
        if (!p.isEnumType())
            continue;
        const TField* campo = DataSet.FindField(QString::fromLatin1(p.name()));
        if (!campo || campo->IsNull())
            continue;
        const QString nome = campo->AsString();
        const QMetaEnum e = p.enumerator();
        for (int k = 0; k < e.keyCount(); ++k) {
            if (nome.compare(QLatin1String(e.key(k)), Qt::CaseInsensitive) == 0) {
                p.writeOnGadget(objeto.Endereco(), QVariant::fromValue(e.value(k)));
                break;
            }
        }
    }
    return objeto;
}
