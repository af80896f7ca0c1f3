#include "params/linha_parametros.h"

#include "core/datas/datas.h"
#include "core/db/condicao_sql.h"
#include "core/db/field.h"
#include "core/db/objeto_rtti.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"
#include "core/esquema/campo_util.h"
#include "core/funcoes/excecao.h"

#include <QDateTime>

namespace linhaParametros {

namespace {

bool ehEnumeracao(const QMetaProperty& Propriedade)
{
    return Propriedade.isEnumType() || Propriedade.metaType().flags().testFlag(QMetaType::IsEnumeration);
}

// Integer types other than int (a one-byte code, a 64-bit counter).
bool ehOutroInteiro(int Tipo)
{
    switch (Tipo) {
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

[[noreturn]] void tipoSemColuna(const QMetaProperty& Propriedade)
{
    throw Exception(QStringLiteral("Tipo da propriedade %1 sem coluna correspondente.")
                        .arg(QString::fromLatin1(Propriedade.name())));
}

}  // namespace

QList<QMetaProperty> Propriedades(const QMetaObject& Classe)
{
    QList<QMetaProperty> lista;
    lista.reserve(Classe.propertyCount() - Classe.propertyOffset());
    for (int i = Classe.propertyOffset(); i < Classe.propertyCount(); ++i)
        lista.append(Classe.property(i));
    return lista;
}

void Ler(const QMetaProperty& Propriedade, void* Modelo, const TField& Campo)
{
    QVariant valor;
    const QMetaType tipo = Propriedade.metaType();
    if (ehEnumeracao(Propriedade)) {
        valor = QVariant(Campo.AsInteger());
        valor.convert(tipo);
    } else if (ehOutroInteiro(tipo.id())) {
        valor = QVariant(Campo.AsLargeInt());
        valor.convert(tipo);
    } else {
        switch (tipo.id()) {
        case QMetaType::QString:
            valor = Campo.AsString();
            break;
        case QMetaType::Int:
            valor = Campo.AsInteger();
            break;
        case QMetaType::Double:
            valor = Campo.AsFloat();
            break;
        case QMetaType::QDateTime:
            valor = Campo.AsDateTime();
            break;
        case QMetaType::Bool: {
            // Flag columns switch on only at 1, whether integer or a
            // one-character text ("S" is no error, only not 1).
            const QVariant& v = Campo.Value();
            valor = !v.isNull()
                    && (v.typeId() == QMetaType::QString ? v.toString().trimmed() == QLatin1String("1")
                                                         : Campo.AsLargeInt() == 1);
            break;
        }
        default:
            tipoSemColuna(Propriedade);
        }
    }
    Propriedade.writeOnGadget(Modelo, valor);
}

void LerModelo(TSQLQuery& Query, const TObjetoRtti& Modelo, const QSet<QString>& NaoLidas)
{
    const QMetaObject* classe = Modelo.Classe();
    if (!classe || Modelo.Nulo())
        return;
    for (const QMetaProperty& p : Propriedades(*classe)) {
        const QString coluna = QString::fromLatin1(p.name()).toUpper();
        if (!NaoLidas.contains(coluna))
            Ler(p, Modelo.Endereco(), Query.FieldByName(coluna));
    }
}

void Vincular(TParam& Parametro, const QMetaProperty& Propriedade, const void* Modelo, bool ComoBlob)
{
    const QVariant valor = Propriedade.readOnGadget(Modelo);
    const QMetaType tipo = Propriedade.metaType();
    if (ehEnumeracao(Propriedade)) {
        Parametro.SetAsInteger(valor.toInt());
        return;
    }
    if (ehOutroInteiro(tipo.id())) {
        Parametro.SetAsLargeInt(valor.toLongLong());
        return;
    }
    switch (tipo.id()) {
    case QMetaType::QString:
        if (ComoBlob)
            Parametro.SetAsMemo(valor.toString());
        else
            Parametro.SetAsString(valor.toString());
        return;
    case QMetaType::Int:
        Parametro.SetAsInteger(valor.toInt());
        return;
    case QMetaType::Double:
        Parametro.SetAsFloat(valor.toDouble());
        return;
    case QMetaType::Bool:
        Parametro.SetAsInteger(valor.toBool() ? 1 : 0);
        return;
    case QMetaType::QDateTime: {
        const QDateTime d = valor.toDateTime();
        Parametro.SetAsDateTime(d.isValid() ? QDateTime(d.date(), QTime(0, 0)) : datas::dataZero());
        return;
    }
    default:
        tipoSemColuna(Propriedade);
    }
}

void AcrescentarCondicao(TSQLQuery& Query, const TCondicaoSQL& Condicao)
{
    if (Condicao.Texto.trimmed().isEmpty())
        return;
    Query.SQL() << Condicao.Texto;
    for (const auto& par : Condicao.Parametros)
        Query.ParamByName(par.first).Value = par.second;
}

TColunasOpcionais::TColunasOpcionais(TSQLConnection* Conexao, QString Tabela, QStringList Colunas)
    : conexao_(Conexao), tabela_(std::move(Tabela)), colunas_(std::move(Colunas))
{
}

bool TColunasOpcionais::Existe(const QString& Coluna)
{
    const QString chave = Coluna.toUpper();
    auto it = respostas_.constFind(chave);
    if (it != respostas_.cend())
        return it.value();
    const bool existe = TCampoUtil::ExisteCampo(conexao_, tabela_, chave);
    respostas_.insert(chave, existe);
    return existe;
}

QSet<QString> TColunasOpcionais::Ausentes()
{
    QSet<QString> ausentes;
    for (const QString& coluna : colunas_) {
        if (!Existe(coluna))
            ausentes.insert(coluna.toUpper());
    }
    return ausentes;
}

}  // namespace linhaParametros
