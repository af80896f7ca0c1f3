#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>

class TCdoperc;
class TParametrosBO;
class TCliente;
class TMotorDigEmNf;

// The header fields of the entry form (operation, date, order number,
// customer, sellers, payment term, carrier), their exits and the header
// checks.
//
// A field's exit (`…Exit`) is what the screen's key filter calls when the
// field is left; it runs the field's check (`…Exit2`) when the field was
// left with Enter. The header save runs the same checks again and stops at
// the first that answers false. A check that refuses tells the clerk, puts
// the focus back on its field (emptied where the refusal says so) and
// writes nothing. The codes are padded to their stored width before they
// are looked up ("7" is operation "007", "12" seller "0012").
//
// Everything reads and writes through the engine's attachment. The writes
// (an order's installments, the status given back to a pre-sale) run in the
// caller's transaction; only the in-use mark of an order commits on its own.
class TCabecalhoDigEmNf {
public:
    explicit TCabecalhoDigEmNf(TMotorDigEmNf& Motor);
    ~TCabecalhoDigEmNf();

    // What the header hands on to the rooms of the form that own it: the
    // header's display, clearing, disabling and buttons, the deletion, the
    // switch back from the items (around a print), the lots of an order
    // about to be printed (complete where the settings control lots written
    // off on sale) and the NF-e generator's list of register gaps for the
    // customer (empty: none). The engine points them there. Unset, each is
    // skipped, except the deletion and the NF-e register gaps, which raise
    // "Rotina não implementada!".
    struct TAcoesCabecalho {
        std::function<void()> PMostraDadosCab;
        std::function<void()> PCamposLimpaCab;
        std::function<void()> PCamposNaoEnabledCab;
        std::function<void()> HabilitaOpcaoCab;
        std::function<void(bool Silencioso)> PExcluiCab;
        std::function<bool()> FMudaDeOpcao;
        std::function<bool()> LotesDoPedidoCompletos;
    };
    const TAcoesCabecalho& Acoes() const { return acoes_; }
    void DefinirAcoes(TAcoesCabecalho Valor) { acoes_ = std::move(Valor); }

    // --- operation type, date and order number -------------------------
    void CodOperExit();
    bool CodOperExit2();
    void DataPedidoExit();
    bool DataPedidoExit2();
    void CodPedidoExit();
    bool CodPedidoExit2();

    // Entering a lookup with Enter while its code is empty puts it on its
    // list's first entry and answers true: the screen drops the list down.
    // With a code typed the lookup shows that code.
    bool MostraOperacaoEnter();
    bool MostraVendedorEnter();
    bool MostraVendedor2Enter();
    bool MostraTransportadoraEnter();
    bool MostraPrazoEnter();

    // --- customer, seller, payment term and carrier ---------------------
    void CodClienteExit();
    // Sender: the object name of the control the check runs for.
    bool CodClienteExit2(const QString& Sender);
    void CodVendedorExit();
    // MantemComissao: the commission typed stays (the save passes true).
    bool CodVendedorExit2(bool MantemComissao);
    // The seller must exist and not be inactive; a refusal empties the code.
    bool ValidaVendedorAtivo(QString& CodVendedor);
    void CodPrazoExit();
    bool FValidaPrazo();
    void CodTransptExit();
    bool CodTransptExit2();

    // --- customer tests, change handlers and order navigation -----------
    // The customer's overdue receivables in the branch at the movement date.
    double FTotalDebitoVencido(const QString& CodEmpresa, const QString& CodCliente);
    // The credit of the customer in CodCliente ("Informações do cliente:"),
    // as PARATLM.MostraInfCliente asks: never (0), only with an overdue
    // debt or no credit left (1), always (other values).
    void PMostraInfCliente();
    bool FValidaCPFCNPJCliente();
    bool FValidaIECliente();
    // The next (previous) stored order of the branch and type after (before)
    // CodPedidoAtual, not voided and of an operation the user may use; it
    // becomes the header data set. CodPedidoEncontrado is empty when there
    // is none (and the data set is then closed).
    void FProximoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedidoAtual,
                        QString& CodPedidoEncontrado);
    void FPedidoAnterior(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedidoAtual,
                         QString& CodPedidoEncontrado);
    void CodTransptChange();
    void TipoVendaChange();
    void CodVendedorChange();
    void CodVendedor2Change();
    void CodOperChange();
    void ObservacaoChange();
    void BtObsClick();
    void btPedVendClick();
    void MostraTransportadoraClick();

    // --- header lists and checks ----------------------------------------
    // Fills the lists the header's lookups show: the operations the branch
    // and the user may use, the active sellers, the carriers, the payment
    // terms not deactivated, the sale types.
    void PAbreListasCabecalho();
    void PAbreTiposVenda(bool SomenteAtivos);
    bool FTipoVendaAtivo(const QString& CodTVenda);
    bool FPrazoValido(const QString& CodPrazo);
    bool FOrcamentoRecebidoCaixa(const QString& CodOrc, const QString& CodEmpresa);
    bool FDataNoPeriodoCaixa(const QString& Data);
    void PExcluiParcelasPedido(const QString& CodEmpresa, const QString& CodPedido);
    // Prints the shown order where the clerk chooses, then returns the form
    // to the header.
    void PImprimePedido51();
    // Before the shown header is deleted: the pre-sale it came from gets its
    // status back, unless the blind check of the deliveries is in use.
    void PedidoCBeforeDelete();
    void PAtualizaStatusPreVenda();
    // The document value on which receivables are generated when they follow
    // the CFOP base: the items' quantities count their receivable extra
    // (QTAUXRECPORCFOP).
    double FValorPedidoBaseCFOP(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                bool AplicaDescontoCab, double DescontoPerc, double DescontoVlr, double Frete,
                                double DescontoAdicional, double OutrasDespesas, double Seguro,
                                const QString& TipoFrete, int CasasDecimais);

    // --- header enabling, payment term and operation rights -------------
    void PHabilitaCamposCab(bool HabilitaPrazo);
    void CodPrazoChange();
    void MostraPrazoClick();
    void MostraPrazoExit();
    void sbInformacaoPrazoClick();
    bool FLocPrazo();
    void FListaOperacoesUsuario(QString& Lista);
    bool FOperacaoPermitidaUsuario();
    // The receivables choice of an imported quote, shown but not editable.
    void PMostraReceberImportacao(bool GeraPelaDataNF);

    // --- in-use lock and header guards ------------------------------------
    // Takes the in-use mark of the shown order for the session user; false
    // (told when Mostra) when another user holds it.
    bool FVerificaPedidoEmUso(bool Mostra);
    bool FValidaEnderecoFilialCliente();
    void PTipoDocumentoPedido(const QString& Codempresa, const QString& Tipopedido, QString& Tipodocto,
                              const QString& Codpedido);
    void PMostraNumeroNotaEmitida(bool Mostra);

    // --- operation CFOP against the destination state -------------------
    bool FValidaCFOPDestino(const QString& TpOperacao, const QString& CFOP, const QString& TipoCliente,
                            const QString& UFEntregaCliente);
    // Nothing in the registers blocks the document's NF-e (or NFS-e).
    bool FValidaEmissaoNFe();

    // TpOperacao of the header operation
    const QString& TpOperacaoAtual() const { return tpOperacaoAtual_; }
    void DefinirTpOperacaoAtual(QString Valor) { tpOperacaoAtual_ = std::move(Valor); }
    bool VariosCFOP() const { return variosCFOP_; }
    void DefinirVariosCFOP(bool Valor) { variosCFOP_ = Valor; }
    // --- state: header fields and checks ---
    // The header's customer as last checked
    const std::unique_ptr<TCliente>& Cliente() const { return cliente_; }
    void DefinirCliente(std::unique_ptr<TCliente> Valor);
    // The operation's ICMS switch
    const QString& IcmsOperacao() const { return icmsOperacao_; }
    void DefinirIcmsOperacao(QString Valor) { icmsOperacao_ = std::move(Valor); }
    // The operation asks for the INSS withheld
    bool SolicitaInssRetido() const { return solicitaInssRetido_; }
    void DefinirSolicitaInssRetido(bool Valor) { solicitaInssRetido_ = Valor; }
    // The operation moves stock (AtualEst)
    const QString& AtualEstOperacao() const { return atualEstOperacao_; }
    void DefinirAtualEstOperacao(QString Valor) { atualEstOperacao_ = std::move(Valor); }
    // The operation's fiscal books kind
    const QString& GeraLivrosOperacao() const { return geraLivrosOperacao_; }
    void DefinirGeraLivrosOperacao(QString Valor) { geraLivrosOperacao_ = std::move(Valor); }
    // Supplier linked to the customer
    const QString& CodFornecCliente() const { return codFornecCliente_; }
    void DefinirCodFornecCliente(QString Valor) { codFornecCliente_ = std::move(Valor); }
    const QString& PessoaFJCliente() const { return pessoaFJCliente_; }
    void DefinirPessoaFJCliente(QString Valor) { pessoaFJCliente_ = std::move(Valor); }
    // Document total when the customer was checked
    double ValorDocumentoCliente() const { return valorDocumentoCliente_; }
    void DefinirValorDocumentoCliente(double Valor) { valorDocumentoCliente_ = Valor; }
    // State the goods go to
    const QString& UFDestino() const { return uFDestino_; }
    void DefinirUFDestino(QString Valor) { uFDestino_ = std::move(Valor); }
    // State of the delivery place, empty: none
    const QString& UFLocalEntrega() const { return uFLocalEntrega_; }
    void DefinirUFLocalEntrega(QString Valor) { uFLocalEntrega_ = std::move(Valor); }
    // The customer's sale type was applied
    bool TipoVendaClienteAplicado() const { return tipoVendaClienteAplicado_; }
    void DefinirTipoVendaClienteAplicado(bool Valor) { tipoVendaClienteAplicado_ = Valor; }
    bool CodPedidoSaiuComEnter() const { return codPedidoSaiuComEnter_; }
    void DefinirCodPedidoSaiuComEnter(bool Valor) { codPedidoSaiuComEnter_ = Valor; }
    // An imported quote's receivables follow the invoice date
    bool ReceberPelaEmissao() const { return receberPelaEmissao_; }
    void DefinirReceberPelaEmissao(bool Valor) { receberPelaEmissao_ = Valor; }

    // The entries (code, name) of the header's lookups.
    const QList<QPair<QString, QString>>& ListaOperacoes() const { return listaOperacoes_; }
    void DefinirListaOperacoes(QList<QPair<QString, QString>> Valor) { listaOperacoes_ = std::move(Valor); }
    const QList<QPair<QString, QString>>& ListaVendedores() const { return listaVendedores_; }
    void DefinirListaVendedores(QList<QPair<QString, QString>> Valor) { listaVendedores_ = std::move(Valor); }
    const QList<QPair<QString, QString>>& ListaTransportadoras() const { return listaTransportadoras_; }
    void DefinirListaTransportadoras(QList<QPair<QString, QString>> Valor) { listaTransportadoras_ = std::move(Valor); }
    const QList<QPair<QString, QString>>& ListaTiposVenda() const { return listaTiposVenda_; }
    void DefinirListaTiposVenda(QList<QPair<QString, QString>> Valor) { listaTiposVenda_ = std::move(Valor); }
    const QList<QPair<QString, QString>>& ListaPrazos() const { return listaPrazos_; }
    void DefinirListaPrazos(QList<QPair<QString, QString>> Valor) { listaPrazos_ = std::move(Valor); }

private:
    TAcoesCabecalho acoes_;
    static inline const QString S = QStringLiteral("S");
    static bool umDe(const QString& Valor, std::initializer_list<const char16_t*> Opcoes);
    static bool modoEdicao(const QString& OpcaoCab) { return OpcaoCab == u"I" || OpcaoCab == u"A"; }
    TParametrosBO& parametrosBO() const;

    // Codigo padded with zeros to its stored width; false, leaving it as it
    // is, when it is longer than that width (a code that cannot exist,
    // never cut to fit).
    static bool completaCodigo(QString& Codigo, int Tamanho);

    bool saiuComEnter() const;
    bool saiuComEsc() const;
    QString filial() const;
    QString usuario() const;
    QDate dataMovimento() const;
    void habilitaDescontosCab(bool Habilitar);
    void PCamposDevolucaoOperacao(const TCdoperc& Op);
    void aplicaTipoVendaCliente(const TCliente& Cliente);
    bool clienteDoPedidoDevolvido(const QString& CodCliente);
    bool aliquotaEstadoCadastrada(const QString& Estado);
    bool entraNaLista(const QString& Codigo, const QString& Lookup, const QList<QPair<QString, QString>>& Lista);
    // The notice for goods delivered to a place in another state.
    static QString textoEntregaInterestadual();
    // The operation of the code, read into the engine's CdOperc (emptied
    // when there is none).
    bool carregaOperacao(const QString& CodOper);
    // The operations of the header's list (active, of the kinds the branch's
    // state allows, of the user's), as a condition over CDOPERC.
    QString condicaoOperacoes(QList<QPair<QString, QVariant>>& Parametros) const;
    bool carregaCliente(const QString& CodCliente);
    void recusaOperacao(const QString& Mensagem, bool Alerta);
    bool papelSelecaoNotas(const TCdoperc& Op);
    void recusaCliente(const QString& Mensagem, bool Informacao = false);
    bool focoEm(const QString& Controle) const;
    void focaPrimeiroDisponivel(const QStringList& Controles);
    void somenteNumeros(const QString& Controle);
    bool navegaPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedidoAtual,
                      bool Proximo, QString& CodPedidoEncontrado);
    QString proximoNumeroPedido();
    // A kind "B" operation that annuls a received CT-e's freight.
    static bool anulacaoFrete(const TCdoperc* Op);
    // The issued-invoice selection in its freight-annulment role, from a
    // header exit.
    void abreSelecaoAnulacaoFrete();
    // An order number accepted in inclusion (true), unless it was left with
    // Enter on a freight annulment: then the CT-e selection opens (false).
    bool FInclusaoSemAnulacaoFrete();
    bool geraReceber() const;
    // The header's operation, or nullptr.
    const TCdoperc* operacao() const;
    bool semExcecao(const std::function<bool()>& Verificacao);

    TMotorDigEmNf& m_;
    QList<QPair<QString, QString>> listaOperacoes_;
    QList<QPair<QString, QString>> listaVendedores_;
    QList<QPair<QString, QString>> listaTransportadoras_;
    QList<QPair<QString, QString>> listaTiposVenda_;
    QList<QPair<QString, QString>> listaPrazos_;
    QString tpOperacaoAtual_;
    bool variosCFOP_ = false;
    std::unique_ptr<TCliente> cliente_;
    QString icmsOperacao_;
    bool solicitaInssRetido_ = false;
    QString atualEstOperacao_;
    QString geraLivrosOperacao_;
    QString codFornecCliente_;
    QString pessoaFJCliente_;
    double valorDocumentoCliente_ = 0;
    QString uFDestino_;
    QString uFLocalEntrega_;
    bool tipoVendaClienteAplicado_ = false;
    bool codPedidoSaiuComEnter_ = false;
    bool receberPelaEmissao_ = false;
};
