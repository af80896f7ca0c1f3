#include "core/esquema/gen_pdv.h"

#include "core/conexao/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/texto_sql.h"
#include "core/esquema/consultas_catalogo.h"
#include "core/esquema/consultas_pre_venda.h"
#include "core/funcoes/excecao.h"

#include <QRegularExpression>

namespace {

QString nomeGeneratorPreVenda(const QString& CodEmpresa)
{
    return db::nomeSql(QStringLiteral("GENPREVENDA") + CodEmpresa);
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
    return TConsultasCatalogo::ExisteGerador(TConexao::getInstancia()->GetConexao(), Nome);
}

bool TGenPDV::CriarGenerator(const QString& Nome)
{
    try {
        if (ExisteGenerator(Nome))
            return false;
        TConsultasCatalogo::CriaGerador(conexao_, Nome);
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
        TConsultasCatalogo::ExcluiGerador(conexao_, Nome);
        return true;
    } catch (const std::exception& e) {
        relancarGenerator(QStringLiteral("Problemas ao excluir generator.\rMotivo: "), e);
    }
}

int TGenPDV::lerGenerator(const QString& Nome, int Incremento)
{
    return TConsultasCatalogo::ValorGerador(conexao_, Nome, Incremento);
}

void TGenPDV::AtualizarGenerator(const QString& Nome, int Valor, bool Forcar)
{
    try {
        if (lerGenerator(Nome, 0) < Valor || Forcar)
            TConsultasCatalogo::AjustaGerador(conexao_, Nome, Valor);
    } catch (const std::exception& e) {
        relancarGenerator(QStringLiteral("Problemas ao atualizar generator.\rMotivo: "), e);
    }
}

int TGenPDV::ProximoCodigoPreVenda(const QString& CodEmpresa)
{
    const QString gerador = nomeGeneratorPreVenda(CodEmpresa);
    const int a = lerGenerator(gerador, 1);
    int r = a;
    TConsultasPreVenda consultas(conexao_);
    // Codes already taken by orders written without the generator are
    // skipped.
    while (consultas.CodigoUsado(CodEmpresa, QStringLiteral("%1").arg(r, 8, 10, QLatin1Char('0'))))
        ++r;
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
    return TConsultasPreVenda(conexao_).MaiorCodigo(CodEmpresa);
}
