#include "model/impostos/beneficios/codigo_beneficio_controller.h"

#include "core/conexao/conexao.h"
#include "model/impostos/beneficios/codigobeneficio_config_dao.h"
#include "model/impostos/beneficios/codigobeneficio_dao.h"
#include "model/impostos/beneficios/filial_tributaria.h"
#include "model/produto/comum/falha_produto.h"
#include "params/parametros_bo.h"

#include <functional>

namespace {

std::unique_ptr<TCodigoBeneficioController> instanciaBeneficio;

const QString kFalhaRetornar = QStringLiteral("Falha ao retornar os código(s) de benefício(s). Motivo: \r");
const QString kFalhaConsultar = QStringLiteral("Falha ao consultar os código(s) de benefício(s). Motivo: \r");
const QString kFalhaRetornarConfig =
    QStringLiteral("Falha ao retornar configurações do código de benefício. Motivo: \r");
const QString kFalhaGravar = QStringLiteral("Falha ao gravar o cadastro de código de benefício. Motivo: \r");
const QString kFalhaExcluir = QStringLiteral("Falha ao excluir código de benefício. Motivo: \r");
const QString kFalhaGravarConfig = QStringLiteral("Falha ao gravar configurações do código de benefício. Motivo: \r");

TSQLConnection* conexaoBeneficio() { return TConexao::getInstancia()->GetConexao(); }

// Runs Trabalho in the connection's running transaction, or in one of its
// own that is committed, or rolled back when Trabalho fails.
void emTransacaoBeneficio(const QString& Texto, const std::function<void(TSQLConnection*)>& Trabalho)
{
    TSQLConnection* c = conexaoBeneficio();
    produto::ComFalha(Texto, [&] { c->ExecutarEmTransacao([&] { Trabalho(c); }); });
}

}  // namespace

TCodigoBeneficioController* TCodigoBeneficioController::get()
{
    if (!instanciaBeneficio)
        instanciaBeneficio.reset(new TCodigoBeneficioController);
    return instanciaBeneficio.get();
}

void TCodigoBeneficioController::destruirInstancia()
{
    instanciaBeneficio.reset();
}

QString TCodigoBeneficioController::RetornaCodigoBeneficio(const QString& CodProd, const QString& CodigoIcms,
                                                           TTipoCodigoTributario Tipo)
{
    TSQLConnection* c = conexaoBeneficio();
    TParametrosBO& parametros = *TParametrosBO::getInstancia(c);
    const TFilialTributaria filial = TFilialTributaria::DaSessao(parametros);
    // A Simples Nacional branch states no benefit codes; one mark alone does
    // not make it one.
    if (filial.RegimeSimples && filial.CrtSimples)
        return {};
    const auto listado = [&](const QString& Chave) {
        return filial.EstadoListado(parametros.RetornaParaDiv(Chave)->GetCampoString().trimmed());
    };
    if (!listado(QStringLiteral("UF_OBRIGA_CBENEF")))
        return {};

    // The register keeps the tax code without the origin digit.
    const QString icms = CodigoIcms.trimmed();
    const QString codigoTributario = icms.mid(1, Tipo == TTipoCodigoTributario::CSOSN ? 3 : 2);
    QString codigo;
    if (const auto linha = TCodigobeneficioDAO(c).Retornar(filial.Sigla, CodProd.trimmed(), codigoTributario))
        codigo = linha->GetCodigobeneficio();
    if (codigo.trimmed().isEmpty() && listado(QStringLiteral("UF_INFO_SEM_CBENEF"))
        && icms.mid(1, 2) == QLatin1String("90"))
        codigo = QStringLiteral("SEM CBENEF");
    return codigo;
}

std::unique_ptr<TCodigobeneficio> TCodigoBeneficioController::RetornaCodigo(const QString& Uf, const QString& CodProd,
                                                                           const QString& CodigoTributario)
{
    return produto::ComFalha(kFalhaRetornar,
                             [&] { return TCodigobeneficioDAO(conexaoBeneficio()).Retornar(Uf, CodProd, CodigoTributario); });
}

std::unique_ptr<TColCodigobeneficio> TCodigoBeneficioController::RetornaCodigosProduto(const QString& Uf,
                                                                                       const QString& CodProd)
{
    return produto::ComFalha(kFalhaRetornar, [&] {
        return TCodigobeneficioDAO(conexaoBeneficio()).RetornarLista(
            TCondicaoSQL(QStringLiteral("WHERE\nUF = :UF\nAND CODPROD = :CODPROD"),
                         {{QStringLiteral("UF"), Uf}, {QStringLiteral("CODPROD"), CodProd}}));
    });
}

bool TCodigoBeneficioController::ExisteCodigoParaTributario(const QString& Uf, const QString& CodigoTributario,
                                                            TTipoCodigoTributario Tipo)
{
    return produto::ComFalha(kFalhaConsultar, [&] {
        return TCodigobeneficioDAO(conexaoBeneficio()).ExisteCodigoTributario(Uf, CodigoTributario,
                                                                      ValorTipoCodigoTributario(Tipo));
    });
}

bool TCodigoBeneficioController::ExisteCodigoBeneficio(const QString& Uf, const QString& CodProd,
                                                       const QString& CodigoBeneficio, const QString& CodigoTributario)
{
    return produto::ComFalha(kFalhaConsultar, [&] {
        return TCodigobeneficioDAO(conexaoBeneficio()).ExisteCodigoBeneficio(Uf, CodProd, CodigoBeneficio, CodigoTributario);
    });
}

std::unique_ptr<TColCodigobeneficio_config> TCodigoBeneficioController::RetornaConfiguracoes(const TCondicaoSQL& Filtro,
                                                                                           const QString& Ordem)
{
    return produto::ComFalha(kFalhaRetornarConfig,
                    [&] { return TCodigobeneficio_configDAO(conexaoBeneficio()).RetornarLista(Filtro, Ordem); });
}

std::unique_ptr<TCodigobeneficio_config> TCodigoBeneficioController::RetornaConfiguracao(const QString& Uf,
                                                                                       const QString& CodigoTributario)
{
    return produto::ComFalha(kFalhaRetornarConfig,
                    [&] { return TCodigobeneficio_configDAO(conexaoBeneficio()).Retornar(Uf, CodigoTributario); });
}

QString TCodigoBeneficioController::RetornaDescricaoTipo(int Tipo)
{
    if (Tipo == 0)
        return QStringLiteral("CST");
    if (Tipo == 1)
        return QStringLiteral("CSOSN");
    return {};
}

void TCodigoBeneficioController::GravarCodigosBeneficio(const TColCodigobeneficio* Lista,
                                                        bool SomenteSubstituirCodigos)
{
    emTransacaoBeneficio(kFalhaGravar, [&](TSQLConnection* c) {
        if (!Lista || Lista->Count() == 0)
            return;
        TCodigobeneficioDAO dao(c);
        if (!SomenteSubstituirCodigos) {
            dao.ExcluirLista(*Lista);
            dao.InserirLista(*Lista);
            return;
        }
        for (const TCodigobeneficio* codigo : Lista->Itens()) {
            if (codigo
                && dao.ExisteCodigoBeneficio(codigo->GetUf(), codigo->GetCodprod(),
                                             codigo->GetCodigobeneficioAnterior(), codigo->GetCodigotributario()))
                dao.Atualizar(*codigo);
        }
    });
}

void TCodigoBeneficioController::ExcluirCodigosBeneficio(const TColCodigobeneficio* Lista)
{
    emTransacaoBeneficio(kFalhaExcluir, [&](TSQLConnection* c) {
        if (Lista)
            TCodigobeneficioDAO(c).ExcluirLista(*Lista);
    });
}

void TCodigoBeneficioController::GravarConfiguracoes(const TColCodigobeneficio_config* Lista)
{
    emTransacaoBeneficio(kFalhaGravarConfig, [&](TSQLConnection* c) {
        if (!Lista || Lista->Count() == 0)
            return;
        TCodigobeneficio_configDAO dao(c);
        dao.ExcluirLista(*Lista);
        dao.InserirLista(*Lista);
    });
}

void TCodigoBeneficioController::AtualizarHabilitado(TCodigobeneficio_config& Config, bool Habilitado)
{
    emTransacaoBeneficio(kFalhaGravarConfig, [&](TSQLConnection* c) {
        Config.SetHabilitado(Habilitado);
        TCodigobeneficio_configDAO(c).Atualizar(Config);
    });
}
