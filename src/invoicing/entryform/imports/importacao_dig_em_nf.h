#pragma once

#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/engine/receituario_item.h"

#include <QList>
#include <QPair>
#include <QVariant>
#include <QString>
#include <QVariantHash>
#include <functional>
#include <memory>


class TMotorDigEmNf;
class TPedidoc;
class TPedidoi;
class TSQLConnection;
class TVenda;
class TColDocumentokit;

// The imports of the entry form: the commands that choose an origin (a PDV
// order, a DAV or pre-sale), the checks an origin passes before anything is
// copied, the copy of its header and items into the document and the small
// questions the rest of the form asks about an imported document.
//
// The commands only leave the origin pending (EmpresaPedidoImp,
// TMotorDigEmNf::CodPedidoImp, TipoPedidoImp) and activate the form again;
// the activation then runs PImportaPDV. The copy is one transaction on the
// form's connection: header, items, kit write-offs, prescriptions,
// descriptions, serials, lots, kit rows, audit rows and the mark on the
// origin are kept together or not at all.
class TImportacaoDigEmNf {
public:
    explicit TImportacaoDigEmNf(TMotorDigEmNf& Motor);
    ~TImportacaoDigEmNf();

    // What the copy asks of the item rooms that are not part of this one.
    // The engine hands in its own; a test may replace one.
    struct TOperacoes {
        // The serial numbers of an origin item copied to the new item.
        std::function<void(const QString& CodEmpresaOrig, const QString& CodPedidoOrig, const QString& TipoPedidoOrig,
                           const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido,
                           const QString& CodProd, const QString& CodCliente, int IdItemOrig, int IdItem)>
            PImportaSeriesItem;
        // The lot reservations of a DAV's items made lot rows of the items.
        std::function<void(TVenda& Venda)> PImportaLotesDAV;
        // The kit rows of the DAV re-keyed to the new order; null when none.
        std::function<std::unique_ptr<TColDocumentokit>(const QString& CodEmpresa, const QString& TipoDocto,
                                                        const QString& CodPedidoNovo, const QString& CodDocto)>
            FImportaDocumentoKitDAV;
    };
    const TOperacoes& Operacoes() const { return operacoes_; }
    void DefinirOperacoes(TOperacoes Valor) { operacoes_ = std::move(Valor); }

    // --- shared import state ---------------------------------------------------
    // The branch and order type ("51", "55", "56") of the pending origin.
    const QString& EmpresaPedidoImp() const { return empresaPedidoImp_; }
    const QString& TipoPedidoImp() const { return tipoPedidoImp_; }
    void DefinirOrigemPendente(const QString& Empresa, const QString& TipoPedido)
    {
        empresaPedidoImp_ = Empresa;
        tipoPedidoImp_ = TipoPedido;
    }
    // A pre-sale chosen and locked for the activation run.
    bool ImportacaoPreVendaPendente() const { return importacaoPreVendaPendente_; }
    void DefinirImportacaoPreVendaPendente(bool Valor) { importacaoPreVendaPendente_ = Valor; }
    // The sale chosen in the DAV search, kept until the activation copies it.
    const std::shared_ptr<TVenda>& VendaImportacao() const { return vendaImportacao_; }
    void DefinirVendaImportacao(std::shared_ptr<TVenda> Venda) { vendaImportacao_ = std::move(Venda); }
    // "Alterar informações dos itens" was ticked in the import dialog.
    bool AlterarInfoItens() const { return alterarInfoItens_; }
    // An import ran in the current activation; the activation clears it.
    bool ImportacaoNestaAtivacao() const { return importacaoNestaAtivacao_; }
    void LimparImportacaoNestaAtivacao() { importacaoNestaAtivacao_ = false; }

    // --- commands of the import menu --------------------------------------------
    void ImportarPedidosTipos1Click();
    void ImportarDAVPrvenda1Click();
    void PAbreImportacaoPDV();
    void PImportaDAV();

    // --- checks and copy routines -----------------------------------------------
    // Origem: "ORÇAMENTO", "PDV", "DAV/PREVENDA", "ECF", "SAT", "NFCE" or
    // anything else for an order. True when the import may go on.
    bool FValidaItensOrigem(const QString& CodEmpresa, const QString& Codigo, const QString& TipoPedido,
                            const QString& Origem, const QString& Cupom);

    struct TCabecalhoImportado {
        QString CodEmpresa, TipoPedido, CodPedido, CodOper, CodCliente, DataPedido, CodPrazo, CodTranspt,
            CodVendedor, CodVendedor2, Faturado, PedidoCompra, TipoFrete, CodPedidoImportado, CodEmpresaImportado,
            TipoPedidoImportado, CodTVenda, Observacao1, Observacao2, Observacao3, Observacao;
        double Comissao = 0, Comissao2 = 0, DescontoVlr = 0, DescontoPerc = 0, VlrAcrescimo = 0, Frete = 0,
               OutrasDespesas = 0;
    };
    // The imported header's columns written into Pedido (delivery place
    // from the form's fields).
    void PPreencheCabecalhoImportado(TPedidoc& Pedido, const TCabecalhoImportado& Dados) const;

    struct TItemImportado {
        QString CodEmpresa, CodPedido, TipoPedido, CodCliente, CodProd, CodGrade, LinhaPedidoCompra, CodTribut,
            CodCsosn, CSTPis, CSTIPI, CodEnqIPI, CSTCofins, ImportaCFOPOrcPDV, CFOPCabec, CFOPCabec2, CFOP,
            UnidadeSaida, CodProdAgrupado, MensagemTrib, CodCidadeServPrest;
        double AliqIPI = 0, AliqICM = 0, AliqISS = 0, BaseICM = 0, Quantidade = 0, PrecoUnit = 0, AliqPis = 0,
               AliqCofins = 0, DescontoVlr = 0, ComissaoPerc = 0, PrecoTabela = 0, Peso = 0, PesoTotal = 0;
        int PIS_ST = 0, COFINS_ST = 0, IdItem = 0, IdSeqKit = 0;
        double QuantidadeAdicional = 0;
    };
    // An imported item of the document as the item panel resolved it: its
    // taxes, CFOPs and the product's unit, price and IPI framing.
    TItemImportado FItemImportadoDoPainel(const QString& CodProd, const QString& CodGrade, double Quantidade,
                                          double PrecoUnit, double DescontoVlr, int IdItem) const;
    // Appends one imported item to the document (in the caller's transaction).
    void PAdicionaItemImportado(const TItemImportado& Dados);

    // --- questions about an imported document -----------------------------------
    bool FDocumentoDeCupom() const;
    bool FVerificaCodOperPdvImportadoAtualEstoque(const QString& CodPedidoImportado, const QString& TipoPedidoImportado,
                                                  const QString& CodEmpresaImportado) const;
    bool FOrigemJaImportada(TSQLConnection* Conexao, const QString& CodPedidoImportado,
                            const QString& TipoPedidoImportado) const;
    bool FPDVDeTroca(const QString& CodPedido, const QString& CodEmpresa) const;
    void PTotaisProdutoOrigem(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                              const QString& CodProd, double& Quantidade, double& PrecoMedio) const;

    // The imported document as stored: its sale, its items (of that client)
    // and its value, shown in item consultation; the order number typed.
    QString PMostraDocumentoImportado(const QString& CodCliente);

    // --- progress ---------------------------------------------------------------
    void PAvancaProgresso(int Passos);
    void PFaixaProgresso(int Minimo, int Maximo);
    void PMostraProgresso(bool Visivel);

    // --- the quote import ----------------------------------------------------------
    void ImportarOramento1Click();
    // True when the quote was copied to the end or has no client; false
    // when a check stopped it, the copy failed or the quote was not found.
    bool FImportaOrcamento(const IDialogosDigEmNf::TOrcamentoEscolhido& Escolha);
    // The quote's total discount: its items at their prices less its total
    // without freight and service fee.
    double FTotalDescontosOrcamento(const QString& CodEmpresa, const QString& CodOrc) const;
    // The dialog's item list copied as the document's items, in the
    // caller's transaction, numbered from 1; nothing when the document
    // already holds items.
    void PImportaItensListaOrcamento(const QList<IDialogosDigEmNf::TOrcamentoEscolhido::TItem>& Itens,
                                     const QString& CodOrc);
    // The item id of the document's last item of that product; 0 when none.
    int FIdItemDoProduto(const QString& CodProd) const;
    // The quote copied into the document.
    const QString& CodOrcImportado() const { return codOrcImportado_; }
    // The quote of that branch and code is stored (the order came from it).
    bool FVerificaOrcImportado(const QString& CodEmpresa, const QString& CodOrc) const;
    // The quote's items at their prices (quantity times unit price); 0 when
    // it has none.
    double FValorTotalOrcItem(const QString& CodEmpresa, const QString& CodOrc) const;
    // The quote of a not-cancelled document has a payment term.
    bool FLocalizaOrcamentoECF(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido) const;

    // --- fiscal coupons and billed pre-sales --------------------------------------
    void N51e551Click();
    // The type-"56" order a coupon key names and its kind (1 ECF, 2 NFC-e,
    // 3 SAT): "NFCE" + order, "SAT" + number, or cash register (4) + "|" +
    // coupon (6), whose order is the register's last two digits and the
    // coupon.
    static QString FPedidoDoCupom(const QString& Chave, int& Tipo);
    void mniImportarDavFaturadoClick();
    // The pre-sale chosen, checked and locked for the clerk; null when none.
    std::shared_ptr<TVenda> FSelecionaPreVenda();
    // The sale has digital-wallet payments and none effected (warned).
    bool FPreVendaCarteiraPendente(const TVenda& Venda) const;
    // The reminder of every item of an imported pre-sale that needs its
    // lots or serials; empty when none does.
    QString FAvisoLotesSeries() const;

    // --- the services of a pre-sale ("Importar Serviços (Tipo 55)") -------------
    // Copies only the service items of a type-"55" order into the new
    // document, with no import link to the origin: the origin is named in
    // the header's service-origin columns.
    void ImportarServicosClick();
    // The header checks; true when the order-import dialog gave an order.
    bool PPreparaImportacaoServicos();
    void PImportaPedidoServicos();
    // The share of the origin's value discount that falls on its services.
    double FDescontoServicos(const TPedidoc& Cabecalho, const QList<TPedidoi>& Itens) const;
    // The origin written into the service-origin columns of the new
    // document's row (located by the new document's own branch).
    void PGravaOrigemServicos(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa);

    // --- the PDV order import of the activation ---------------------------------
    // Runs when CodPedidoImp is pending; false when the activation ends here.
    bool PImportaPDV();

    // The order an import is copying, empty when none
    const QString& CodPedidoImp() const { return codPedidoImp_; }
    void DefinirCodPedidoImp(QString Valor) { codPedidoImp_ = std::move(Valor); }
    // Appended to the CFOP notices while importing
    const QString& MensagemImportacao() const { return mensagemImportacao_; }
    void DefinirMensagemImportacao(QString Valor) { mensagemImportacao_ = std::move(Valor); }

    // Exchange items of an entry
    int QtdeTrocasDocumento() const { return qtdeTrocasDocumento_; }
    void DefinirQtdeTrocasDocumento(int Valor) { qtdeTrocasDocumento_ = Valor; }
    // The document was filled by the exchange import; clearing it (a new
    // header) also clears the kind of the exchange.
    bool ImportadoDeTrocas() const { return importadoDeTrocas_; }
    void DefinirImportadoDeTrocas(bool Valor)
    {
        importadoDeTrocas_ = Valor;
        if (!Valor)
            numeroTroca_ = 0;
    }
    // The exchange the document belongs to, as the issuing form reads it: 1
    // items of exchanges with a fiscal origin document, 2 without, 0 none
    int NumeroTroca() const { return numeroTroca_; }
    void DefinirNumeroTroca(int Valor) { numeroTroca_ = Valor; }
    bool OrcamentoImportado() const { return orcamentoImportado_; }
    void DefinirOrcamentoImportado(bool Valor) { orcamentoImportado_ = Valor; }
    const QString& ChaveCupomImportacao() const { return chaveCupomImportacao_; }
    void DefinirChaveCupomImportacao(QString Valor) { chaveCupomImportacao_ = std::move(Valor); }
    // Term taken from the sale's payment forms
    const QString& CodPrazoMemorizado() const { return codPrazoMemorizado_; }
    void DefinirCodPrazoMemorizado(QString Valor) { codPrazoMemorizado_ = std::move(Valor); }
    // The prescription products of the document and their numbers, kept
    // Between billing starts.
    const QList<TReceituarioItem>& Receituarios() const { return receituarios_; }
    void DefinirReceituarios(QList<TReceituarioItem> Valor) { receituarios_ = std::move(Valor); }
    // An import checks the multiples of its items: the messages name the product.
    bool ValidandoImportacao() const { return validandoImportacao_; }
    void DefinirValidandoImportacao(bool Valor) { validandoImportacao_ = Valor; }

    // The delivery place of the header (its state is UFLocalEntrega).
    struct TLocalEntrega {
        QString Cep, Endereco, Numero, Complemento, Bairro, CodCidade;
    };
    const TLocalEntrega& LocalEntrega() const { return localEntrega_; }
    void DefinirLocalEntrega(const TLocalEntrega& Valor) { localEntrega_ = Valor; }

private:
    QString codOrcImportado_;
    bool importacaoPeloOrcamento_ = false;  // the quote command runs the pre-sale import
    bool importandoItens_ = false;          // a pre-sale's items are being imported
    enum class TResultadoCopia { Continua, Encerra };
    // The checks of the origin before the copy; Copiar false: nothing is
    // copied and the closing steps run.
    TResultadoCopia verificaOrigem(const TPedidoc& Origem, bool& Copiar);
    bool verificaEstoqueOrigem();
    // The header, the items and the marks, in the caller's transaction;
    // false when the clerk declined the exchange discount.
    bool copiaOrigem(const TPedidoc& Origem);
    void copiaItens(const TPedidoc& Origem, const QString& TipoOrigemDav, const QString& CodOrigemDav);
    // The ISS rate of a copied service is 0 where the municipality or the
    // city hall sets it.
    void zeraIssImportado();
    bool somenteServicos_ = false;  // copiaItens copies the service items only
    void passosFinais();
    // The header of an imported document stored, kept as the form's and
    // audited under that table name, in the caller's transaction.
    void gravaCabecalhoImportado(TPedidoc& Cabecalho, const QString& TabelaAuditoria);
    // The header of a document copied from the pending origin order: the
    // panel's fields, the origin's key, freight kind and observations.
    TCabecalhoImportado cabecalhoImportadoDoPainel(const TPedidoc& Origem) const;
    // The measures an origin item brings (pieces and length set), kept for
    // the item: the entry of (IdBusca, grade, product) updated, else one
    // added for IdItem.
    void guardaMedidasImportadas(const QVariantHash& Item, int IdBusca, int IdItem, const QString& CodGrade,
                                 const QString& CodProd);
    void mostraReceberImportacao(bool PelaEmissao);
    // The stock and return checks of a quote item; false: it is left out.
    bool estoqueItemOrcamento(const QVariantHash& Item, const QString& CodOrc, const QString& CodEmpresaOrc,
                              const QString& Acao, bool DaLista);
    // The free description lines and the audit row of a copied quote item.
    void registraItemOrcamento(const QString& CodEmpresaOrc, const QString& CodOrc, const TItemImportado& Item);
    // The lots of the lot-controlled items of the imported document.
    void informaLotesImportados(const QString& CodPedido);
    // The CFOP and CST of the imported items confirmed where the branch's
    // parameters ask for it.
    void confirmaItensImportados();
    void limpaOperacao(const QString& Mensagem);

    TMotorDigEmNf& m_;
    TOperacoes operacoes_;
    QString empresaPedidoImp_;
    QString tipoPedidoImp_;
    bool importacaoPreVendaPendente_ = false;
    std::shared_ptr<TVenda> vendaImportacao_;
    bool alterarInfoItens_ = false;
    bool importacaoNestaAtivacao_ = false;
    // The progress gauge of an import.
    int progressoMinimo_ = 0, progressoMaximo_ = 0, progressoPosicao_ = 0;
    TLocalEntrega localEntrega_;
    int qtdeTrocasDocumento_ = 0;
    bool importadoDeTrocas_ = false;
    int numeroTroca_ = 0;
    bool orcamentoImportado_ = false;
    QString chaveCupomImportacao_;
    QString codPrazoMemorizado_;
    QList<TReceituarioItem> receituarios_;
    bool validandoImportacao_ = false;
    QString codPedidoImp_;
    QString mensagemImportacao_;
};
