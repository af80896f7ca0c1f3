#include "registers/operations/guardas_tipo_operacao.h"

#include "core/funcoes/message_util.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "registers/operations/consultas_operacoes.h"
#include "registers/operations/visao_cad_tipo_op.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The kind radio group's item of an entry by the company's own document
// ("&A - Ent. Via Doc. Próprio"), in the order "123456789ABCDE".
constexpr int kIndiceEntradaDocProprio = 9;

}  // namespace

bool TGuardasTipoOperacao::FValidaOperacaoTroca(const IVisaoCadTipoOP& Visao)
{
    const auto parafat = TParametrosBO::getInstancia(conexao_)->BuscaParafat();
    const QString troca = parafat ? parafat->GetTpoptroca() : QString();
    if (troca != Visao.Texto(u"CodOper"_s))
        return true;
    if (Visao.Indice(u"TpOperacao"_s) == kIndiceEntradaDocProprio && Visao.Texto(u"DevVenda"_s) == u"S"_s)
        return true;
    TMessageUtil::MostrarInformacao(
        u"Não será possível aplicar as alterações realizadas.\rEste tipo de operação está sendo usado como troca "
        u"no PDV, e deve ser do tipo:\r\"A - Ent. Via Doc. Próprio\" e \"Devolução de Vendas\"."_s);
    return false;
}

bool TGuardasTipoOperacao::FOperacaoEmUso(const QString& CodOper)
{
    if (!operacoes::TConsultasOperacoes(conexao_).OperacaoEmUso(CodOper))
        return false;
    TMessageUtil::MostrarAlerta(u"Tipo de operação não pode ser excluído!\rHouveram movimentações utilizando esse "
                                u"tipo de operação.\rO mesmo poderá ser desativado, caso desejado."_s);
    return true;
}

void TGuardasTipoOperacao::PApagaUsuariosOperacao(const QString& CodOper)
{
    parametros::ExcluiUsuariosDaOperacao(conexao_, CodOper);
}
