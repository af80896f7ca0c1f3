// The document a return names in the header: the returned order of a sales
// return (type and number) and the returned incoming invoice of a purchase
// return.

#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/consultas_devolucao_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/documents/notas_mesmo_num_bo.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/commands/faturamento_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

namespace devolucaoCabecalho {

// The returned order's type lives in two controls, the typed code and the list, and the handlers
// below copy one to the other. The number has meaning only together with the type, so clearing the
// type clears the number too.
const QString kTipo = QStringLiteral("TipoPedidoDevol");
const QString kNumero = QStringLiteral("CodPedidoDevol");
const QString kLista = QStringLiteral("MostraTipoPedidoDevol");

// Blanks around the flag are ignored, but a lowercase "s" counts as no.
bool sim(const QString& Valor)
{
    return Valor.trimmed() == QLatin1String("S");
}

}  // namespace devolucaoCabecalho

using namespace devolucaoCabecalho;

namespace {

// A sales return made item by item names no order in the header.
bool devolucaoPorItem(TMotorDigEmNf& M)
{
    // The parameters are read just for a sales return; other operations leave here.
    if (!M.CdOperc() || !sim(M.CdOperc()->GetDevvenda()))
        return false;
    const auto paranf = TParametrosBO::getInstancia(M.Conexao())->RetornaParanf();
    return paranf && paranf->GetUsaDevolucaoPorItem();
}

// A field that is hidden or disabled cannot be corrected by the user, so the checks below let it
// pass instead of refusing it.
bool focavel(IVisaoDigEmNf& V, const QString& Campo)
{
    return V.Habilitado(Campo) && V.Visivel(Campo);
}

}  // namespace

// True means the type is acceptable or is not being asked for, which includes an empty one; false
// means it was refused and cleared, with the focus back on it.
bool TChecagensDevolucaoDigEmNf::TipoPedidoDevolExit2()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (devolucaoPorItem(m_))
        return true;
    const QString tipo = v.Texto(kTipo).trimmed();
    if (!focavel(v, kTipo) || tipo.isEmpty())
        return true;
    const QStringList entradas = v.Itens(kLista);
    QStringList aceitos = {QStringLiteral("51"), QStringLiteral("55"), QStringLiteral("56")};
    // PListaTiposPedidoDevol builds three entries, or two when it leaves 55 out, so a list of two
    // is how this check learns that 55 is not allowed. Changing the number of entries there breaks
    // this test.
    if (entradas.size() == 2)
        aceitos.removeAll(QStringLiteral("55"));
    // The type is one of the list's codes, whole: a single digit is none.
    if (!aceitos.contains(tipo)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Tipo pedido/documento devolução inválido."));
        v.DefinirTexto(kTipo, QString());
        v.DefinirTexto(kNumero, QString());
        documentoDevolvido_.clear();
        v.Focar(kTipo);
        return false;
    }
    // Brings the list in line with the typed code: 56 picks the entry that starts with 56, "56 -
    // PDV Fiscal".
    for (const QString& entrada : entradas)
        if (entrada.startsWith(tipo))
            v.DefinirTexto(kLista, entrada);
    if (tipo == QLatin1String("55") && m_.CdOperc()) {
        const QString imprime = m_.CdOperc()->GetImprimenf().trimmed();
        const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
        // "S" prints outright, while "D" defers to the default parameter, where just an explicit
        // "N" means no printing; missing parameters therefore count as printing. The message is a
        // warning and the type is still accepted.
        if (imprime == QLatin1String("S")
            || (imprime == QLatin1String("D") && !(parafat && parafat->GetDefaultimprdignf() == QLatin1String("N"))))
            TMessageUtil::MostrarAlerta(QStringLiteral("Não é permitida devolução fiscal eletrônica para documento não "
                                                       "fiscal, \rserá gerado apenas um pedido (opção imprimir no "
                                                       "faturamento desmarcado)."));
    }
    return true;
}

void TChecagensDevolucaoDigEmNf::PListaTiposPedidoDevol(const TCdoperc& Op)
{
    const auto paranf = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanf();
    // Type 55 is left out when three things hold together: a sales return, an operation of type
    // "A" and the parameter set to "N". Without the parameters the full list is offered.
    const bool semPdv = sim(Op.GetDevvenda()) && Op.GetTpoperacao().trimmed() == QLatin1String("A") && paranf
                        && paranf->GetPermitedevolpdv().trimmed() == QLatin1String("N");
    QList<QPair<QString, QString>> tipos{{QStringLiteral("51"), QStringLiteral("51 - Digitação/Emissão Notas")}};
    if (!semPdv)
        tipos.append({QStringLiteral("55"), QStringLiteral("55 - PDV Não Fiscal")});
    tipos.append({QStringLiteral("56"), QStringLiteral("56 - PDV Fiscal")});
    m_.Visao().DefinirLista(kLista, tipos);
}

// Keeps the list in step while the code is typed. An emptied type also empties the number and the
// remembered document, so that no number is left without the type it belongs to.
void TChecagensDevolucaoDigEmNf::TipoPedidoDevolChange()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (v.Visivel(kNumero))
        PInfoDevolucaoPDV();
    const QString tipo = v.Texto(kTipo).trimmed();
    if (!tipo.isEmpty()) {
        v.DefinirTexto(kLista, tipo);
        return;
    }
    v.DefinirTexto(kLista, QString());
    v.DefinirTexto(kNumero, QString());
    documentoDevolvido_.clear();
}

bool TChecagensDevolucaoDigEmNf::MostraTipoPedidoDevolClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    // The first two characters of an entry are its code: "55 - PDV Não Fiscal" gives "55".
    v.DefinirTexto(kTipo, v.Texto(kLista).left(2));
    // Esc, Enter, Up and Down choose without leaving the list.
    const bool avanca = m_.Quadro().UltimaTecla() != 27 && m_.Quadro().UltimaTecla() != 13 &&
                        m_.Quadro().UltimaTecla() != 38 && m_.Quadro().UltimaTecla() != 40;
    // Purchase returns and sales returns made item by item name their origin on the item, so the
    // choice shows those fields.
    if (m_.CdOperc() && (sim(m_.CdOperc()->GetDevcmp()) || devolucaoPorItem(m_)))
        TDocumentosOrigemDigEmNf(m_).PExibeDocumentoOrigemPorItem(true);
    return avanca;
}

// Enter on an empty type chooses 51 in both controls and answers true. With another key, or a type
// already given, nothing changes and the answer is false.
bool TChecagensDevolucaoDigEmNf::MostraTipoPedidoDevolEnter()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (m_.Quadro().UltimaTecla() != 13 || !v.Texto(kTipo).trimmed().isEmpty())
        return false;
    v.DefinirTexto(kLista, QStringLiteral("51"));
    v.DefinirTexto(kTipo, QStringLiteral("51"));
    return true;
}

// Validates when Enter was the last key; the result is not used, since a refusal has already
// warned and put the focus back.
void TChecagensDevolucaoDigEmNf::TipoPedidoDevolExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        TipoPedidoDevolExit2();
}

void TChecagensDevolucaoDigEmNf::CodPedidoDevolExit()
{
    // Stored on every exit, with or without Enter, because CodPedidoDevolEntradaExit2 searches by
    // this member and not by the text on screen.
    documentoDevolvido_ = m_.Visao().Texto(kNumero);
    if (m_.Quadro().UltimaTecla() != 13)
        return;
    // Forgets the invoice picked before, so that the new number goes through the supplier's
    // selection again; CodPedidoDevolEntradaExit2 skips that step while this is filled.
    notaEntradaEscolhida_.clear();
    CodPedidoDevolExit2(kNumero);
}

bool TChecagensDevolucaoDigEmNf::FLocalizaPedidoCDevol(const QString& CodEmpresa, const QString& TipoPedido,
                                                       const QString& CodPedido, const QString& CodCliente)
{
    // Reset before the search, so that a failed one does not leave the previous order behind as
    // the origin.
    pedidoCDevol_.reset();
    const auto origem =
        TConsultasDevolucaoDigEmNf(m_.Conexao()).PedidoDevolvido(CodEmpresa, TipoPedido, CodPedido, CodCliente);
    if (!origem)
        return false;
    // The origin's operation, through the operations' own reader.
    const auto operacao = TCdopercDaoImpl(m_.Conexao()).BuscaPorCodigo(origem->CodOper);
    // The values go in by position, so their order must follow the fields of TPedidoCDevol. An
    // operation that was not found gives empty flags, which sim reads as no.
    pedidoCDevol_ = TPedidoCDevol{origem->CodCliente,
                                  origem->Nome,
                                  operacao ? operacao->GetDevvenda().trimmed() : QString(),
                                  operacao ? operacao->GetDevcmp().trimmed() : QString(),
                                  origem->Faturado,
                                  origem->CodVendedor,
                                  origem->CodOper};
    return true;
}

// Checks the order a sales return names, and hands purchase returns to CodPedidoDevolEntradaExit2.
// The tests run in sequence and the first refusal ends them. Sender tells who asks: "BtOkCab"
// validates without filling in the seller, commission and customer, while other senders fill them.
bool TChecagensDevolucaoDigEmNf::CodPedidoDevolExit2(const QString& Sender)
{
    IVisaoDigEmNf& v = m_.Visao();
    if (devolucaoPorItem(m_))
        return true;
    if (m_.CdOperc() && sim(m_.CdOperc()->GetDevcmp()))
        return CodPedidoDevolEntradaExit2();
    const QString tipo = v.Texto(kTipo).trimmed();
    QString numero = v.Texto(kNumero).trimmed();
    if (!focavel(v, kNumero) || numero.isEmpty())
        return true;
    if (tipo != QLatin1String("51") && tipo != QLatin1String("55") && tipo != QLatin1String("56"))
        return true;
    // Brought to its eight-position form before any lookup, because the import check, the search,
    // the screen and the remembered document all use it.
    numero = FStrZero(numero, 8);
    // Warns, returns the focus to the number and yields false, so a refusal fits in one return
    // statement. With Limpar false the number stays on screen to be corrected.
    const auto recusa = [&](const QString& Mensagem, bool Limpar) {
        TMessageUtil::MostrarAlerta(Mensagem);
        if (Limpar) {
            v.DefinirTexto(kNumero, QString());
            documentoDevolvido_.clear();
        }
        v.Focar(kNumero);
        return false;
    };
    // The import tests come before the number is written back, so these refusals leave the field
    // as typed. A 55 is spared when FOperacaoProntaEntregaDevolucao holds; a 56 is tested
    // regardless.
    if (tipo == QLatin1String("55") && !FOperacaoProntaEntregaDevolucao() && m_.Importacao().FOrigemJaImportada(m_.Conexao(), numero, tipo))
        return recusa(QStringLiteral("Não é permitido devolução de pedido 55-PDV que tenha sido importado para outro "
                                     "pedido."),
                      false);
    if (tipo == QLatin1String("56") && m_.Importacao().FOrigemJaImportada(m_.Conexao(), numero, tipo))
        return recusa(QStringLiteral("Não é permitido devolução de pedido 56-PDV FISCAL que tenha sido importado para "
                                     "outro pedido."),
                      false);
    v.DefinirTexto(kNumero, numero);
    documentoDevolvido_ = numero;
    if (!FLocalizaPedidoCDevol(sessaoAtual::codigoFilial(), tipo, numero, QString()))
        return recusa(QStringLiteral("Número do pedido de devolução não localizado."), true);
    // Refers to the contents of pedidoCDevol_, so it holds until the next FLocalizaPedidoCDevol,
    // which resets that member.
    const TPedidoCDevol& origem = *pedidoCDevol_;
    const auto paratlm = TParametrosBO::getInstancia(m_.Conexao())->RetornaParatlm();
    const QString operacaoManifesto = paratlm ? paratlm->GetCodoperprontaentre().trimmed() : QString();
    const bool devolucaoManifesto = FOperacaoProntaEntregaDevolucao();
    // The manifest operation has to agree on both sides. With 120 as the parameter, a manifest
    // return accepts an origin of operation 120 and refuses one of 130.
    if (devolucaoManifesto && origem.CodOper != operacaoManifesto)
        return recusa(QStringLiteral("Pedido não pode ser devolvido pois não se trata de um pedido de manifesto "
                                     "(pedidão)."),
                      true);
    // The reverse case: an ordinary return refuses an origin of the manifest operation. The empty
    // test matters, because without the parameter there is no manifest operation to compare with
    // and the order must pass.
    if (!devolucaoManifesto && !operacaoManifesto.isEmpty() && origem.CodOper == operacaoManifesto)
        return recusa(QStringLiteral("O pedido informado para devolução é um pedido de manifesto, porém o tipo de "
                                     "operação indicado não é o mesmo configurado para esta devolução.\rem caso de "
                                     "dúvidas entre em contato com o suporte QVD."),
                      true);
    // An order not yet invoiced ends the whole header entry by pressing its cancel button, instead
    // of sending the user back to the number.
    if (!sim(origem.Faturado)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O pedido ") + numero
                                    + QStringLiteral(" não pode ser devolvido, pois o mesmo não está faturado."));
        v.Clicar(QStringLiteral("BtCancelCab"));
        return false;
    }
    if (sim(origem.DevVenda)) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Este é um pedido de devolução. Por isso, ele não pode ser "
                                                       "devolvido."));
        v.DefinirTexto(kNumero, QString());
        documentoDevolvido_.clear();
        v.Focar(kNumero);
        return false;
    }
    // Skipped when the header is being confirmed, so that a seller or commission the user changed
    // after leaving the number is not overwritten. The customer is filled in just when it is still
    // blank.
    if (Sender != QLatin1String("BtOkCab")) {
        v.DefinirTexto(QStringLiteral("CodVendedor"), origem.CodVendedor);
        if (const auto comissao = TVendedorDaoImpl(m_.Conexao()).ComissaoDoVendedor(origem.CodVendedor))
            v.DefinirTexto(QStringLiteral("Comissao"), formatoBR::numero(*comissao, 2));
        if (v.Texto(QStringLiteral("CodCliente")).trimmed().isEmpty()) {
            v.DefinirTexto(QStringLiteral("CodCliente"), origem.CodCliente);
            v.DefinirTexto(QStringLiteral("MostraCliente"), origem.Nome);
        }
    }
    if (sim(origem.DevCmp)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Este é um pedido de devolução de compras. Por isso, ele não pode "
                                                   "ser devolvido."));
        v.DefinirTexto(kNumero, QString());
        documentoDevolvido_.clear();
        return false;
    }
    // Asked last, for sales returns, once the origin has passed the other tests; no message is
    // shown here before the number is cleared.
    if (m_.CdOperc() && sim(m_.CdOperc()->GetDevvenda()) && m_.Faturamento().FNFeDevolvidaNaoAutorizada()) {
        v.DefinirTexto(kNumero, QString());
        v.Focar(kNumero);
        return false;
    }
    return true;
}

// --- purchase returns ------------------------------------------------------------

void TChecagensDevolucaoDigEmNf::PDevCompraVisivel()
{
    IVisaoDigEmNf& v = m_.Visao();
    // Hides the origin fields of the header; the label is still renamed below, so it reads as an
    // incoming invoice if it is shown again.
    for (const char* c : {"LbTipoPedidoDevol", "TipoPedidoDevol", "MostraTipoPedidoDevol", "LbCodPedidoDevol",
                          "CodPedidoDevol", "SbInfPedidoDevol", "lblSerieNfOrigem", "edSerieNfOrigem"})
        v.Mostrar(QLatin1String(c), false);
    v.DefinirTexto(QStringLiteral("LbCodPedidoDevol"), QStringLiteral("Nº Nota Entrada"));
    // A number of ten characters or more is dropped, while one of nine is kept.
    if (v.Texto(kNumero).size() > 9)
        v.DefinirTexto(kNumero, QString());
}

// Finds the incoming invoice in steps that depend on each other: the customer gives the supplier,
// the supplier limits the invoices, and the chosen invoice is then looked up for its discount.
// False means that a step failed and the user was warned.
bool TChecagensDevolucaoDigEmNf::CodPedidoDevolEntradaExit2()
{
    IVisaoDigEmNf& v = m_.Visao();
    v.DefinirTexto(kNumero, v.Texto(kNumero).trimmed());
    if (!focavel(v, kNumero))
        return true;
    const QString cliente = v.Texto(QStringLiteral("CodCliente")).trimmed();
    if (cliente.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Você deverá especificar o cliente primeiro."));
        v.DefinirTexto(kNumero, QString());
        v.DefinirTexto(QStringLiteral("CodCliente"), QString());
        v.Focar(QStringLiteral("CodCliente"));
        return false;
    }
    QString fornecedor;
    FFornecedorDoCliente(cliente, fornecedor);
    const QString empresa = sessaoAtual::codigoFilial();
    // An empty number opens the selection of the supplier's invoices; leaving that without a
    // choice is refused, since the return needs an invoice.
    if (v.Texto(kNumero).isEmpty()) {
        const QString escolhida = TMotorDigEmNf::Dialogos().SelecionaNotaEntrada(fornecedor).trimmed();
        v.DefinirTexto(kNumero, escolhida);
        documentoDevolvido_ = escolhida;
        if (escolhida.isEmpty()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O número da nota de entrada deve ser informado."));
            v.Mostrar(kNumero, true);
            v.Focar(kNumero);
            return false;
        }
    }
    // Runs once for each number typed. The member keeps the chosen document while the screen may
    // show the original invoice number instead, so a second pass must not choose again and goes on
    // searching by documentoDevolvido_.
    if (notaEntradaEscolhida_.isEmpty()) {
        documentoDevolvido_ =
            TNotasMesmoNumBO(m_.Conexao()).PSelecionaNotaFornecedor(documentoDevolvido_, fornecedor, empresa);
        QString original;
        FNumeroNFOriginal(documentoDevolvido_, fornecedor, original);
        v.DefinirTexto(kNumero, original.isEmpty() ? documentoDevolvido_ : original);
        notaEntradaEscolhida_ = documentoDevolvido_;
    }
    // No value means the invoice was not found, whereas 0 means it was found without such a
    // discount. Testing the number alone would mix the two.
    const auto desconto =
        TConsultasDevolucaoDigEmNf(m_.Conexao()).DescontoForaNotaEntrada(empresa, cliente, documentoDevolvido_);
    if (!desconto) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Nota de entrada não localizada."));
        v.DefinirTexto(kNumero, QString());
        v.Focar(kNumero);
        return false;
    }
    // A warning and no refusal: the return goes on, and the payable has to be adjusted by hand.
    if (*desconto > 0)
        TMessageUtil::MostrarAlerta(
            QStringLiteral("A nota fiscal a ser devolvida possui desconto fora NF, portanto o contas a pagar gerado "
                           "pela mesma não sofrerá nenhuma alteração ao concluir a devolução. Neste caso, o contas a "
                           "pagar da nota fiscal devolvida deverá ser ajustado manualmente no módulo de contas a "
                           "pagar."));
    return true;
}
