/*
 * Compares the session branch's settings and the order on screen with stored parameters and tells
 * the user about problems through message boxes. The regime and environment tests answer true or
 * false, while the warning methods return nothing, so a caller cannot learn from them that
 * something was wrong. The branch record supplies the tax regime and the NF-e parameters supply
 * the environment and regime code; the consistency test needs both. Two things outlast a call: the
 * fingerprint flag in the object, and the day of the last clock warning, which is stored with the
 * parameters and so survives closing the form.
 */
#include "invoicing/entryform/taxes/regime_ambiente_dig_em_nf.h"

#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/instalacao/rotinas_maquina.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/impostos/regime/valida_regime_tributario.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"

namespace {

// PAvisaHorarioVerao reads and writes the day of its last warning under this one key; changing it
// makes each installation warn once more.
const QString kChaveHorarioVerao = QStringLiteral("DATAMSGHORARIOVERAO");

// A branch that is not found and a branch with a blank regime both give empty text, so callers
// treat the two alike.
QString regimeDaFilial(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    const auto filial = TFiliaisDao(Conexao).Busca(CodEmpresa);
    return filial ? filial->GetRegimetributario().trimmed() : QString();
}

}  // namespace

bool TRegimeAmbienteDigEmNf::FAmbienteProducao()
{
    // A branch without NF-e parameters counts as not being in production.
    const auto paranfe = TParametrosBO::get(m_.Conexao())->RetornaParanfe(sessaoAtual::codigoFilial());
    return paranfe && paranfe->GetTipoambiente() == QLatin1String("1");
}

bool TRegimeAmbienteDigEmNf::FRegimeTributarioNaoInformado()
{
    const QString filial = sessaoAtual::codigoFilial();
    if (!regimeDaFilial(m_.Conexao(), filial).isEmpty())
        return false;
    TMessageUtil::MostrarAlerta(QStringLiteral("Favor acessar a tela de cadastro de filiais e efetuar a configuração "
                                               "do regime tributário para a\rfilial: ") +
                                filial + QStringLiteral("."));
    return true;
}

bool TRegimeAmbienteDigEmNf::FRegimeInconsistente()
{
    const QString filial = sessaoAtual::codigoFilial();
    const auto paranfe = TParametrosBO::get(m_.Conexao())->RetornaParanfe(filial);
    const QString ambiente = paranfe ? paranfe->GetTipoambiente().trimmed() : QString();
    // Without a parameter row the environment text is empty and the method ends here, which is why
    // paranfe can be used below without a null test.
    if (ambiente != QLatin1String("1") && ambiente != QLatin1String("2"))
        return false;
    const bool simples = regimeDaFilial(m_.Conexao(), filial) == QLatin1String("S");
    const bool regimeNormal = paranfe->GetCodregtribut().trimmed() == QLatin1String("3");
    // The two flags must differ for the setup to agree. Regime "S" with code "3" gives true ==
    // true, and another regime with code "1" gives false == false; both are contradictions. "S"
    // with code "1" is consistent. An empty regime counts as not "S".
    return simples == regimeNormal;
}

void TRegimeAmbienteDigEmNf::PAvisaRegimeInconsistente()
{
    if (FRegimeInconsistente())
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Atenção. Há uma inconsistência entre o regime tributário e o código de regime\rtributário configurados "
            "nas telas de cadastro de filiais e parâmetros da nfe.\rSolicite ao administrador do sistema que "
            "corrija a configuração pois erros\rpoderão ser gerados na nota fiscal se esta ação não for executada."));
}

void TRegimeAmbienteDigEmNf::PValidaPrazoRegimeCaixa()
{
    TDadosEmpresa empresa;
    TValidaRegimeTributario::PCarregaRegimeEmpresa(m_.Conexao(), sessaoAtual::codigoFilial(), empresa);
    TDadosPrazoPagamento prazo;
    prazo.CodPrazo = m_.Visao().Texto(QStringLiteral("CodPrazo")).trimmed();
    // The term is judged from the session's movement date, not from the machine's clock.
    prazo.DataEmissao = formatoBR::lerData(ValoresLogin().DataMovimento);
    // The answer is dropped on purpose of the flow: no caller of this method can stop on it.
    TValidaRegimeTributario::FPagamentoNaoPermitido(m_.Conexao(), empresa, prazo);
}

void TRegimeAmbienteDigEmNf::PAvisaHorarioVerao()
{
    if (FHorarioVerao())
        return;
    TParametrosBO* parametros = TParametrosBO::get(m_.Conexao());
    const auto ultimo = parametros->BuscaParaDiv(kChaveHorarioVerao);
    // With the 10th stored, opening the form again on the 10th stays silent and the 11th warns
    // again. A stored day later than today also keeps it silent, and a missing row warns.
    if (ultimo && relogio::hoje() <= ultimo->GetCampoDate().date())
        return;
    TMessageUtil::MostrarAlerta(QStringLiteral(
        "  Para um correto processamento da NF-e, o relógio do Windows deve ser configurado para \"Ajustar        \r"
        "  automaticamente o relógio para horário de verão\". Para sanar o problema, siga as orientações abaixo.  \r"
        "\r- Clique sobre o relógio do Windows com o botão direito do Mouse e acesse a opção:                      \r"
        "  \"Ajustar Data/Hora\"                                                                                   \r"
        "- Na tela de configuração de Data/hora, clique sobre o botão \"Alterar fuso horário...\"                  \r"
        "- Na tela de fuso horário. Marque o parametro \"Ajustar automáticamente o relógio para Horário de Verão\".\r"
        "- Clique em Ok nas telas para confirmar as alterações."));
    // Saved only once the warning has been issued. The time is midnight because only the date part
    // is compared on the next reading.
    parametros->GravaParaDiv(kChaveHorarioVerao, QStringLiteral("D"), QDateTime(relogio::hoje(), QTime(0, 0)),
                             m_.Conexao());
}

void TRegimeAmbienteDigEmNf::PAvisaValorZerado()
{
    if (!m_.GravacaoCab().EmiteNFSe() || m_.Cabecalho().TpOperacaoAtual() != QLatin1String("1"))
        return;
    IVisaoDigEmNf& v = m_.Visao();
    const bool itemZerado = TPedidoiDaoImpl(m_.Conexao())
                                .TemItemSemPreco(sessaoAtual::codigoFilial(), v.Texto(QStringLiteral("CodPedido")),
                                                 v.Texto(QStringLiteral("CodCliente")));
    // A zero-priced item ends the check, so the user gets one message at most; the total is looked
    // at only when no such item is found.
    if (itemZerado) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O pedido possui item(ns) com valor zerado."));
        return;
    }
    // A total that cannot be read as a number becomes 0 and is warned about like a real zero.
    if (formatoBR::lerNumero(v.Texto(QStringLiteral("ValorTotal")).trimmed()).value_or(0) == 0)
        TMessageUtil::MostrarAlerta(QStringLiteral("O pedido está com valor zerado."));
}

bool TRegimeAmbienteDigEmNf::FPedidoNaoFaturado(const QString& CodEmpresa, const QString& CodPedido,
                                               const QString& TipoPedido)
{
    // The DAO takes the order type before the order code, the reverse of this method's own
    // parameters; all are texts, so a swap would compile.
    const auto faturado = TPedidocDaoImpl(m_.Conexao()).FaturadoETroca(CodEmpresa, TipoPedido, CodPedido);
    // An order that is not found also gives false, so false does not prove that the order was
    // billed.
    return faturado && faturado->first == QLatin1String("N");
}

void TRegimeAmbienteDigEmNf::PLiberacaoBiometrica(const QString& CodCliente)
{
    // Set before the dialog opens, so it records that the release was asked for, not that it was
    // granted. It stays true until DefinirLiberacaoBiometrica changes it.
    liberacaoBiometrica_ = true;
    TMotorDigEmNf::Dialogos().SenhaBiometrica(FStrZero(CodCliente, 8));
}

void TRegimeAmbienteDigEmNf::btnStatusNfeClick()
{
    TMotorDigEmNf::Dialogos().NotasPendentesSefaz();
}
