/*
 * Reads and saves the PARAMTROCAS settings, one row shared by the branches, so neither statement
 * filters by branch. A read selects the whole row and tells linhaParametros::LerModelo which of
 * the newer columns are absent. A save uses one column list twice, to build the UPDATE and to bind
 * its parameters, which keeps the two in step. Failures of a read pass unchanged, while those of a
 * save are raised again with a message of their own.
 */
#include "params/paramtrocas.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

#include <QMetaProperty>

namespace {

// The columns that later versions added to PARAMTROCAS.
QStringList colunasNovasParamtrocas()
{
    return {
        QStringLiteral("VisualizaPedidosFaturados"),  QStringLiteral("Geracreditofinaltroca"),
        QStringLiteral("Alteradatadatroca"),          QStringLiteral("ABATERFINANCEIRO"),
        QStringLiteral("ABATERFINANCEIROCONTACXDEV"), QStringLiteral("ABATERFINANCEIROCONTACXEXC"),
    };
}

// The columns a save writes, in the statement's order.
const QLatin1String kColunasGravadasParamtrocas[] = {
    QLatin1String("PERMITEITEMSEMDOCTOORIGEM"),   QLatin1String("CODOPERDOCTOIDENT"),
    QLatin1String("CODOPERDOCTONAOIDENT"),        QLatin1String("QTDEPADRAODIASCONSULTA"),
    QLatin1String("QTDEPADRAODOCUMENTOS"),        QLatin1String("MOVIMENTACAODEESTOQUE"),
    QLatin1String("USUARIOSPERMISSAOSEMDOCORIG"), QLatin1String("USUARIOSPERMISSAOPRECOPROMO"),
    QLatin1String("TROCAITEMPRECOPROMOCIONAL"),   QLatin1String("EMITECOMPROVANTEDETROCA"),
    QLatin1String("ALTERACREDITOITEM"),           QLatin1String("USUARIOSPERMISSAOALTCREDITEM"),
    QLatin1String("VISUALIZAPEDIDOSFATURADOS"),   QLatin1String("PERMITEREIMPRESSAO"),
    QLatin1String("CONSIDERAACRESCIMO"),          QLatin1String("GERACREDITOFINALTROCA"),
    QLatin1String("ALTERADATADATROCA"),           QLatin1String("ABATERFINANCEIRO"),
    QLatin1String("ABATERFINANCEIROCONTACXDEV"),  QLatin1String("ABATERFINANCEIROCONTACXEXC"),
};

// The match ignores case, so an upper-case name such as ABATERFINANCEIRO finds its property
// however the model capitalises it.
QMetaProperty propriedadeParamtrocas(const QString& Coluna)
{
    const QMetaObject& classe = TParamtrocas::staticMetaObject;
    // Starting at propertyOffset leaves out properties inherited from a base class.
    for (int i = classe.propertyOffset(); i < classe.propertyCount(); ++i) {
        if (Coluna.compare(QLatin1String(classe.property(i).name()), Qt::CaseInsensitive) == 0)
            return classe.property(i);
    }
    // No match gives an invalid property, so a name added to the column list needs a property in
    // the model.
    return {};
}

const QString& sqlGravaParamtrocas()
{
    // Built on the first call and kept. arg replaces both marks, so the column ABATERFINANCEIRO
    // yields "ABATERFINANCEIRO = :ABATERFINANCEIRO".
    static const QString texto = [] {
        QStringList atribuicoes;
        for (const QLatin1String& coluna : kColunasGravadasParamtrocas)
            atribuicoes << QStringLiteral("%1 = :%1").arg(coluna);
        // Every row: the table has a single one.
        return QStringLiteral("UPDATE PARAMTROCAS SET ") + atribuicoes.join(QStringLiteral(", "))
               + QStringLiteral(" Where 1=1");
    }();
    return texto;
}

}  // namespace

TParamtrocasDao::TParamtrocasDao(TSQLConnection* Conexao)
    : conexao_(Conexao), opcionais_(Conexao, QStringLiteral("PARAMTROCAS"), colunasNovasParamtrocas())
{
}

std::unique_ptr<TParamtrocas> TParamtrocasDao::Busca()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(" Select * From Paramtrocas Where 1=1 ");
    q.Open();
    if (q.IsEmpty())
        return nullptr;

    auto modelo = std::make_unique<TParamtrocas>();
    // The absent columns are passed along so that a database without them can still be loaded.
    linhaParametros::LerModelo(q, modelo.get(), opcionais_.Ausentes());
    return modelo;
}

bool TParamtrocasDao::Grava(const TParamtrocas& Paramtrocas)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << sqlGravaParamtrocas();
        for (const QLatin1String& coluna : kColunasGravadasParamtrocas)
            linhaParametros::Vincular(q.ParamByName(coluna), propriedadeParamtrocas(coluna), &Paramtrocas);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TParamtrocasDao.\rMotivo: ")
                        + MensagemDe(e));
    }
    // True means that the statement ran without raising; the number of rows changed is not looked
    // at.
    return true;
}
