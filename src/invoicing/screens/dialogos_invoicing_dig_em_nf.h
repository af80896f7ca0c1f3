/*
 * Declares the modal windows the invoice entry form can open, as overrides on top of the set
 * inherited from TDialogosTelaDigEmNf. The form's engine calls them through the base interface, so
 * it needs no knowledge of the dialog classes behind them. Answers travel back in three ways: a
 * bool with writable reference parameters, a std::optional that is empty when there is no result,
 * or a smart pointer that can be null. The class declares no data of its own, so what a dialog
 * needs has to arrive through the parameters.
 */
#pragma once

#include "invoicing/entryform/screens/dialogos_tela_dig_em_nf.h"

// The entry form's modal windows together with the import dialogs of this
// folder; registered in place of the entry form's own set at start-up.
class TDialogosInvoicingDigEmNf : public TDialogosTelaDigEmNf {
public:
    // registrarTelasInvoicing calls this right after TDialogosTelaDigEmNf::Registrar. Keep that
    // order, because this set has to be the one left in the registry.
    static void Registrar();

    // Both codes are writable references, so the company and the order can come back through them
    // beside the bool.
    bool PesquisaPedidos(QString& CodEmpresa, QString& CodPedido) override;

    std::optional<TPedidoImportacao> ImportacaoPedido(const QString& CodOperNota, bool ModoServicos,
                                                      bool SemPDV) override;
    QString ImportaCupomFiscal(const QString& CodOperNota) override;
    void MostrarContingenciaNFe(int Modo) override;
    void VerificaValidadeCertificado() override;
    bool ExibeNotasPendentes() override;
    void NotasPendentesSefaz() override;
    QString CaminhoCertutil() override;
    void AtualizaCadeiaCertificado() override;
    bool InformaPercentualDiferimento(double& Percentual, bool Editavel) override;
    // Apuracao is the caller's own unique_ptr passed by reference, so an implementation can fill,
    // replace or reset it while ownership stays with the caller.
    void InformaValoresApuracaoICMSST(const QString& Tipo, std::unique_ptr<TNfsaidcapuracaoicmsst>& Apuracao) override;
    bool SolicitaCodigoBeneficio(const QString& CST, const QString& CodProd, bool Obrigatorio,
                                 const QString& EstadosSemCodigo, const QString& EstadoFilial) override;
    void SolicitaCodEnquadramentoIPI(const QString& CodProd, QString& Codigo) override;
    void ObservacaoEmNf(QString& Observacao1, QString& Observacao2, QString& Observacao3) override;
    bool EditarNotaProdutorRural(TNotaProdutoRural& Nota, const QString& EstadoCliente) override;
    bool InformaMunicipioNFSe(TMunicipionfse& Municipio, const QString& Estado, const QString& CodCidade) override;
    // Cupom is read-only; the resulting order is a separate object that the caller owns. Texts for
    // the user go back through Informacao and Alerta.
    std::unique_ptr<TPedidoc> ImportaCupom(int Tipo, const QString& CodOper, const TPedidoc& Cupom,
                                           QString& Informacao, QString& Alerta) override;
    std::optional<TTransferenciaImportada> ImportaTransferencia() override;
    std::optional<TOrcamentoEscolhido> ImportacaoOrcamento(const QString& CodPedido) override;
    bool IndicaDocumentoEntrada(TNfsaidcressarcimentost& Documento) override;
    void PedidosPorVendedor() override;
    bool InformaDadosVeiculo(TPedidoiVeiculo& Veiculo, const QString& CodProd, const QString& Descricao,
                             bool Editavel) override;
    // Item is a raw pointer, so the signature hands over no ownership; the lines are delivered
    // through Linhas.
    bool SelecaoDocumentoOrigem(const TAberturaDocumentoOrigem& Abertura, TItem* Item,
                                TColPedidoidevolucao& Linhas) override;
    bool ValidaDocumentoDAV(TVenda& Venda, QString& Motivo) override;
    bool SelecionaCTeRecebido(TCTeRecebido& CTe, const QString& ModoCab, const QString& CodPedido) override;
    bool GravaItensRelacionados(const TColPedidoIRelacionado& Relacionados) override;
    // The seven key fields, from company to IdItem, are the same ones ValidaSaldoRelacionado
    // takes, so a change to the key concerns both.
    bool ExcluiItensRelacionados(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                 const QString& CodProd, const QString& CodGrade, int Sequencia,
                                 int IdItem) override;
    bool SelecionaNotaEmitida(const TAberturaNotaEmitida& Abertura, TNotaEmitidaEscolhida& Escolha) override;
    // The return selections and the delivery place (their own file).
    bool SelecionaNotasRestituicaoST(std::shared_ptr<TColRestituicaoicmsstdev>& Notas, QString& CodCliente,
                                     double& Valor) override;
    // An empty result means the dialog gave no document. SemDocumento is part of the interface,
    // but this implementation does not read it.
    std::optional<TTrocasSelecionadas> SelecionaTrocas(const QString& CodOper, bool SemDocumento) override;
    // Local carries the current address in and the edited one out; it is overwritten only when the
    // method returns true.
    bool DefineLocalEntrega(const QString& CodCliente, TLocalEntregaDialogo& Local) override;
    bool ValidaSaldoRelacionado(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                const QString& CodProd, const QString& CodGrade, int Sequencia, int IdItem,
                                double Quantidade) override;
    void AlteraCFOPCSTnaNF(const QString& CFOPs, const QString& CFOPs2, const QString& CodEmpresa,
                           const QString& TipoPedido, const QString& CodOper, const QString& CodPedido) override;
    int InformaMotivoDesoneracao(const QString& CST, const QString& CodCliente) override;
    int FInformaMotivoDesoneracao(const QString& CST, const QString& CodCliente) override;
    bool InformaCreditamentoIcmsOp(QDateTime& Periodo, double& Total) override;
    QString SelecionaCstIpi() override;
    void ConfiguraEtiquetaNF(const QString& NivelAcesso, const QString& CodEtiq) override;
    std::unique_ptr<TPedidoc> ImportaPreVenda(const QString& CodOper, TVenda& PreVenda, const QString& CodPedido,
                                              QString& Informacao, QString& Alerta) override;
    std::shared_ptr<TVenda> PesquisaImportacaoDAV(const QString& CodEmpresa, const QString& CodOper) override;
    std::shared_ptr<TVenda> SelecionaPreVenda(const QString& CodOper, bool PeloOrcamento) override;
    // The optional keeps "no item" apart from an item whose number is 0, which a plain int could
    // not do.
    std::optional<int> SelecionaItemRepetido(const QString& CodProd, const QList<TItemRepetido>& Itens,
                                             const QString& Aviso) override;
    std::optional<int> ProdutosRepetidos(const QString& CodProd, const QList<int>& IdsItem) override;
    std::optional<int> ProdutosRepetidosOrigem(const QString& CodProd, const QList<int>& IdsItem,
                                               const QString& Aviso) override;
    // The product searches of the item: "Pesquisa de Produtos".
    std::optional<QPair<QString, QString>> PesquisaProdutoItem() override;
    QString PesquisaProdutoAgrupado() override;
    // Unlike PesquisaProdutoAgrupado, which returns a plain QString, this can tell an empty text
    // from no answer at all.
    std::optional<QString> PesquisaReferencia(const QString& CodEmpresa, const QString& Referencia) override;
    QString SelecionaNotaEntrada(const QString& CodFornec) override;
};
