#include "core/esquema/gen_pdv.h"

#include "core/conexao/conexao.h"
#include "core/conexao/query_bde_dbexpress.h"
#include "core/db/erro_banco.h"
#include "core/db/texto_sql.h"
#include "core/funcoes/excecao.h"

#include <QRegularExpression>

namespace {

QString nomeGeneratorPreVenda(const QString& CodEmpresa)
{
    return db::nomeSql(QStringLiteral("GENPREVENDA") + CodEmpresa);
}

void executarNoGenerator(TCustomConnection* Conexao, const QString& Sql)
{
    TQueryBdeDbExpress q(Conexao);
    q.SQL() << Sql;
    q.ExecSQL();
}

[[noreturn]] void relancarGenerator(const QString& Texto, const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::EDatabaseError*>(&e))
        throw db::EDatabaseError(Texto + d->Message(), d->SqlCode(), d->GdsCodes(), d->Sql());
    throw Exception(Texto + MensagemDe(e));
}

}  // namespace

bool TGenPDV::CodigoFilialDeGenerator(const QString& CodEmpresa)
{
    static const QRegularExpression codigo(QStringLiteral("^[A-Za-z0-9]{2}$"));
    return codigo.match(CodEmpresa).hasMatch();
}

QString TGenPDV::NomeGeneratorFilial(const QString& Prefixo, const QString& CodEmpresa)
{
    if (!CodigoFilialDeGenerator(CodEmpresa))
        throw Exception(QStringLiteral("Código de filial inválido para o nome de um generator: \"%1\".").arg(CodEmpresa));
    return Prefixo + CodEmpresa.toUpper();
}

QStringList TGenPDV::GeneratorsDAVFilial(const QString& CodEmpresa)
{
    return {NomeGeneratorFilial(kGenDAV, CodEmpresa), NomeGeneratorFilial(kGenPreVenda, CodEmpresa),
            NomeGeneratorFilial(kGenPedido, CodEmpresa), NomeGeneratorFilial(kGenCodigoPreVenda, CodEmpresa)};
}

void TGenPDV::CriarGeneratorsDAVFilial(const QString& CodEmpresa)
{
    for (const QString& nome : GeneratorsDAVFilial(CodEmpresa))
        CriarGenerator(nome);
}

bool TGenPDV::ExisteGenerator(const QString& Nome)
{
    TQueryBdeDbExpress q(TConexao::getInstancia()->GetConexao());
    q.SQL() << QStringLiteral("Select Count(1) Existe From RDB$Generators Where RDB$Generator_Name = :Verificacao");
    q.ParamByName(QStringLiteral("Verificacao")).SetAsString(Nome.toUpper());
    q.Open();
    return q.FieldByName(QStringLiteral("Existe")).AsInteger() > 0;
}

bool TGenPDV::CriarGenerator(const QString& Nome)
{
    try {
        if (ExisteGenerator(Nome))
            return false;
        executarNoGenerator(conexao_, QStringLiteral("Create Generator ") + db::nomeSql(Nome));
        return true;
    } catch (const std::exception& e) {
        relancarGenerator(QStringLiteral("Problemas ao criar generator.\rMotivo: "), e);
    }
}

bool TGenPDV::ExcluirGenerator(const QString& Nome)
{
    try {
        if (!ExisteGenerator(Nome))
            return false;
        executarNoGenerator(conexao_, QStringLiteral("Drop Generator ") + db::nomeSql(Nome));
        return true;
    } catch (const std::exception& e) {
        relancarGenerator(QStringLiteral("Problemas ao excluir generator.\rMotivo: "), e);
    }
}

int TGenPDV::lerGenerator(const QString& Nome, int Incremento)
{
    TQueryBdeDbExpress q(conexao_);
    q.SQL() << QStringLiteral("Select Gen_Id(%1,%2) As Valor From Rdb$DataBase").arg(db::nomeSql(Nome)).arg(Incremento);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("Valor")).AsInteger();
}

void TGenPDV::AtualizarGenerator(const QString& Nome, int Valor, bool Forcar)
{
    try {
        if (lerGenerator(Nome, 0) < Valor || Forcar)
            executarNoGenerator(conexao_, QStringLiteral("SET GENERATOR %1 TO %2").arg(db::nomeSql(Nome)).arg(Valor));
    } catch (const std::exception& e) {
        relancarGenerator(QStringLiteral("Problemas ao atualizar generator.\rMotivo: "), e);
    }
}

int TGenPDV::ProximoCodigoPreVenda(const QString& CodEmpresa)
{
    const QString gerador = nomeGeneratorPreVenda(CodEmpresa);
    const int a = lerGenerator(gerador, 1);
    int r = a;
    TQueryBdeDbExpress q(conexao_);
    q.SQL() << QStringLiteral(" Select CodPedido From PedidoC              Where CodEmpresa = :CodEmpresa "
                              "              And TipoPedido = '55'                    And CodPedido  = :CodPedido "
                              "           ");
    // Codes already taken by orders written without the generator are
    // skipped.
    for (;;) {
        q.ParamByName(QStringLiteral("CodEmpresa")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("CodPedido")).SetAsString(QStringLiteral("%1").arg(r, 8, 10, QLatin1Char('0')));
        q.Open();
        const bool usado = !q.IsEmpty();
        q.Close();
        if (!usado)
            break;
        ++r;
    }
    if (r == a)
        return a;
    return lerGenerator(gerador, r - a);
}

int TGenPDV::RetornarCodigoPreVenda(const QString& CodEmpresa, bool UsarGenerator)
{
    if (UsarGenerator && ExisteGenerator(QStringLiteral("GENPREVENDA") + CodEmpresa)) {
        const int codigo = ProximoCodigoPreVenda(CodEmpresa);
        if (codigo > 0)
            return codigo;
    }
    TQueryBdeDbExpress q(conexao_);
    q.SQL() << QStringLiteral(" Select Coalesce(Max(CodPedido),0) As CodPedido from PedidoC  Where TipoPedido = '55' "
                              "                                     and CodPedido not like '%P%' "
                              "                           ");
    if (!CodEmpresa.isEmpty()) {
        q.SQL() << QStringLiteral(" And CodEmpresa = :pCodEmpresa ");
        q.ParamByName(QStringLiteral("pCodEmpresa")).SetAsString(CodEmpresa);
    }
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("CodPedido")).AsInteger();
}
