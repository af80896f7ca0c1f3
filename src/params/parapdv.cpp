/*
 * Reads, inserts and updates the single PARAPDV row. The three statements and the parameter
 * binding are all derived from the property list of TParapdv, so a property added to the model
 * enters each of them at once and needs a matching column in the table. Insere and Atualiza share
 * gravar and differ in the statement and the error message.
 */
#include "params/parapdv.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/linha_parametros.h"

#include <QMetaProperty>
#include <QStringList>

namespace {

// The model's columns in the table's order: the three statements name them
// in this order.
const QList<QMetaProperty>& colunasParapdv()
{
    // Collected once, on first use; the statements and the loops that bind or read values all walk
    // this same list.
    static const QList<QMetaProperty> colunas = linhaParametros::Propriedades(TParapdv::staticMetaObject);
    return colunas;
}

QString nomeColunaParapdv(const QMetaProperty& Propriedade)
{
    return QString::fromLatin1(Propriedade.name());
}

QString montarSelectParapdv()
{
    QStringList campos;
    for (const QMetaProperty& p : colunasParapdv())
        campos << QStringLiteral("Parapdv.") + nomeColunaParapdv(p);
    return QStringLiteral("SELECT ") + campos.join(QStringLiteral(", ")) + QStringLiteral(" FROM Parapdv");
}

QString montarInsertParapdv()
{
    // Both lists grow in the same pass, which keeps each value at the position of its column.
    QStringList campos;
    QStringList valores;
    for (const QMetaProperty& p : colunasParapdv()) {
        campos << QStringLiteral("Parapdv.") + nomeColunaParapdv(p);
        valores << QStringLiteral(":") + nomeColunaParapdv(p);
    }
    return QStringLiteral("INSERT INTO Parapdv (") + campos.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
           + valores.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// Without WHERE: the table has a single row, and a save rewrites it.
QString montarUpdateParapdv()
{
    // A property named CamposPesquisa, for instance, gives "Parapdv.CamposPesquisa =
    // :CamposPesquisa".
    QStringList atribuicoes;
    for (const QMetaProperty& p : colunasParapdv())
        atribuicoes << QStringLiteral("Parapdv.%1 = :%1").arg(nomeColunaParapdv(p));
    return QStringLiteral("UPDATE Parapdv SET ") + atribuicoes.join(QStringLiteral(", "));
}

// The text depends only on the model's class, so it is built on the first call and reused; the
// insert and update texts are kept the same way.
const QString& sqlSelectParapdv()
{
    static const QString texto = montarSelectParapdv();
    return texto;
}

const QString& sqlInsertParapdv()
{
    static const QString texto = montarInsertParapdv();
    return texto;
}

const QString& sqlUpdateParapdv()
{
    static const QString texto = montarUpdateParapdv();
    return texto;
}

}  // namespace

TParapdvDao::TParapdvDao(TSQLConnection* Conexao)
{
    NomeTabela = QStringLiteral("PARAPDV");
    ClasseModelo = &TParapdv::staticMetaObject;
    this->Conexao = Conexao;
}

std::unique_ptr<TParapdv> TParapdvDao::Busca()
{
    TSQLQuery q(Conexao);
    q.SQL() << sqlSelectParapdv();
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto modelo = std::make_unique<TParapdv>();
    // Each field is looked up by its property's name, so the order of the result's columns does
    // not matter.
    for (const QMetaProperty& p : colunasParapdv())
        linhaParametros::Ler(p, modelo.get(), q.FieldByName(nomeColunaParapdv(p)));
    return modelo;
}

// Runs either statement, since both have one parameter per model property. Errors are left to the
// callers, which know whether to report an insert or an update.
void TParapdvDao::gravar(const QString& Sql, const TParapdv& Parapdv)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    for (const QMetaProperty& p : colunasParapdv()) {
        // The name is used as the model spells it, and the comparison below is case-sensitive:
        // renaming CamposPesquisa, even in case alone, would stop it from being bound as a blob.
        const QString coluna = nomeColunaParapdv(p);
        // The search fields are a text blob.
        linhaParametros::Vincular(q.ParamByName(coluna), p, &Parapdv, coluna == QLatin1String("CamposPesquisa"));
    }
    q.ExecSQL();
}

// Does not check for an existing row; the caller chooses between this and Atualiza.
bool TParapdvDao::Insere(const TParapdv& Parapdv)
{
    try {
        gravar(sqlInsertParapdv(), Parapdv);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TParapdvDao.\rMotivo: ")
                        + MensagemDe(e));
    }
    return true;
}

bool TParapdvDao::Atualiza(const TParapdv& Parapdv)
{
    try {
        gravar(sqlUpdateParapdv(), Parapdv);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TParapdvDao.\rMotivo: ")
                        + MensagemDe(e));
    }
    // Reached whenever the statement did not raise, even if the table was empty and no row
    // changed.
    return true;
}
