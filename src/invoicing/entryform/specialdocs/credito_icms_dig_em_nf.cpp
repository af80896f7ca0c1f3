/*
 * Runs the single credit entry of an ICMS credit note: its field checks, the buttons that open and
 * close editing, and the loading, filling and updating of its stored row. The working copy is the
 * CreditoICMS object of the current sale; OK copies the screen into it and updates the row, while
 * showing copies it back to the screen. The row is inserted in PGravaCreditoNovoCabecalho, so the
 * update made by OK relies on that having run first. Filling, updating and loading do nothing
 * unless the operation is an ICMS credit one and a sale is current.
 */
#include "invoicing/entryform/specialdocs/credito_icms_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/ressarcimento/nfsaidc_credito_icms_dao.h"
#include "params/faturamento/cdoperc.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

// Text made up of spaces counts as empty. The warning is shown before the focus moves, so the user
// ends on the field that lacks text. Mensagem is decoded as UTF-8 because the callers pass
// accented literals, while Campo is read as Latin-1, so field names must stay plain ASCII.
bool TCreditoIcmsDigEmNf::preenchido(const char* Campo, const char* Mensagem)
{
    const QString campo = QLatin1String(Campo);
    if (!m_.Visao().Texto(campo).trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(QString::fromUtf8(Mensagem));
    m_.Visao().Focar(campo);
    return false;
}

bool TCreditoIcmsDigEmNf::FValidaDescricaoCredito()
{
    return preenchido("edtDescricao", "Campo \"Descrição a utilizar\" não pode ficar em branco.");
}

bool TCreditoIcmsDigEmNf::FValidaValorCreditoICMS()
{
    return m_.GravacaoItem().FValidaValorMaiorZero(QStringLiteral("edtVlrCreditoICMS"),
                                                   QStringLiteral("Valor do crédito do ICMS"));
}

bool TCreditoIcmsDigEmNf::FValidaObsFiscal()
{
    // Only an enabled field is asked for.
    if (!m_.Visao().Habilitado(QStringLiteral("edtObsFiscal")))
        return true;
    return preenchido("edtObsFiscal", "Observações fiscais não pode ficar em branco!");
}

bool TCreditoIcmsDigEmNf::FValidaCodAjusteSPED()
{
    return preenchido("edtCodAjusteSPED", "Campo \"Código ajuste SPED - Registro C197\" não pode ficar em branco.");
}

// Checks a field on exit when the last key was Enter (13), so leaving it another way, such as with
// the mouse, brings no warning. The result is dropped because a failed check has already warned,
// and btnOKClick runs the four checks again before anything is stored.
void TCreditoIcmsDigEmNf::aoSairComEnter(bool (TCreditoIcmsDigEmNf::*Checagem)())
{
    if (m_.Quadro().UltimaTecla() == 13)
        (this->*Checagem)();
    // Cleared even when no check ran, so that one Enter is not taken again by the exit of the next
    // field.
    m_.Quadro().DefinirUltimaTecla(0);
}

void TCreditoIcmsDigEmNf::edtDescricaoExit() { aoSairComEnter(&TCreditoIcmsDigEmNf::FValidaDescricaoCredito); }
void TCreditoIcmsDigEmNf::edtVlrCreditoICMSExit() { aoSairComEnter(&TCreditoIcmsDigEmNf::FValidaValorCreditoICMS); }
void TCreditoIcmsDigEmNf::edtObsFiscalExit() { aoSairComEnter(&TCreditoIcmsDigEmNf::FValidaObsFiscal); }
void TCreditoIcmsDigEmNf::edtCodAjusteSPEDExit() { aoSairComEnter(&TCreditoIcmsDigEmNf::FValidaCodAjusteSPED); }

void TCreditoIcmsDigEmNf::btnInforClick()
{
    TMessageUtil::MostrarInformacao(QStringLiteral(
        "Este campo deverá receber um código da tabela de ajustes do SPED,\riniciado pela UF correspondente ao estado "
        "da filial emitente seguido\rpor 8 (oito) dígitos (Tabela 5.3 que possui códigos distintos por UF). \rO codigo "
        "para esta nota deve conter o terceiro caractere igual a\r\"0\", \"1\" ou  \"2\". O quarto caractere deve ser "
        "igual a \"0\", \"3\", \"4\", \r\"5\", \"6\", \"7\" ou \"8\"."));
}

// --- commands of the group ---------------------------------------------------

namespace creditoIcmsDetalhe {

// habilitaGrupo and btnCancelarClick walk this list, so a field added here is enabled and cleared
// with the group. PPreencheCreditoICMS and PMostraCreditoICMS name the fields one by one and need
// their own line for it.
const QStringList kCampos{QStringLiteral("edtDescricao"), QStringLiteral("edtVlrCreditoICMS"),
                          QStringLiteral("edtObsFiscal"), QStringLiteral("edtCodAjusteSPED")};
const QString kItemFaturado = QStringLiteral("Não é permitida a alteração dos itens de um pedido faturado.");

// Company, order type and order number together form the key. The values travel as parameters, not
// inside the SQL text, and the read and the update both build their condition here so that they
// match on the same three columns.
TCondicaoSQL chaveCredito(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                                       "CODPEDIDO = :CODPEDIDO"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                         {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                         {QStringLiteral("CODPEDIDO"), CodPedido}});
}

}  // namespace creditoIcmsDetalhe

using creditoIcmsDetalhe::chaveCredito;
using creditoIcmsDetalhe::kCampos;

// Any setting other than zero marks a credit operation; with no operation loaded the answer is
// false and the storage steps that ask this do nothing.
bool TCreditoIcmsDigEmNf::operacaoCredito() const { return m_.CdOperc() && m_.CdOperc()->GetNotaCreditoICMS() != 0; }

bool TCreditoIcmsDigEmNf::faturado() const { return m_.PedidoC() && m_.PedidoC()->GetFaturado() == QLatin1String("S"); }

// A loaded row is not enough, since the header save creates one with just the key and the date;
// the value decides. The 0.001 margin keeps a floating-point residue from counting as a credit:
// 0.01 passes, 0 does not.
bool TCreditoIcmsDigEmNf::temCredito() const
{
    return m_.VendaNF().VendaAtual() && m_.VendaNF().VendaAtual()->CreditoICMS &&
           m_.VendaNF().VendaAtual()->CreditoICMS->GetValor_Credito_ICMS() > 0.001;
}

// Switches the group between editing and browsing. Browsing enables Incluir and Alterar together,
// whether or not a credit exists, so the callers must narrow that down afterwards.
void TCreditoIcmsDigEmNf::habilitaGrupo(bool Editando)
{
    IVisaoDigEmNf& v = m_.Visao();
    for (const QString& c : kCampos)
        v.Habilitar(c, Editando);
    v.Habilitar(QStringLiteral("btnOK"), Editando);
    v.Habilitar(QStringLiteral("btnCancelar"), Editando);
    v.Habilitar(QStringLiteral("btnIncluir"), !Editando);
    v.Habilitar(QStringLiteral("btnAlterar"), !Editando);
}

void TCreditoIcmsDigEmNf::btnIncluirClick()
{
    if (faturado()) {
        TMessageUtil::MostrarAlerta(creditoIcmsDetalhe::kItemFaturado);
        return;
    }
    m_.Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    m_.Visao().DefinirPainel(1, QStringLiteral("Inclusão"));
    habilitaGrupo(true);
    // Just a starting text: PPreencheCreditoICMS stores whatever the field holds when OK is
    // pressed.
    m_.Visao().DefinirTexto(QStringLiteral("edtDescricao"), QStringLiteral("Creditamento de ICMS"));
    m_.Visao().Focar(QStringLiteral("edtDescricao"));
}

void TCreditoIcmsDigEmNf::btnAlterarClick()
{
    if (faturado()) {
        TMessageUtil::MostrarAlerta(creditoIcmsDetalhe::kItemFaturado);
        return;
    }
    // Relies on the credit already loaded into the sale. A row with key and date but no value
    // counts as no item, so the user has to go through Incluir first.
    if (!temCredito()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não existe item cadastrado para este pedido."));
        return;
    }
    m_.Quadro().DefinirOpcaoItem(QStringLiteral("A"));
    m_.Visao().DefinirPainel(1, QStringLiteral("Alteração"));
    habilitaGrupo(true);
    m_.Visao().Focar(QStringLiteral("edtDescricao"));
}

// Leaves editing mode and clears the panel caption. Both Incluir and Alterar come out enabled, so
// btnOKClick and btnCancelarClick adjust them after this call.
void TCreditoIcmsDigEmNf::consultaGrupo()
{
    IVisaoDigEmNf& v = m_.Visao();
    v.DefinirPainel(1, QString());
    habilitaGrupo(false);
    m_.Quadro().HabilitaOpcaoItem(false);
}

void TCreditoIcmsDigEmNf::btnOKClick()
{
    // The chain stops at the first failure, so the user gets one warning at a time, with the
    // fields taken in the order of the list above.
    if (!FValidaDescricaoCredito() || !FValidaValorCreditoICMS() || !FValidaObsFiscal() || !FValidaCodAjusteSPED())
        return;
    // The object must be filled before the update, which takes both the new values and the key
    // from it. If the update throws, consultaGrupo is not reached and the group stays in editing
    // mode with the typed text.
    PPreencheCreditoICMS(true);
    PAtualizaCreditoICMS();
    consultaGrupo();
    // Has to follow consultaGrupo, which has just enabled Incluir; with the credit stored,
    // changing it is what remains.
    m_.Visao().Habilitar(QStringLiteral("btnIncluir"), false);
}

void TCreditoIcmsDigEmNf::btnCancelarClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    // The fields are emptied first because PMostraCreditoICMS leaves the screen untouched when no
    // credit object is loaded, and the abandoned text would stay.
    for (const QString& c : kCampos)
        v.DefinirTexto(c, QString());
    // The stored row again, not what was typed.
    if (m_.VendaNF().VendaAtual())
        m_.VendaNF().VendaAtual()->CreditoICMS.reset();
    // Must come before PMostraItemCredito, which picks between Incluir and Alterar from what it
    // has just read.
    consultaGrupo();
    PMostraItemCredito();
}

void TCreditoIcmsDigEmNf::PMostraItemCredito()
{
    IVisaoDigEmNf& v = m_.Visao();
    PCarregaCreditoICMS();
    PMostraCreditoICMS();
    const bool existe = temCredito();
    v.Habilitar(QStringLiteral("btnIncluir"), !existe);
    v.Habilitar(QStringLiteral("btnAlterar"), existe);
}

// --- storage -----------------------------------------------------------------------

void TCreditoIcmsDigEmNf::PPreencheCreditoICMS(bool IncluiCampos)
{
    // With IncluiCampos false the work ends after the key and the date, and the other fields keep
    // what the object already held.
    if (!operacaoCredito() || !m_.VendaNF().VendaAtual())
        return;
    IVisaoDigEmNf& v = m_.Visao();
    auto& credito = m_.VendaNF().VendaAtual()->CreditoICMS;
    if (!credito)
        credito = std::make_shared<TNfSaidcCreditoICMS>();
    // PAtualizaCreditoICMS searches by the key set here, so it has to match the row that the
    // header save inserted.
    credito->SetCodEmpresa(sessaoAtual::codigoFilial());
    credito->SetTipoPedido(QStringLiteral("51"));
    credito->SetCodPedido(v.Texto(QStringLiteral("CodPedido")).trimmed());
    credito->SetData_Emissao(QDateTime(formatoBR::lerData(v.Texto(QStringLiteral("DataPedido")).trimmed()), QTime(0, 0)));
    if (!IncluiCampos)
        return;
    credito->SetDescricao(v.Texto(QStringLiteral("edtDescricao")));
    // Text that cannot be read as a number is stored as 0; on the OK path FValidaValorCreditoICMS
    // has run before this.
    credito->SetValor_Credito_ICMS(formatoBR::lerNumero(v.Texto(QStringLiteral("edtVlrCreditoICMS"))).value_or(0));
    credito->SetObservacao_Fiscal(v.Texto(QStringLiteral("edtObsFiscal")));
    credito->SetCod_Ajuste_Reg_C197(v.Texto(QStringLiteral("edtCodAjusteSPED")));
}

// Builds its own object and leaves the one of the current sale alone. It opens no transaction, so
// a failure is rethrown for the caller, who holds the one the header is saved in.
void TCreditoIcmsDigEmNf::PGravaCreditoNovoCabecalho(const QString& CodEmpresa, const QString& CodPedido)
{
    if (!operacaoCredito())
        return;
    TNfSaidcCreditoICMS credito;
    credito.SetCodEmpresa(CodEmpresa);
    credito.SetTipoPedido(QStringLiteral("51"));
    credito.SetCodPedido(CodPedido);
    credito.SetData_Emissao(
        QDateTime(formatoBR::lerData(m_.Visao().Texto(QStringLiteral("DataPedido")).trimmed()), QTime(0, 0)));
    try {
        TNfSaidcCreditoICMSDao(m_.Conexao()).Inserir(TObjetoRtti(&credito));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao salvar dados da nota.") + MensagemDe(e));
    }
}

void TCreditoIcmsDigEmNf::PAtualizaCreditoICMS()
{
    if (!operacaoCredito() || !m_.VendaNF().VendaAtual() || !m_.VendaNF().VendaAtual()->CreditoICMS)
        return;
    const TNfSaidcCreditoICMS& credito = *m_.VendaNF().VendaAtual()->CreditoICMS;
    try {
        // Opens its own transaction, unlike the insert above, because OK is pressed apart from the
        // header save.
        m_.Conexao()->ExecutarEmTransacao([&] {
            TNfSaidcCreditoICMSDao(m_.Conexao())
                .Atualizar(TObjetoRtti(&credito),
                           chaveCredito(credito.GetCodEmpresa(), credito.GetTipoPedido(), credito.GetCodPedido()));
        });
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao salvar dados da nota.") + MensagemDe(e));
    }
}

void TCreditoIcmsDigEmNf::PCarregaCreditoICMS()
{
    if (!operacaoCredito() || !m_.VendaNF().VendaAtual() || !m_.VendaNF().VendaAtual()->vCabecalho)
        return;
    // The key comes from the loaded header here, not from the screen as in PPreencheCreditoICMS.
    const TPedidoc& cab = *m_.VendaNF().VendaAtual()->vCabecalho;
    try {
        auto lido = TNfSaidcCreditoICMSDao(m_.Conexao())
                        .Retornar(chaveCredito(cab.GetCodempresa(), cab.GetTipopedido(), cab.GetCodpedido()));
        // Replaces whatever the sale held, unsaved values included. If the read hands back a null
        // pointer, temCredito answers false and Incluir is the button offered.
        m_.VendaNF().VendaAtual()->CreditoICMS = std::shared_ptr<TNfSaidcCreditoICMS>(std::move(lido));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao buscar dados da nota.") + MensagemDe(e));
    }
}

// Does not ask for a credit operation, so it runs for whatever order the header holds. It opens no
// transaction of its own and leaves the CreditoICMS object in memory as it was.
void TCreditoIcmsDigEmNf::PExcluiCreditoICMS()
{
    if (!m_.VendaNF().VendaAtual() || !m_.VendaNF().VendaAtual()->vCabecalho)
        return;
    const TPedidoc& cab = *m_.VendaNF().VendaAtual()->vCabecalho;
    try {
        TNfSaidcCreditoICMSDao(m_.Conexao()).ExcluiDoPedido(cab.GetCodempresa(), cab.GetTipopedido(),
                                                            cab.GetCodpedido());
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao deletar dados da nota.") + MensagemDe(e));
    }
}

void TCreditoIcmsDigEmNf::PMostraCreditoICMS()
{
    if (!m_.VendaNF().VendaAtual() || !m_.VendaNF().VendaAtual()->CreditoICMS)
        return;
    const TNfSaidcCreditoICMS& c = *m_.VendaNF().VendaAtual()->CreditoICMS;
    IVisaoDigEmNf& v = m_.Visao();
    v.DefinirTexto(QStringLiteral("edtDescricao"), c.GetDescricao());
    v.DefinirTexto(QStringLiteral("edtVlrCreditoICMS"), formatoBR::numero(c.GetValor_Credito_ICMS(), 2));
    v.DefinirTexto(QStringLiteral("edtObsFiscal"), c.GetObservacao_Fiscal());
    v.DefinirTexto(QStringLiteral("edtCodAjusteSPED"), c.GetCod_Ajuste_Reg_C197());
}
