/*
 * Brings orders, DAVs and coupons into the invoice entry form. The menu commands check the
 * operation code, let the clerk choose a document and keep its branch, type and number in members
 * for later steps. FValidaItensOrigem judges the items of an origin before they are copied, and
 * the copy routines then write the header and the items through the data access objects. Piece
 * measures travel in a list owned by the form's engine: the origin check stores them, and the item
 * routine looks them up again. The remaining methods answer questions about an imported document
 * and drive the progress gauge.
 */
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/items/quantidades_item_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_comum.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "invoicing/entryform/imports/consultas_importacao_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/documents/pedidos_selecionados.h"
#include "invoicing/entryform/items/produto_venda_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/impostos/codigos/classificacao/ncm_controller.h"
#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/pedidos/kits/documentokit.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "rotinas/fiscal/consultas_tributarias.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <cmath>

namespace importacaoDigEmNf {

// Upper-cases accented letters too, so an origin typed as orçamento matches the accented constant
// it is compared with.
QString maiusculas(const QString& Texto) { return Texto.toUpper(); }

// A column missing from the row, or one that does not hold a number, gives 0, so callers cannot
// tell an absent value from a real zero.
double valorDe(const QVariantHash& Linha, const char* Coluna) { return Linha.value(QLatin1String(Coluna)).toDouble(); }
QString textoDe(const QVariantHash& Linha, const char* Coluna)
{
    // A missing column gives an empty text, which the comparisons below treat as an ordinary value
    // that matches no code.
    return Linha.value(QLatin1String(Coluna)).toString();
}

}  // namespace importacaoDigEmNf

namespace imp = importacaoDigEmNf;

// The engine is kept by reference and reached through m_ by nearly every method here, so it has to
// outlive this object.
TImportacaoDigEmNf::TImportacaoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}
TImportacaoDigEmNf::~TImportacaoDigEmNf() = default;

// --- commands of the import menu -------------------------------------------------

void TImportacaoDigEmNf::limpaOperacao(const QString& Mensagem)
{
    // Common ending for a refused operation code: the message comes first, then the field is
    // emptied and focused so that the clerk can type another.
    IVisaoDigEmNf& v = m_.Visao();
    TMessageUtil::MostrarAlerta(Mensagem);
    v.DefinirTexto(QStringLiteral("CodOper"), QString());
    v.Focar(QStringLiteral("CodOper"));
}

void TImportacaoDigEmNf::ImportarPedidosTipos1Click()
{
    // Leaving the operation field is replayed first, so the code is validated and its record
    // loaded before the tests that follow. A refusal there ends the command.
    if (!m_.Cabecalho().CodOperExit2())
        return;
    if (m_.Visao().Texto(QStringLiteral("CodOper")).trimmed().isEmpty()) {
        limpaOperacao(QStringLiteral("Antes de importar o pedido, informe o código da operação."));
        return;
    }
    // The city of the service is confirmed before the order dialog opens; a no leaves the import
    // untouched.
    if (!m_.GravacaoCab().FConfirmaMunicipioServico(true))
        return;
    PAbreImportacaoPDV();
    // The form is activated again whichever way the dialog step ended, including a cancelled
    // choice.
    m_.GravacaoCab().FormActivate();
}

void TImportacaoDigEmNf::ImportarDAVPrvenda1Click()
{
    // Same opening as the order import, with a further refusal for operations of type C. That test
    // looks at the operation record, so it comes after the exit routine.
    if (!m_.Cabecalho().CodOperExit2())
        return;
    if (m_.Visao().Texto(QStringLiteral("CodOper")).trimmed().isEmpty()) {
        limpaOperacao(QStringLiteral("Antes de importar o pedido, informe o código da operação."));
        return;
    }
    if (m_.CdOperc() && m_.CdOperc()->GetTpoperacao() == QLatin1String("C")) {
        limpaOperacao(QStringLiteral("Este tipo de operação não pode importar Pré-venda's."));
        return;
    }
    PImportaDAV();
    m_.GravacaoCab().FormActivate();
}

void TImportacaoDigEmNf::PAbreImportacaoPDV()
{
    // Checks what the form needs, opens the order dialog and stores the choice. Nothing is copied
    // here; the result is the identification left in empresaPedidoImp_, tipoPedidoImp_ and
    // codPedidoImp_.
    IVisaoDigEmNf& v = m_.Visao();
    if (m_.CdOperc() && m_.CdOperc()->GetTpoperacao() == QLatin1String("C")) {
        limpaOperacao(QStringLiteral("Este tipo de operação não pode importar PDV's."));
        return;
    }
    const QString data = v.Texto(QStringLiteral("DataPedido"));
    // The second test catches a blank masked date, whose slashes keep it from being empty after
    // trimming.
    if (data.trimmed().isEmpty() || data == QLatin1String("  /  /    ")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Antes de importar o pedido, informe a data do pedido."));
        v.DefinirTexto(QStringLiteral("DataPedido"), QString());
        v.Focar(QStringLiteral("DataPedido"));
        return;
    }
    // A blank number is refused when the field is enabled; when it is disabled the clerk could not
    // supply one, so the check is passed over.
    if (v.Habilitado(QStringLiteral("CodPedido")) && v.Texto(QStringLiteral("CodPedido")).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Antes de importar o pedido, informe o número do pedido."));
        v.DefinirTexto(QStringLiteral("CodPedido"), QString());
        v.Focar(QStringLiteral("CodPedido"));
        return;
    }
    if (!v.Texto(QStringLiteral("CodPrazo")).trimmed().isEmpty()) {
        TMessageUtil::MostrarInformacao(QStringLiteral(
            "O prazo informado não será aproveitado pela importação, portanto ele será apagado."));
        // Code and description are cleared together, so the form does not show the name of a term
        // that is no longer chosen.
        v.DefinirTexto(QStringLiteral("CodPrazo"), QString());
        v.DefinirTexto(QStringLiteral("MostraPrazo"), QString());
    }
    m_.Quadro().DefinirOpcaoAnterior({});
    // With DAVs or the fiscal-device rules in use, PDV orders are offered
    // only when the branch's DAV settings say so.
    bool semPDV = false;
    // With no DAV utilization the flag stays false and PDV orders are offered. Otherwise the
    // branch setting must be 1 to offer them; a setting of 0, or a branch with no settings record,
    // hides them.
    if (TVerificaUtilizacaoDoDAV::RetornaTipoUtilizacao() > 0) {
        const auto dav = TParamdavDao(m_.Conexao()).BuscaPorEmpresa(sessaoAtual::codigoFilial());
        semPDV = !(dav && dav->GetVisualizaPDVOrcamentoPreVenda() == 1);
    }
    const auto escolha =
        TMotorDigEmNf::Dialogos().ImportacaoPedido(v.Texto(QStringLiteral("CodOper")).trimmed(), false, semPDV);
    // A cancelled dialog leaves the previously stored identification as it was.
    if (!escolha)
        return;
    // The codes are cut to two characters for the branch and eight for the order number, as
    // PImportaDAV also does.
    empresaPedidoImp_ = escolha->CodEmpresa.left(2);
    tipoPedidoImp_ = escolha->TipoPedido;
    codPedidoImp_ = escolha->CodPedido.left(8);
    alterarInfoItens_ = escolha->AlterarInfoItens;
}

void TImportacaoDigEmNf::PImportaDAV()
{
    // Chooses a DAV, checks it and reserves it for this user. The chosen sale stays in
    // vendaImportacao_ for later steps, so a refusal after the choice has to release it.
    try {
        // A DAV brings payments, so an operation that does not use a payment form is refused
        // before the search opens.
        if (m_.CdOperc() && m_.CdOperc()->GetUsaformadepagamento() == QLatin1String("N")) {
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Selecione um tipo de operação que use forma de pagamento, para importar o DAV."));
            return;
        }
        IDialogosDigEmNf& dialogos = TMotorDigEmNf::Dialogos();
        vendaImportacao_ = dialogos.PesquisaImportacaoDAV(sessaoAtual::codigoFilial(),
                                                         m_.Visao().Texto(QStringLiteral("CodOper")).trimmed());
        if (!vendaImportacao_)
            return;
        const TPedidoc& cab = *vendaImportacao_->vCabecalho;
        QString motivo;
        // The dialog layer gives the reason for a refusal in motivo, which is appended to the
        // message. The sale is then released so that it is not taken for an accepted one.
        if (!dialogos.ValidaDocumentoDAV(*vendaImportacao_, motivo)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("A importação do pedido \"") + cab.GetCodpedido() +
                                        QStringLiteral("\" não será realizada.\r\n") + motivo);
            vendaImportacao_.reset();
            return;
        }
        // A blocked customer brings a notice and the import continues without the payment form
        // option.
        if (cab.GetCliente() && cab.GetCliente()->GetClibloqueado() == QLatin1String("S"))
            TMessageUtil::MostrarInformacao(
                QStringLiteral("O cliente deste DAV/Pré-venda está bloqueado, portanto, não será habilitada a opção "
                               "de forma de pagamento."));
        // The pending mark belongs to the pre-sale import, so it is lowered before this document's
        // identification is stored.
        importacaoPreVendaPendente_ = false;
        codPedidoImp_ = cab.GetCodpedido().left(8);
        tipoPedidoImp_ = cab.GetTipopedido();
        empresaPedidoImp_ = cab.GetCodempresa().left(2);
        IPedidosSelecionados* selecao = Registro<IPedidosSelecionados>::atual();
        if (!selecao)
            registroDetalhe::naoImplementada();
        const QString usuario = sessaoAtual::nomeUsuario();
        // Another user's selection is tested before this one is registered. On a conflict the
        // three codes and the sale are cleared together, leaving no half-chosen document behind.
        if (selecao->PedidoSelecionadoOutroUsuario(usuario, empresaPedidoImp_, tipoPedidoImp_, codPedidoImp_)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O DAV/Pré-venda selecionado já foi importado por outro "
                                                       "usuário.\rO DAV/Pré-venda não poderá ser importado."));
            codPedidoImp_.clear();
            tipoPedidoImp_.clear();
            empresaPedidoImp_.clear();
            vendaImportacao_.reset();
            return;
        }
        selecao->RegistraPedidoSelecionado(usuario, empresaPedidoImp_, tipoPedidoImp_, codPedidoImp_);
        // The gauge gets one step per item plus five more: a DAV with 10 items runs from 0 to 15,
        // and one without an item list from 0 to 5.
        PFaixaProgresso(0, static_cast<int>(vendaImportacao_->vItens ? vendaImportacao_->vItens->Count() : 0) + 5);
        m_.Cabecalho().DefinirTipoVendaClienteAplicado(true);
    } catch (const std::exception& e) {
        // Failures of the steps above leave as one exception that names the DAV import and keeps
        // the original message.
        throw Exception(QStringLiteral("Não foi possível importar DAV.\r") + MensagemDe(e));
    }
}

// --- origin check ------------------------------------------------------------------

bool TImportacaoDigEmNf::FValidaItensOrigem(const QString& CodEmpresa, const QString& Codigo, const QString& TipoPedido,
                                            const QString& Origem, const QString& Cupom)
{
    // Decides whether the items of an origin may be imported under the current operation. Some
    // problems end the check at the first item found; wrong multiples and invalid NCM codes are
    // gathered and reported after the loop, so the clerk sees them together. True means that the
    // import may proceed.
    const QString origem = imp::maiusculas(Origem);
    TConsultasImportacaoDigEmNf consultas(m_.Conexao());
    QList<QVariantHash> itens;
    QString palavra = QStringLiteral("pedido");
    // PDV has no branch of its own below: it reads its items as an ordinary order, by type and
    // number, and the flag brings in the extra checks that concern PDV orders.
    const bool pdv = origem == QLatin1String("PDV");
    if (origem == QStringLiteral("ORÇAMENTO")) {
        palavra = QStringLiteral("orçamento");
        itens = consultas.ItensOrcamento(CodEmpresa, Codigo);
    } else if (origem == QLatin1String("ECF")) {
        palavra = QStringLiteral("ECF");
        itens = consultas.ItensCupomECF(CodEmpresa, Codigo, Cupom);
    } else if (origem == QLatin1String("SAT")) {
        palavra = QStringLiteral("SAT");
        // SAT and NFC-e coupons are found by the coupon value alone, whereas ECF needs the order
        // code as well. Passing the wrong argument for the origin would simply select other rows.
        itens = consultas.ItensCupomSAT(CodEmpresa, Cupom);
    } else if (origem == QLatin1String("NFCE")) {
        palavra = QStringLiteral("NFCE");
        itens = consultas.ItensNFCe(CodEmpresa, Cupom);
    } else {
        itens = consultas.ItensPedido(CodEmpresa, TipoPedido, Codigo);
    }

    IVisaoDigEmNf& v = m_.Visao();
    // Without an operation record the type is empty, and an empty type is not among those that
    // accept service items.
    const QString tpOperacao = m_.CdOperc() ? m_.CdOperc()->GetTpoperacao() : QString();
    bool temFrete = false, temOutras = false, temSeguro = false;
    // Starts true for a PDV order and is turned off by the first product, so it ends true when no
    // product was seen.
    bool somenteServicos = pdv;
    if (pdv && !itens.isEmpty()) {
        // The three charges are read from the first row alone, which is why the empty list is
        // excluded first.
        temFrete = imp::valorDe(itens.first(), "FRETE") > 0;
        temOutras = imp::valorDe(itens.first(), "OUTRASDESPESAS") > 0;
        temSeguro = imp::valorDe(itens.first(), "SEGURO") > 0;
    }
    // The inconsistency list is shared and outlives this call, so entries from an earlier check
    // are removed before new ones are added.
    listaInconsistencias::Limpar();
    bool viuProduto = false, viuServico = false;
    QString atividadeAnterior;
    QString listaMultiplos;
    int falhasMultiplo = 0;
    QString produtoMultiplo;
    double quantidadeMultiplo = 0;
    TQuantidadesItemDigEmNf& quantidades = m_.RegrasItem().Quantidades();
    const bool validaMultiplos = quantidades.FParametroValidaMultiplo() == QLatin1String("S");
    const QString misto = QStringLiteral("A digitação de N.F. estando configurado com NFS-e não suporta a importação de ") +
                          palavra + QStringLiteral(" com produtos e serviços.");
    int linha = 0;
    for (const QVariantHash& item : itens) {
        ++linha;
        const QString codProd = imp::textoDe(item, "CODPROD");
        const double quantidade = imp::valorDe(item, "QUANTIDADE");
        // A product whose conversion factor does not pass ends the check at once, before its other
        // rules are looked at.
        if (!m_.RegrasItem().ProdutoVenda().FValidaFatorConversao(codProd))
            return false;
        const QString tipoProduto = imp::textoDe(item, "CODTIPOPRODUTO");
        // Product types 07 and 08 are for internal use and cannot be sold. Besides refusing, this
        // branch empties header and item, puts today's date back and returns the cursor to the
        // operation, so the clerk starts over.
        if (tipoProduto == QLatin1String("07") || tipoProduto == QLatin1String("08")) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O produto ") + codProd +
                                        QStringLiteral(" é somente para uso e consumo não podendo ser comercializado.") +
                                        QStringLiteral("\rNão será possível importar o pedido."));
            m_.GravacaoCab().PCamposLimpaCab();
            m_.Itens().PCamposLimpaItem();
            v.DefinirTexto(QStringLiteral("DataPedido"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
            v.Focar(QStringLiteral("CodOper"));
            return false;
        }
        if (imp::textoDe(item, "TIPOPROD") != QLatin1String("S")) {
            somenteServicos = false;
            // An operation of type 1 is for services, so the first product is enough to refuse the
            // document.
            if (tpOperacao == QLatin1String("1")) {
                TMessageUtil::MostrarAlerta(QStringLiteral("Com o tipo de operação \"1- Serviço\" não pode ser importado ") +
                                            palavra + QStringLiteral(" com produtos."));
                return false;
            }
            viuProduto = true;
            if (viuServico && tpOperacao != QLatin1String("4")) {
                TMessageUtil::MostrarAlerta(misto);
                return false;
            }
        } else {
            viuServico = true;
            // Service items are accepted under types 1, A and 4; any other type refuses the
            // document at its first service.
            if (tpOperacao != QLatin1String("1") && tpOperacao != QLatin1String("A") && tpOperacao != QLatin1String("4")) {
                TMessageUtil::MostrarAlerta(QStringLiteral("O tipo de operação selecionado não permite importar ") +
                                            palavra + QStringLiteral(" com itens de serviço."));
                return false;
            }
            if (viuProduto && tpOperacao == QLatin1String("1")) {
                TMessageUtil::MostrarAlerta(misto);
                return false;
            }
            TListaServicosNfe dados;
            // The lookup starts out with the activity code of the previous service, and its result
            // is compared with that same code below.
            dados.CodigoAtividade = atividadeAnterior;
            consultasTributarias::PRetornaDadosISS(m_.Conexao(), codProd, sessaoAtual::codigoFilial(), QString(), dados);
            // When service invoices are electronic and the operation is of type 1, a service
            // without an activity code cannot go on.
            if (m_.GravacaoCab().EmiteNFSe() && tpOperacao == QLatin1String("1") &&
                dados.CodigoAtividade.trimmed().isEmpty()) {
                TMessageUtil::MostrarAlerta(QStringLiteral("Existem serviços a serem importados que não possuem um "
                                                           "código de \"Atividade NFS-e\" em seu cadastro."));
                return false;
            }
            // The first service has no predecessor and passes. If it has code 0101 and the next
            // one 0102, the document is refused, unless the operation is of type 4.
            if (m_.GravacaoCab().EmiteNFSe() && tpOperacao != QLatin1String("4") && !atividadeAnterior.isEmpty() &&
                atividadeAnterior != dados.CodigoAtividade) {
                TMessageUtil::MostrarAlerta(
                    QStringLiteral("A digitação de N.F. estando configurado com ambiente eletrônico não suporta a "
                                   "importação de ") +
                    palavra + QStringLiteral(" com serviços que possuem código de \"Atividade NFs-e\" diferentes."));
                return false;
            }
            atividadeAnterior = dados.CodigoAtividade;
        }
        // A wrong multiple does not stop the loop. The last product and quantity are kept because
        // a single failure is validated again after the loop.
        if (validaMultiplos && !quantidades.FValidaMultiplo(codProd, quantidade)) {
            listaMultiplos += codProd + QStringLiteral(" - ");
            produtoMultiplo = codProd;
            quantidadeMultiplo = quantidade;
            ++falhasMultiplo;
        }
        // Measures are kept for PDV orders, with the row number as the item's identification,
        // starting at 1.
        if (pdv)
            guardaMedidasImportadas(item, -1, linha, imp::textoDe(item, "CODGRADE"), codProd);
        QString ncm;
        TProdutoBO::get()->RetornaNCM(codProd, ncm);
        // An invalid NCM is added to the list with the product's description and the way to
        // correct it, and the loop goes on to the next item.
        if (!TNcmController::get()->FValidaNcm(ncm, false)) {
            const QVariantHash produto = TProdutoDaoImpl(m_.Conexao()).DescricaoDoCadastro(codProd);
            listaInconsistencias::Adicionar(
                codProd, imp::textoDe(produto, "DESCRICAO"), QStringLiteral("Código NCM ") + ncm + QStringLiteral(" é inválido."),
                QStringLiteral("A NF-e será rejeitada pela Sefaz caso não seja informado um NCM válido para o produto."
                               "\r\rPara corrigir o NCM acesse \"Cadastro de Produtos > Dados Tributários > Dados "
                               "Principais\"."),
                0);
        }
    }
    // Inconsistencies are shown first and end the check, so wrong multiples are not reported until
    // the NCM codes have been dealt with.
    if (listaInconsistencias::Quantidade() > 0) {
        listaInconsistencias::Exibir();
        return false;
    }
    // A single failure goes through the same validation again, this time with validandoImportacao_
    // on. The flag covers just that call and is lowered straight after it.
    if (falhasMultiplo == 1) {
        validandoImportacao_ = true;
        quantidades.FValidaMultiplo(produtoMultiplo, quantidadeMultiplo);
        validandoImportacao_ = false;
        return false;
    }
    if (falhasMultiplo > 1) {
        // The setting chooses the wording alone: it tells the clerk whether the multiples rule is
        // configured under the pre-sale or under PDV. The document is refused in both cases.
        const bool usaDav = TParametrosBO::get(m_.Conexao())
                                ->RetornaParaDivEmp(sessaoAtual::codigoFilial(), QStringLiteral("UTILIZADAV"))
                                ->GetCampoInteger() != 0;
        const QString inicio =
            usaDav ? QStringLiteral("A validação de múltiplos está configurada nos parâmetros do \rPré-Venda (Movimentos > "
                                    "Vendas > Pré-Venda > Pré-Venda >\rBotão 'Configurações' > Aba 'Produtos e Preços' > "
                                    "Validar múltiplos).\r\rQuantidade informada para o(s) produto(s) ")
                   : QStringLiteral("A validação de múltiplos está configurada nos parâmetros do \rPDV (Movimentos > "
                                    "Vendas > PDV > Botão 'Configurar' > \rAba 'Produtos' > Validar múltiplos).\r\r"
                                    "Quantidade informada para o(s) produto(s) ");
        TMessageUtil::MostrarAlerta(inicio + listaMultiplos + QStringLiteral("\r") +
                                    QStringLiteral(" não é múltiplo do valor informado no cadastro do produto. ") +
                                    QStringLiteral("\r") + QStringLiteral("Corrija a quantidade para continuar."));
        return false;
    }
    // A PDV order made up of services alone cannot carry freight, other expenses or insurance. The
    // message names the first one found in that order: with freight of 10 and insurance of 5, it
    // mentions the freight.
    if (pdv && somenteServicos) {
        const QString inicio = QStringLiteral("Não é permitido selecionar esse pedido pois o mesmo possui apenas serviços "
                                              "e possui valor de");
        QString fim;
        if (temFrete)
            fim = QStringLiteral(" frete.");
        else if (temOutras)
            fim = QStringLiteral(" outras despesas.");
        else if (temSeguro)
            fim = QStringLiteral(" seguro.");
        if (!fim.isEmpty()) {
            TMessageUtil::MostrarAlerta(inicio + fim);
            return false;
        }
    }
    // Set when the whole check has passed; a refused document leaves this header mark untouched.
    m_.Cabecalho().DefinirTipoVendaClienteAplicado(true);
    return true;
}

// --- copy routines -----------------------------------------------------------------

void TImportacaoDigEmNf::guardaMedidasImportadas(const QVariantHash& Item, int IdBusca, int IdItem,
                                                 const QString& CodGrade, const QString& CodProd)
{
    // An item needs both a number of pieces and a length to have measures. With 3 pieces and a
    // length of 0 nothing is stored.
    if (imp::valorDe(Item, "NUMPECAS") == 0 || imp::valorDe(Item, "COMPRIMENTO") == 0)
        return;
    // The index is negative when the engine's list has no matching entry. A match is copied,
    // updated and written back in place, keeping its original item identification; otherwise a new
    // entry is appended.
    const int i = TQuantidadesItemDigEmNf::FIndiceMedidas(m_.MedidasItens(), IdBusca, CodGrade, CodProd);
    TMotorDigEmNf::TMedidaItem medida;
    if (i >= 0) {
        medida = m_.MedidasItens().at(i);
    } else {
        medida.CodProd = CodProd;
        medida.CodGrade = CodGrade;
        medida.IdItem = IdItem;
    }
    medida.NumPecas = imp::valorDe(Item, "NUMPECAS");
    medida.Comprimento = imp::valorDe(Item, "COMPRIMENTO");
    medida.Largura = imp::valorDe(Item, "LARGURA");
    medida.Espessura = imp::valorDe(Item, "ESPESSURA");
    if (i >= 0)
        m_.MedidasItens()[i] = medida;
    else
        m_.MedidasItens() << medida;
}

void TImportacaoDigEmNf::gravaCabecalhoImportado(TPedidoc& Cabecalho, const QString& TabelaAuditoria)
{
    // Links are released from the header before it is inserted and copied, so this call must stay
    // first.
    digEmNf::cabecalho::soltarVinculos(Cabecalho);
    TPedidocDaoImpl(m_.Conexao()).InserePedido(Cabecalho);
    // The engine's current order changes after the insert has succeeded. If the insert throws, the
    // previous order stays in hand and no log entry is written.
    m_.PedidoC() = Cabecalho;
    TSQLQuery log(m_.Conexao());
    // The log key joins the codes without separators. Branch 01, type 55, order 00000012, customer
    // 00034 and seller 007 give 01550000001200034V007, with the V marking where the seller begins.
    PGravaMovLogDbx(TabelaAuditoria,
                    Cabecalho.GetCodempresa() + Cabecalho.GetTipopedido() + Cabecalho.GetCodpedido() +
                        Cabecalho.GetCodcliente() + QStringLiteral("V") + Cabecalho.GetCodvendedor(),
                    QStringLiteral("I"), log, QString());
}

void TImportacaoDigEmNf::PPreencheCabecalhoImportado(TPedidoc& p, const TCabecalhoImportado& d) const
{
    // Moves the gathered values into the header object without writing to the database;
    // gravaCabecalhoImportado does the insert.
    try {
        p.SetCodempresa(d.CodEmpresa);
        p.SetTipopedido(d.TipoPedido);
        p.SetCodpedido(d.CodPedido);
        p.SetCodoper(d.CodOper);
        p.SetCodcliente(d.CodCliente);
        // The date comes as the text of the form and is stored as the start of that day, with no
        // time of entry.
        p.SetDatapedido(formatoBR::lerData(d.DataPedido.trimmed()).startOfDay());
        p.SetCodprazo(d.CodPrazo);
        p.SetCodtranspt(d.CodTranspt);
        p.SetCodvendedor(d.CodVendedor);
        p.SetComissao(d.Comissao);
        p.SetCodvendedor2(d.CodVendedor2);
        p.SetComissao2(d.Comissao2);
        p.SetFaturado(d.Faturado);
        p.SetDescontovlr(d.DescontoVlr);
        p.SetDescontoperc(d.DescontoPerc);
        p.SetPedidocompra(d.PedidoCompra);
        p.SetVlracrescimo(d.VlrAcrescimo);
        p.SetTipofrete(d.TipoFrete);
        // A DAV whose freight is the sender's ("1") brings none.
        const bool semFrete = d.TipoPedidoImportado == QLatin1String("55") && d.TipoFrete == QLatin1String("1");
        // With type 55 and freight type 1, a freight of 25.00 is written as 0. The same 25.00
        // under type 56 is kept.
        p.SetFrete(semFrete ? 0 : d.Frete);
        p.SetCodpedidoimportado(d.CodPedidoImportado);
        p.SetCodEmpresaImportado(d.CodEmpresaImportado);
        p.SetTipopedidoimportado(d.TipoPedidoImportado);
        p.SetObservacao1(d.Observacao1);
        p.SetObservacao2(d.Observacao2);
        p.SetObservacao3(d.Observacao3);
        p.SetCodtvenda(d.CodTVenda);
        p.SetOutrasdespesas(d.OutrasDespesas);
        p.SetObservacao(d.Observacao);
        // The address comes from the members filled by the pre-sale import and not from the
        // parameter, while the state comes from the header object, where that import put it.
        const TLocalEntrega& l = localEntrega_;
        p.SetCep_Local_Entrega(l.Cep);
        p.SetEndereco_Local_Entrega(l.Endereco);
        p.SetNumero_Local_Entrega(l.Numero);
        p.SetComplemento_Local_Entrega(l.Complemento);
        p.SetBairro_Local_Entrega(l.Bairro);
        p.SetEstado_Local_Entrega(m_.Cabecalho().UFLocalEntrega());
        p.SetCodCidade_Local_Entrega(l.CodCidade);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

void TImportacaoDigEmNf::PAdicionaItemImportado(const TItemImportado& d)
{
    // Builds one order item from the imported values and inserts it. Tax codes missing from the
    // origin are completed on the way, and the measures stored earlier are attached.
    try {
        TPedidoi r;
        r.SetCodempresa(d.CodEmpresa);
        r.SetCodpedido(d.CodPedido);
        r.SetTipopedido(d.TipoPedido);
        r.SetCodcliente(d.CodCliente);
        r.SetCodprod(d.CodProd);
        r.SetCodgrade(d.CodGrade);
        r.SetAliqipi(d.AliqIPI);
        r.SetAliqicm(d.AliqICM);
        r.SetAliqiss(d.AliqISS);
        // A blank or unreadable purchase order line is stored as 0.
        r.SetLinhapedidocompra(formatoBR::lerNumero(d.LinhaPedidoCompra.trimmed()).value_or(0));
        r.SetBaseicm(d.BaseICM);
        r.SetCodtribut(d.CodTribut);
        r.SetQuantidade(d.Quantidade);
        r.SetPrecounit(d.PrecoUnit);
        QString csosn = d.CodCsosn;
        // The CSOSN of the origin is respected; the product's own is looked up when the origin
        // brings none.
        if (csosn.trimmed().isEmpty())
            m_.ImpostosItem().PRetornaCsosnProduto(d.CodProd, csosn);
        r.SetCodcsosn(csosn);
        r.SetCstpis(d.CSTPis);
        r.SetCSTIPI(d.CSTIPI);
        r.SetAliqpis(d.AliqPis);
        r.SetCstcofins(d.CSTCofins);
        r.SetAliqcofins(d.AliqCofins);
        r.SetPis_st(d.PIS_ST);
        r.SetCofins_st(d.COFINS_ST);
        r.SetCodEnqIPI(d.CodEnqIPI);
        QString cfop = d.CFOP;
        // The origin's CFOP is kept when its import is set to S and the header does not work with
        // several CFOPs. In any other case it is worked out again from the product and the two
        // CFOPs of the header.
        if (d.ImportaCFOPOrcPDV != QLatin1String("S") || m_.Cabecalho().VariosCFOP())
            m_.ImpostosItem().PRetornaCFOPImportacao(d.CodProd, d.CFOPCabec, cfop, d.CFOPCabec2);
        // A CFOP already present in the taxes of the current sale item has the last word. If the
        // step above gives 5102 and the current item holds 6102, 6102 is written. The chain of
        // tests is needed because the item or its taxes may be missing.
        if (m_.VendaNF().ItemAtual() && m_.VendaNF().ItemAtual()->GetImpostos() &&
            !m_.VendaNF().ItemAtual()->GetImpostos()->GetCFOP().trimmed().isEmpty())
            cfop = m_.VendaNF().ItemAtual()->GetImpostos()->GetCFOP();
        r.SetCfop(cfop);
        r.SetDescontovlr(d.DescontoVlr);
        r.SetUnidadesaida(d.UnidadeSaida);
        r.SetQtdeunidpadrao(d.Quantidade);
        r.SetCodprodagrupado(d.CodProdAgrupado);
        r.SetMensagemtrib(d.MensagemTrib);
        r.SetComissaoperc(d.ComissaoPerc);
        r.SetPrecotabela(d.PrecoTabela);
        r.SetId_Item(d.IdItem);
        r.SetIdSeqKit(d.IdSeqKit);
        r.SetCodcidadeservprest(d.CodCidadeServPrest);
        r.SetPeso(d.Peso);
        r.SetPesoTotal(d.PesoTotal);
        // Measures are found by item, grade and product, the same values under which
        // guardaMedidasImportadas stores them. Without a match the measure fields are simply not
        // set.
        const int medida = TQuantidadesItemDigEmNf::FIndiceMedidas(m_.MedidasItens(), d.IdItem, d.CodGrade, d.CodProd);
        if (medida >= 0) {
            const TMotorDigEmNf::TMedidaItem& me = m_.MedidasItens().at(medida);
            r.SetNumpecas(me.NumPecas);
            r.SetComprimento(me.Comprimento);
            r.SetLargura(me.Largura);
            r.SetEspessura(me.Espessura);
        }
        // An additional quantity of zero or less is not set on the item.
        if (d.QuantidadeAdicional > 0)
            r.SetQuantidade_Adicional(d.QuantidadeAdicional);
        // The insert comes last, so an error while the values are being gathered leaves no row for
        // this item.
        TPedidoiDaoImpl(m_.Conexao()).Inserir(r);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

// --- questions about an imported document -----------------------------------------

bool TImportacaoDigEmNf::FDocumentoDeCupom() const
{
    // An order in hand decides by its origin type, even if a coupon key is still stored. The key
    // counts while there is no order yet, as happens during the choice in N51e551Click.
    if (m_.PedidoC())
        return m_.PedidoC()->GetTipopedidoimportado() == QLatin1String("56");
    return !chaveCupomImportacao_.isEmpty();
}

bool TImportacaoDigEmNf::FVerificaCodOperPdvImportadoAtualEstoque(const QString& CodPedidoImportado,
                                                                  const QString& TipoPedidoImportado,
                                                                  const QString& CodEmpresaImportado) const
{
    // Tells whether the origin was issued under an operation that updates stock. An invalid value
    // means that no order was found that is not cancelled, and the answer is no.
    const QVariant codOper = TPedidocDaoImpl(m_.Conexao())
                                 .CodOperPedidoNaoCancelado(CodEmpresaImportado, TipoPedidoImportado, CodPedidoImportado);
    if (!codOper.isValid())
        return false;
    const auto op = TCdopercDaoImpl(m_.Conexao()).BuscaPorCodigo(codOper.toString());
    // An operation code without a record also answers no, because the pointer is tested before its
    // stock setting.
    return op && op->GetAtualest() == QLatin1String("S");
}

// The question is asked on the connection received, not on the engine's, so the caller decides
// which connection sees the importers.
bool TImportacaoDigEmNf::FOrigemJaImportada(TSQLConnection* Conexao, const QString& CodPedidoImportado,
                                            const QString& TipoPedidoImportado) const
{
    // Any order or coupon of the branch that imported the origin counts,
    // whatever order the server returns the importers in.
    return TPedidocDaoImpl(Conexao).ExisteImportadorNotaOuCupom(sessaoAtual::codigoFilial(), TipoPedidoImportado,
                                                                CodPedidoImportado);
}

bool TImportacaoDigEmNf::FPDVDeTroca(const QString& CodPedido, const QString& CodEmpresa) const
{
    // An order counts as an exchange when its exchange discount is above zero.
    return TConsultasImportacaoDigEmNf(m_.Conexao()).DescontoTrocaPreVenda(CodEmpresa, CodPedido) > 0;
}

void TImportacaoDigEmNf::PTotaisProdutoOrigem(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido, const QString& CodProd, double& Quantidade,
                                              double& PrecoMedio) const
{
    // The results are zeroed before the query, so a caller that catches an error finds zeros and
    // not the values of an earlier product.
    Quantidade = 0;
    PrecoMedio = 0;
    const auto [quantidade, precoMedio] =
        TPedidoiDaoImpl(m_.Conexao()).QuantidadeEPrecoMedioDoProduto(CodEmpresa, TipoPedido, CodPedido, CodProd);
    Quantidade = quantidade;
    PrecoMedio = precoMedio;
}

// --- progress ----------------------------------------------------------------------

void TImportacaoDigEmNf::PAvancaProgresso(int Passos)
{
    // The position is capped at the maximum, so extra steps leave the gauge full instead of going
    // past it.
    progressoPosicao_ = std::min(progressoMaximo_, progressoPosicao_ + Passos);
    // The gauge shows the share done, in per cent.
    const int faixa = progressoMaximo_ - progressoMinimo_;
    // Integer division drops the fraction: in a range from 0 to 15, position 3 gives 20 and
    // position 7 gives 46. An empty range gives 0, which also avoids dividing by zero.
    const int percentual = faixa > 0 ? (progressoPosicao_ - progressoMinimo_) * 100 / faixa : 0;
    m_.Visao().DefinirTexto(QStringLiteral("barraDeProgresso"), QString::number(percentual));
}

void TImportacaoDigEmNf::PFaixaProgresso(int Minimo, int Maximo)
{
    // Sets the limits and takes the position back to the minimum. The gauge on the form is not
    // redrawn here; it changes at the next PAvancaProgresso.
    progressoMinimo_ = Minimo;
    progressoMaximo_ = Maximo;
    progressoPosicao_ = Minimo;
}

void TImportacaoDigEmNf::PMostraProgresso(bool Visivel)
{
    // Showing the progress panel also disables the billing button, and hiding it enables the
    // button again, so each call that shows the panel needs a matching one that hides it.
    m_.Visao().Mostrar(QStringLiteral("painelDaBarra"), Visivel);
    m_.Visao().Habilitar(QStringLiteral("BtFatCab"), !Visivel);
}
