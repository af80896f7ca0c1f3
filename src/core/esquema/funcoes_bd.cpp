#include "core/esquema/funcoes_bd.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/esquema/campo_util.h"
#include "core/esquema/consultas_catalogo.h"
#include "core/funcoes/excecao.h"

#include <QDateTime>

TResult TFuncoesBD::Consultar(TSQLConnection* Conexao, const QString& Tabela, const QString& Tipos,
                              const QVariantList& Valores, const QStringList& Campos, const QString& CampoRetorno)
{
    if (Campos.size() != Valores.size() || Campos.size() != Tipos.size())
        throw Exception(QStringLiteral("Quantidade de parâmetros, valores e tipos devem ser iguais."));
    TSQLQuery q(Conexao);
    TConsultasCatalogo::PreparaConsultaCampos(q, Tabela, Campos, CampoRetorno);
    for (qsizetype i = 0; i < Campos.size(); ++i) {
        TParam& p = q.ParamByName(QStringLiteral("p") + Campos[i]);
        const QVariant& v = Valores[i];
        switch (Tipos[i].unicode()) {
        case u'D':
            p.SetAsDateTime(v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime());
            break;
        case u'F':
            p.SetAsFloat(v.toDouble());
            break;
        case u'I':
            p.SetAsInteger(v.toInt());
            break;
        case u'S':
            p.SetAsString(v.toString());
            break;
        default:
            break;
        }
    }
    q.Open();
    return TResult(q.IsEmpty() ? QVariant() : q.Fields(0).Value());
}

bool TFuncoesBD::Existe(TSQLConnection* Conexao, const QString& Tabela, const QString& Tipos,
                        const QVariantList& Valores, const QStringList& Campos, const QString& CampoRetorno)
{
    if (Campos.isEmpty())
        throw Exception(QStringLiteral("Deve ser informado no mínimo um parâmetro."));
    return !Consultar(Conexao, Tabela, Tipos, Valores, Campos, CampoRetorno).AsVariant().isNull();
}

std::unique_ptr<TConstraint> TFuncoesBD::RetornarConstraint(TSQLConnection* Conexao, const QString& Tabela,
                                                            TTipoConstraint Tipo)
{
    if (Tabela.trimmed().isEmpty())
        return nullptr;
    TConstraintDao dao(Conexao);
    return dao.RetornarChavePrimaria(Tabela, Tipo);
}

void TFuncoesBD::MontarSQLInsert(TSQLConnection* Conexao, const QString& Tabela, QString& SQL)
{
    SQL.clear();
    if (Tabela.trimmed().isEmpty())
        return;
    const QString tabela = Tabela.toUpper();
    const QStringList campos = TConsultasCatalogo::CamposDaTabela(Conexao, tabela);
    if (campos.isEmpty())
        return;
    SQL = TConsultasCatalogo::SqlInsertCampos(tabela, campos);
}

void TFuncoesBD::MontarSQLUpdate(TSQLConnection* Conexao, const QString& Tabela, QString& SQL)
{
    SQL.clear();
    if (Tabela.trimmed().isEmpty())
        return;
    const QString tabela = Tabela.toUpper();
    const QStringList campos = TConsultasCatalogo::CamposDaTabela(Conexao, tabela);
    QStringList chave;
    if (const auto pk = RetornarConstraint(Conexao, Tabela, tcPrimaryKey))
        chave = pk->fields;
    SQL = TConsultasCatalogo::SqlUpdateCampos(tabela, campos, chave);
}

int TFuncoesBD::ValorGenerator(TSQLConnection* Conexao, const QString& Nome, bool SomenteLer)
{
    if (Nome.isEmpty())
        throw Exception(QStringLiteral("Informe o nome do Genarator."));
    return TConsultasCatalogo::ValorGeradorSql(Conexao, Nome, SomenteLer);
}

bool TFuncoesBD::ExisteCampo(TSQLConnection* Conexao, const QString& Tabela, const QString& Campo)
{
    return TCampoUtil::ExisteCampo(Conexao, Tabela, Campo);
}

bool TFuncoesBD::ExisteTabela(TSQLConnection* Conexao, const QString& Tabela)
{
    return TConsultasCatalogo::ExisteTabelaUsuario(Conexao, Tabela);
}
