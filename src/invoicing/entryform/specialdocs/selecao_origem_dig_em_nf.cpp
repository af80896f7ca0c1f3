/*
 * Routes the header's operation to the selection its document starts from and carries the chosen
 * source into the header. PSelecionaDocumentoOrigem is the hub, reached from the button or from a
 * header exit, and it tests the operation's type and adjustment codes in a fixed order. The choice
 * is kept in the motor's Devolucao object, so it outlasts these calls. The freight and ST refund
 * paths then write CodCliente and run its exit check, and a confirmed freight CT-e goes straight
 * on to saving and billing.
 */
#include "invoicing/entryform/specialdocs/selecao_origem_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_icms_st_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/nota_emitida_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "core/funcoes/excecao.h"
#include "invoicing/entryform/commands/faturamento_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/impostos/ressarcimento/nfsaidcressarcimentost.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais_dao.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"

#include <QCoreApplication>

void TSelecaoOrigemDigEmNf::btnSelNFEmitidasClick()
{
    m_.Devolucao().DefinirSelecaoNotasPeloBotao(true);
    // The destructor lowers the flag on every way out, including the exception
    // FSelecionaCTeAnulacao throws when the CT-e dialog fails. A plain call after the selection
    // would be skipped in that case and leave the flag raised.
    struct TPeloBotao {
        TChecagensDevolucaoDigEmNf& d;
        ~TPeloBotao() { d.DefinirSelecaoNotasPeloBotao(false); }
    } peloBotao{m_.Devolucao()};
    PSelecionaDocumentoOrigem(false);
}

void TSelecaoOrigemDigEmNf::gravaEFatura()
{
    QCoreApplication::processEvents();
    // Read after the pending events have run, so it sees the header mode they left. Outside mode
    // "I" nothing is saved or billed.
    if (m_.Quadro().OpcaoCab() != QLatin1String("I"))
        return;
    m_.GravacaoCab().BtOkCabClick();
    m_.Faturamento().BtFatCabClick();
}

void TSelecaoOrigemDigEmNf::PSelecionaDocumentoOrigem(bool SaidaCabecalho)
{
    if (!m_.CdOperc())
        return;
    const TCdoperc& op = *m_.CdOperc();
    const QString tipo = op.GetTpoperacao();
    TDocumentosIcmsStDigEmNf icmsSt(m_);
    if (tipo == QLatin1String("A") && op.GetNfajusteicmsst() == 8) {
        icmsSt.PInformaCreditamentoIcmsOp();
        m_.Visao().Focar(QStringLiteral("PedidoCliente"));
        return;
    }
    // Must stay ahead of the NFApuracaoICMSST test. A type C operation with adjustment 6 and a
    // nonzero NFApuracaoICMSST ends here, while one with adjustment 7 and the same value is taken
    // by the next test and does not reach the restitution selection.
    if (tipo == QLatin1String("C") && op.GetNfajusteicmsst() == 6) {
        FPreparaRessarcimentoST();
        return;
    }
    if ((tipo == QLatin1String("C") || tipo == QLatin1String("D")) && op.GetNFApuracaoICMSST() != 0) {
        icmsSt.FInformaValorApuracaoST();
        return;
    }
    if (tipo == QLatin1String("C") && op.GetNfajusteicmsst() == 7) {
        icmsSt.FSelecionaNotasRestituicaoST();
        return;
    }
    if (tipo != QLatin1String("B") || op.GetNotaAnulacaoFrete() != 1) {
        selecionaNotaEmitida();
        return;
    }
    const auto& nota = m_.Devolucao().NotaAnulada();
    // On a header exit, a CT-e that already has number and series is not asked for again. The
    // button passes false, so it reopens the dialog even then.
    if (!nota.Numero.trimmed().isEmpty() && !nota.Serie.trimmed().isEmpty() && SaidaCabecalho) {
        gravaEFatura();
        return;
    }
    // The result and this flag differ: with a CT-e kept from before and the dialog not confirmed,
    // the call returns true but leaves the flag false, and nothing is billed.
    bool confirmado = false;
    if (FSelecionaCTeAnulacao(confirmado) && confirmado)
        gravaEFatura();
}

bool TSelecaoOrigemDigEmNf::FSelecionaCTeAnulacao(bool& Confirmado)
{
    IVisaoDigEmNf& v = m_.Visao();
    // A copy, so the stored CT-e changes only at DefinirNotaAnulada; an exception or a refusal
    // before that leaves the earlier one in place.
    auto nota = m_.Devolucao().NotaAnulada();
    IDialogosDigEmNf::TCTeRecebido cte;
    cte.Numeronf = nota.Numero;
    cte.Serie = nota.Serie;
    cte.Dt_Emissao = nota.DataEmissao;
    cte.Codfornec = nota.CodFornec;
    cte.Codcliente = nota.CodCliente;
    cte.Nop = nota.Nop;
    cte.Chavenfe = nota.Chave;
    cte.Totalnf = nota.Valor;
    cte.Contribuinteicms = nota.ContribuinteIcms;
    cte.TotalIcm = nota.TotalIcm;
    cte.BaseIcm = nota.BaseIcm;
    try {
        Confirmado = TMotorDigEmNf::Dialogos().SelecionaCTeRecebido(cte, m_.Quadro().OpcaoCab(),
                                                                    v.Texto(QStringLiteral("CodPedido")));
    } catch (const EMovanta& e) {
        throw Exception(QStringLiteral("Houve um erro ao verificar o CTE utilizado para anulação de frete.\r")
                        + e.Message());
    }
    // A confirmed dialog passes without further tests. An unconfirmed one passes only if cte still
    // has a number and a total above zero, for example number 123 with total 50.00.
    if (!Confirmado && !(!cte.Numeronf.trimmed().isEmpty() && cte.Totalnf > 0)) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "É necessário que seja informado um CT-e recebido para dar sequência na emissão da nota de anulação de "
            "frete.\rUtilize o botão \"Informar dados para anulação de frete\" localizado à direita do campo de CFOP "
            "para selecionar o CT-e."));
        m_.Quadro().DefinirUltimaTecla(0);
        return false;
    }
    nota.Numero = cte.Numeronf;
    nota.Serie = cte.Serie;
    nota.DataEmissao = cte.Dt_Emissao;
    nota.CodFornec = cte.Codfornec;
    nota.CodCliente = cte.Codcliente;
    nota.Nop = cte.Nop;
    nota.Chave = cte.Chavenfe;
    nota.Valor = cte.Totalnf;
    nota.ContribuinteIcms = cte.Contribuinteicms;
    nota.TotalIcm = cte.TotalIcm;
    nota.BaseIcm = cte.BaseIcm;
    m_.Devolucao().DefinirNotaAnulada(nota);
    v.DefinirTexto(QStringLiteral("CodCliente"), nota.CodCliente);
    v.DefinirTexto(QStringLiteral("ValorTotal"), formatoBR::numero(FArredondaFormato(2, nota.Valor), 2));
    // The customer's exit check is called directly on the code just written; when it refuses, the
    // header entry is cancelled.
    if (!m_.Cabecalho().CodClienteExit2(QString()))
        m_.Quadro().BtCancelCabClick();
    return true;
}

QString TSelecaoOrigemDigEmNf::FClienteDaFilial()
{
    QString cnpj;
    TFiliaisDao(m_.Conexao()).RetornaCnpj(sessaoAtual::codigoFilial(), cnpj);
    cnpj = FSomenteNumeros(cnpj);
    // Without a CNPJ there is nothing to match, and the empty result makes FPreparaRessarcimentoST
    // refuse.
    if (cnpj.isEmpty())
        return {};
    return TClienteDao(m_.Conexao()).ClienteAtivoDoCnpj(cnpj);
}

bool TSelecaoOrigemDigEmNf::FPreparaRessarcimentoST()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString cliente = FClienteDaFilial();
    // Shared ending of the refusals: the alert, the focus back on the operation and the false that
    // the caller returns as its own result.
    const auto recusa = [&](const QString& Texto) {
        TMessageUtil::MostrarAlerta(Texto);
        v.Focar(QStringLiteral("CodOper"));
        return false;
    };
    if (cliente.isEmpty())
        return recusa(QStringLiteral("Para emitir uma NF-e de ressarcimento de ST, é necessário que exista um cliente "
                                     "com CNPJ igual ao do cadastro da filial que está emitindo a NF-e."));
    if (m_.CdOperc() && !m_.CdOperc()->GetNop().contains(QLatin1String("5603"))
        && !m_.CdOperc()->GetNop2().contains(QLatin1String("5603")))
        return recusa(QStringLiteral("Para nota de ressarcimento de ICMS-ST use CFOP 5603."));
    // Created once and then reused, so a later opening hands the dialog the same object with what
    // it already holds.
    if (!m_.Devolucao().RessarcimentoST())
        m_.Devolucao().DefinirRessarcimentoST(std::make_shared<TNfsaidcressarcimentost>());
    const bool ok = TMotorDigEmNf::Dialogos().IndicaDocumentoEntrada(*m_.Devolucao().RessarcimentoST());
    // Confirming is not enough: a blank entry invoice number is refused like a cancelled dialog.
    if (!ok || m_.Devolucao().RessarcimentoST()->GetNumnfentrada().trimmed().isEmpty())
        return recusa(QStringLiteral(
            "Atenção. É necessário que seja informada uma nota fiscal de entrada para dar sequência no preenchimento "
            "desta nota. Utilize o botão de seleção de notas posicionado à direita do campo de CFOP para executar esta "
            "ação."));
    m_.Quadro().DefinirUltimaTecla(13);
    v.DefinirTexto(QStringLiteral("CodCliente"), cliente);
    if (m_.Cabecalho().CodClienteExit2(QString())) {
        if (v.Habilitado(QStringLiteral("CodPrazo")) && v.Visivel(QStringLiteral("CodPrazo")))
            v.Focar(QStringLiteral("CodPrazo"));
    } else {
        m_.Quadro().BtCancelCabClick();
    }
    return true;
}

void TSelecaoOrigemDigEmNf::selecionaNotaEmitida()
{
    TNotaEmitidaDigEmNf(m_).FSelecionaNotaEmitida();
}
