// What the older billing run prints once it has committed: its invoices on
// the pre-printed forms, or the order when it billed without invoice.

#include "core/db/sql_connection.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/printing/impressao_notas_formulario.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/funcoes/message_util.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/run/formularios_fatura.h"
#include "invoicing/issuing/printing/impressao_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/printing/proposta_fatura.h"
#include "model/estoque/documentos/dm_imprime_pedido.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "printing/print_fast.h"

namespace {

// A failed print leaves nothing half-printed on its way.
struct TFimRelatorioFormularios {
    // Only a reference: the guard has to be declared after the object that owns the engine, so
    // that it is destroyed first and the engine is still alive for the cleanup.
    TPrintFast& pf;
    // Starts false so that any exception during the print leads to the cleanup; the caller raises
    // it once the print method has returned.
    bool concluido = false;
    ~TFimRelatorioFormularios()
    {
        if (!concluido)
            pf.ApagaArquivosTemporarios();
    }
};

}  // namespace

// Returns false only when the clerk cancels the destination. A print that fails with a standard
// exception is reported and still returns true, so true does not mean that paper came out.
bool TFormulariosFatura::FImprimeNotaOuPedido()
{
    try {
        // Without the print mark the order is printed in place of the invoice. ImprimePedido asks
        // for its own destination, and a cancel there still returns true here.
        if (!m_.Marcado(QStringLiteral("CheckImprimir"))) {
            ImprimePedido();
            return true;
        }
        // "C" leaves before anything is prepared; "V" turns on the preview in each of the three
        // layouts below, and another answer prints without it.
        const QString destino = TMotorFatura::Dialogos().DestinoImpressao(QString());
        if (destino == QLatin1String("C"))
            return false;
        if (m_.Entrada().ModoProposta()) {
            // A quote billed with its proposal prints in the proposal's layout.
            TImpressaoPropostaFatura proposta(m_);
            proposta.PFDigEmNf().Preview = destino == QLatin1String("V");
            TFimRelatorioFormularios fimProposta{proposta.PFDigEmNf()};
            proposta.PImpNFComProp();
            // Raised before FinalizaImpressao, so from here on the guard no longer deletes the
            // temporary files, even if the finishing itself throws.
            fimProposta.concluido = true;
            proposta.PFDigEmNf().FinalizaImpressao();
            return true;
        }
        const auto parafat = m_.Parametros()->RetornaParafat();
        // This layout works from the numbers and series the run has gathered, not from the
        // screen's engine, so it needs neither the preview flag nor the guard.
        if (parafat && parafat->GetUsaimpressaonfnova() == QLatin1String("S")) {
            PImprimeNotasFormulario(m_.Conexao(), TMotorFatura::Filial(), notasImpressas_, seriesImpressas_,
                                    destino == QLatin1String("V"));
            return true;
        }
        TImpressaoFatura impressao(m_);
        impressao.PFDigEmNf().Preview = destino == QLatin1String("V");
        TFimRelatorioFormularios fim{impressao.PFDigEmNf()};
        impressao.PImprimeNota();
        fim.concluido = true;
        impressao.PFDigEmNf().FinalizaImpressao();
    } catch (const std::exception& e) {
        // The billing is kept: the forms can be printed again.
        TMessageUtil::MostrarAlerta(QStringLiteral("Falha na impressão: Motivo ") + MensagemDe(e));
    }
    return true;
}

// Prints the order from the sale's header. A refusal by the credit check ends the method at once,
// so the entry form is then not moved back to its header either.
void TFormulariosFatura::ImprimePedido()
{
    // The installation may refuse the order's print to a customer past his
    // credit limit (the check shows why).
    if (instalacao::VerificaLimiteImpressaoPedido() && !m_.Financeiro().FChecaLimiteCredito())
        return;
    // The fixed name goes to the dialog only when the print mark is off, which is how
    // FImprimeNotaOuPedido arrives here.
    const QString destino = TMotorFatura::Dialogos().DestinoImpressao(
        m_.Marcado(QStringLiteral("CheckImprimir")) ? QString() : QStringLiteral("PEDIDO51"));
    if (destino == QLatin1String("C")) {
        // A cancel brings the entry form back and still goes through the last step below.
        m_.Entrada().Mostrar();
    } else {
        // The sale and its header must be loaded by now; the company, customer and seller come
        // from them, and the order number from the screen.
        const TPedidoc& cab = *m_.Documento()->vCabecalho;
        TDmImprimePedido impressao(m_.Conexao());
        // The order's own company comes first; the billing branch only fills in when the header
        // has none.
        impressao.CodEmpresa = cab.GetCodempresa().isEmpty() ? TMotorFatura::Filial() : cab.GetCodempresa();
        impressao.CodCliente = cab.GetCodcliente();
        impressao.TipoPedido = TMotorFatura::TipoPedidoNota;
        impressao.CodPedido = m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed();
        impressao.CodVendedor = cab.GetCodvendedor();
        impressao.Visualizar = destino == QLatin1String("V");
        impressao.ImprimirPedido();
    }
    // An entry form left in its items goes back to its header.
    if (m_.Entrada().EmItens())
        m_.Entrada().FMudaDeOpcao();
}

// Prints the order on an engine supplied by the caller, with the header taken from the entry
// document and the amounts from the screen. Unlike FImprimeNotaOuPedido it catches nothing: a
// missing header or order number, or a failed print, reaches the caller.
void TFormulariosFatura::PImprimePedidoTabulado(TPrintFast& Motor, bool Configurar)
{
    const TPedidoc* cab = m_.Entrada().PedidoC();
    const QString pedido = m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed();
    if (!cab || pedido.isEmpty())
        throw Exception(QStringLiteral("Código do pedido não informado!"));
    TDmImprimePedido impressao(m_.Conexao());
    impressao.CodEmpresa = cab->GetCodempresa().isEmpty() ? TMotorFatura::Filial() : cab->GetCodempresa();
    impressao.CodCliente = cab->GetCodcliente();
    impressao.TipoPedido = TMotorFatura::TipoPedidoNota;
    impressao.CodPedido = pedido;
    impressao.CodVendedor = cab->GetCodvendedor();
    impressao.ConfigurarImpressora = false;
    impressao.UsarMotor(Motor, !Configurar);
    TDmImprimePedido::TValoresFormulario valores;
    valores.DescontoPerc = m_.Numero(QStringLiteral("DescontoPerc"));
    valores.DescontoVlr = m_.Numero(QStringLiteral("DescontoVlr"));
    valores.Vias = static_cast<int>(m_.Numero(QStringLiteral("NoCopias")));
    const QString empresa = impressao.CodEmpresa;
    // The callback holds its own copy of valores, made while ValorPedido is still empty. The
    // discounts are therefore fixed now, whereas freight, insurance and other expenses are read
    // from the screen whenever the value is asked for; this object must outlive the print.
    valores.ValorPedido = [this, empresa, pedido, valores](bool ComDespesas) {
        IDocumentoEntrada& e = m_.Entrada();
        // The value without expenses also leaves out the discounts, and uses freight type "1"
        // whatever the screen shows.
        if (!ComDespesas)
            return e.PII_CalculaValorPedidoQ(empresa, TMotorFatura::TipoPedidoNota, pedido, true, 0, 0, 0, 0, 0, 0,
                                             QStringLiteral("1"), 0, false);
        return e.PII_CalculaValorPedidoQ(
            empresa, TMotorFatura::TipoPedidoNota, pedido, true, valores.DescontoPerc, valores.DescontoVlr,
            m_.Totais().FValorFreteTotalNota(), 0, m_.Numero(QStringLiteral("OutrasDespesas")),
            m_.Numero(QStringLiteral("Seguro")),
            QString::number(m_.Visao().Indice(QStringLiteral("TipoFrete")) + 1), 0, false);
    };
    // Handed over only after the callback is in place and before the print starts, since the print
    // works from these values.
    impressao.ValoresFormulario = valores;
    impressao.ImprimirPedido();
}
