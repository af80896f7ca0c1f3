/*
 * Decides whether relieved ICMS applies, for the branch as a whole or for one item. Both questions
 * read the branch and the parameters, turn away Simples branches, and then accept either a listed
 * state or an operation that generates relief. The item question goes on through the CST, the rate
 * and base, and the customer's state, stopping at the first test that settles it. For an item, the
 * motive table is therefore queried only after the branch and operation tests pass.
 */
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"

#include "core/conexao/conexao.h"
#include "model/impostos/beneficios/filial_tributaria.h"
#include "model/impostos/beneficios/motivo_desoneracao_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "params/parametros_bo.h"

#include <cmath>

namespace {

std::unique_ptr<TMotivoDesoneracaoController> instanciaMotivos;

const QString kUfExigeIcmsDesonerado = QStringLiteral("UF_EXIGE_ICMSDESONERADO");

// Rates and percentages count as 100 within 0.0001 of it, and as positive
// only more than 0.0001 above 0.
constexpr double kToleranciaDesoneracao = 0.0001;
// 99.99995 counts as 100, 99.999 does not.
bool percentualCheio(double Valor) { return std::fabs(Valor - 100.0) <= kToleranciaDesoneracao; }
bool acimaDeZero(double Valor) { return Valor > kToleranciaDesoneracao; }

TSQLConnection* conexaoMotivos() { return TConexao::getInstancia()->GetConexao(); }

QString estadosQueExigem(TParametrosBO& Parametros)
{
    return Parametros.RetornaParaDiv(kUfExigeIcmsDesonerado)->GetCampoString();
}

}  // namespace

TMotivoDesoneracaoController* TMotivoDesoneracaoController::get()
{
    // make_unique cannot reach the private constructor, hence reset with new.
    if (!instanciaMotivos)
        instanciaMotivos.reset(new TMotivoDesoneracaoController);
    return instanciaMotivos.get();
}

void TMotivoDesoneracaoController::destruirInstancia()
{
    // Pointers taken earlier from get() dangle after this; the next get() makes a new object.
    instanciaMotivos.reset();
}

std::unique_ptr<TColMotivoDesoneracao> TMotivoDesoneracaoController::RetornaMotivos(const TCondicaoSQL& Filtro)
{
    TMotivoDesoneracaoDAO dao(conexaoMotivos());
    // A blank text drops the parameters as well, which would have no place in a statement without
    // a condition.
    return dao.RetornaMotivos(Filtro.Texto.trimmed().isEmpty() ? TCondicaoSQL() : Filtro);
}

QString TMotivoDesoneracaoController::RetornaCodigosTributarios()
{
    return TMotivoDesoneracaoDAO(conexaoMotivos()).RetornaCodigosTributarios();
}

bool TMotivoDesoneracaoController::UtilizaIcmsDesonerado()
{
    TParametrosBO& parametros = *TParametrosBO::getInstancia(conexaoMotivos());
    const TFilialTributaria filial = TFilialTributaria::DaSessao(parametros);
    if (filial.RegimeSimples || filial.CrtSimples)
        return false;
    if (filial.EstadoListado(estadosQueExigem(parametros)))
        return true;
    return parametros.ExisteOperacaoGeraIcmsDesonerado();
}

bool TMotivoDesoneracaoController::ExigeIcmsDesonerado(const QString& CST, int GeraIcmsDesonerado,
                                                       const TCliente* Cliente, double Aliquota, double BasePerc,
                                                       double BasePercICMSST, bool SomenteOperacao)
{
    TParametrosBO& parametros = *TParametrosBO::getInstancia(conexaoMotivos());
    const TFilialTributaria filial = TFilialTributaria::DaSessao(parametros);
    if (filial.RegimeSimples || filial.CrtSimples)
        return false;
    // Either reason is enough: a listed state goes on even with flag 0, an unlisted one only with
    // flag 1.
    if (!filial.EstadoListado(estadosQueExigem(parametros)) && GeraIcmsDesonerado != 1)
        return false;
    if (SomenteOperacao)
        return true;

    // Only CSTs that some motive may be used for can carry relief; the
    // register keeps them without the origin digit.
    const QString codigo = CST.trimmed().mid(1, 2);
    // CST "040" gives "40", which is found in "40,41,50". The empty test comes first because
    // contains() would accept an empty code.
    if (codigo.isEmpty() || !RetornaCodigosTributarios().contains(codigo))
        return false;
    bool numero = false;
    const int cst = codigo.toInt(&numero);
    if (!numero)
        return false;

    if (cst == 20 || cst == 70 || cst == 90) {
        // Without a base reduction nothing of the ICMS is waived.
        if (percentualCheio(BasePerc))
            return false;
    } else if (acimaDeZero(Aliquota) || acimaDeZero(BasePerc)) {
        // For the other CSTs a rate or base above zero rules relief out: rate 18 answers false,
        // rate 0 with base 0 goes on.
        return false;
    }

    if (!Cliente)
        return true;
    QString estadoCliente = Cliente->GetEstadoent().trimmed();
    if (estadoCliente.isEmpty())
        estadoCliente = Cliente->GetEstado().trimmed();

    // In a state that always requires relief, an item whose ST base is not
    // reduced is relieved only for customers of another state.
    if (filial.EstadoListado(estadosQueExigem(parametros)) && percentualCheio(BasePercICMSST))
        return filial.Estado != estadoCliente;
    // Reached when the state is not listed or the ST base is not 100. Callers without an ST base
    // percentage pass 0, so the customer's state does not change their answer.
    return true;
}
