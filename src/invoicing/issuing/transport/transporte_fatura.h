#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <memory>

class TMotorFatura;
class TCdoperc;
class TPedidoi;
class TProduto;
class TRegimeEspecial;
class TSelecaoAbastecimentos;

// The carrier, the vehicle and the volumes of the invoice (the
// "Transportadora" tab): the look-ups of a plate's state, of a vehicle's
// RNTRC and of a carrier's state, the field handlers, the check before
// billing and the copy of the tab into the document's transport record.
// Exit handlers take whether the field was left with Enter.
class TTransporteFatura {
public:
    explicit TTransporteFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- Look-ups ---------------------------------------------------------
    // The state of the city of the registered vehicle; empty when none.
    void FEstadoVeiculo(const QString& Placa, QString& Estado);
    // The vehicle's RNTRC when it holds more than separators; else empty.
    void FRntrcVeiculo(const QString& Placa, QString& Rntc);
    void FEstadoTransportadora(const QString& CodTranspt, QString& Estado);
    // The typed characters of a masked edit, without the mask's literals.
    void FTextoSemMascara(const QString& Controle, QString& Texto);

    // --- Carrier ------------------------------------------------------------
    void CodTransptChange();
    void CodTransptExit(bool Enter);
    bool FValidaTransportadora();
    void MostraTransportadoraExit();
    void DsTranspDataChange();
    // The carriers' codes, in the order of the look-up list.
    QStringList CodigosTransportadoras();

    // --- Vehicle ------------------------------------------------------------
    void PlacaChange();
    void PAtualizaRntrc();
    void PlacaExit(bool Enter);
    bool FPlacaValida();
    void UFVeiculoExit(bool Enter);
    bool FValidaEstadoVeiculo();

    // --- Volumes --------------------------------------------------------------
    // Whether the key reaches the edit: digits, Backspace and Enter.
    bool QtdVolumesKeyPress(QChar Tecla);
    void btnCalculaVolumeClick();
    // The freight-type edit takes "1", "2", Backspace and Enter.
    bool TipoFreteAutonomoKeyPress(QChar Tecla);

    // --- Check and copy -------------------------------------------------------
    bool FValidaDadosTransporte();
    // Raises "Erro ao atualizar os dados de transporte: " + line break +
    // the cause.
    void PAtualizaDadosTransporte();
    // The invoice's TRANSPNF row (FNumeroNota, SerieAtual) replaced by the tab.
    void PGravaTranspNF(const QString& NumNF);

    // --- Credit reversal ("Estorno de Crédito ICMS") ---------------------------
    // The option chosen in "Saldo credor:": the origin fields of a
    // difference invoice (option 2), the guidance, and both memos rebuilt.
    void cmbSaldoCredorClick();
    void cmbSaldoCredorEnter();
    void cmbSaldoCredorExit();
    void PMensagemSaldoCredor();
    // Appends the legal text of the option to "DadosAdic"; Texto the whole
    // memo afterwards.
    void PMontaTextoEstornoCredito(QString& Texto);
    void PObservacaoSaldoCredor();
    bool FValorEstornoPositivo();
    // An option chosen, a value, and with a special regime in force the
    // balance confirmed; true for any other operation.
    bool FValidaSaldoCredor();
    // The NF-e a difference invoice refers to was issued for the balance.
    bool FConfereNotaSaldoCredor();
    bool FValidaNotaDiferencaSaldo();
    // The NF-e preview is offered: no service, NF-e in use and no kind of
    // adjustment invoice.
    bool FPermitePrevisualizacaoNFe();
    bool FOperacaoNfeAjuste();
    bool FOperacaoComplemento();
    bool FOperacaoAjusteIcmsST();
    // The OK button's credit-reversal steps (false stops the billing) and
    // those of leaving the value or discount edits (false ends the exit).
    bool FPreparaEstornoCredito();
    bool PSaidaValorEstornoCredito();

    // --- Import and export data ------------------------------------------------
    // The DI dialog edits the document's import data, then the copy into
    // the items, the entry form's document, the discount check and totals.
    void btItensImportacaoClick();
    void btItensExportacaoClick();
    void cbBasePisCofinsIgualDIClick();
    // Each item of the document with an import line's product (the last
    // one when several) takes its import tax, customs expenses, AFRMM and
    // Siscomex, rounded to cents.
    void PCopiaValoresImportacao();
    // The order's DI header into the document's import data; an order
    // without a complement row gets one (its keys only).
    void PCarregaImportacao(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente,
                            const QString& TipoPedido);
    bool FCarregaImportacaoPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente,
                                  const QString& TipoPedido);
    // One order item's DI values, its complement row kept at TotalItem;
    // the line is added to the import data whatever happens, with the
    // order item's total (TotalItemPedido).
    void PCarregaImportacaoItem(const QString& CodEmpresa, const QString& CodPedido, double TotalItem,
                                const QString& CodGrade, const QString& CodProd, const QString& CodCliente,
                                const QString& TipoPedido, const TProduto* Produto, double TotalItemPedido);
    void PCarregaExportacao(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente,
                            const QString& TipoPedido);
    void PCarregaExportacaoItem(const QString& CodEmpresa, const QString& CodPedido, const QString& CodGrade,
                                const QString& CodProd, const QString& CodCliente, const QString& TipoPedido,
                                const TProduto* Produto, const TPedidoi& Item);
    // CADFABR's description; empty for a blank or unknown code.
    QString FDescricaoFabricante(const QString& CodFabric);
    // The invoice's COMPLNFE and COMPLNFEI import rows (NF-e with a DI
    // number other than 0), and its export rows written afresh (NF-e of an
    // export operation). Database errors reach the billing.
    void PGravaComplNFeImportacao(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    void PGravaComplNfeIImportacao(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    void PGravaComplNFeExportacao(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    void PGravaComplNfeIExportacao(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

    // --- Fuel-pump dispensings ---------------------------------------------------
    // The branch runs a fuel station (PARAMECF.USAPOSTO).
    bool FUsaPosto();
    // The order holds items of the fuel groups.
    bool FPedidoTemCombustivel(const QString& CodPedido, const QString& TipoPedido);
    // The fuel products of the order's items (once per item) and the grades
    // of those products' items.
    void PListaProdutosCombustivel(const QString& CodPedido, QStringList& Lista);
    void PListaGradesCombustivel(const QStringList& Produtos, const QString& CodPedido, QStringList& Lista);
    // Whether the billing ties dispensings to the invoice: a fuel station,
    // no return, an order not imported from another document, fuel on it.
    bool FVinculaAbastecimentosAoFaturar(const QString& CodPedido, const QString& TipoPedido);
    // "Seleciona Abastecimentos" with the open dispensings of the order's
    // fuels; the checked ones get the invoice's number and series. The
    // billing goes on whatever the clerk does there.
    void PVinculaAbastecimentos(const QString& NumNF, const QString& Serie, const QString& CodPedido);
    // The same in two halves, so that the window opens before the billing
    // holds a row: the clerk checks the dispensings before the run's first
    // write, and the run ties the ones still open to the invoice it
    // numbered. Nothing is kept when the billing offers no dispensings.
    void PEscolheAbastecimentos(const QString& CodPedido, const QString& TipoPedido);
    void PGravaAbastecimentosEscolhidos(const QString& NumNF, const QString& Serie);

private:
    bool exportacaoAtiva();
    bool FEstornoCredito() const;
    QString FEstadoFilial();
    std::unique_ptr<TRegimeEspecial> FRegimeEspecialVigente();
    std::unique_ptr<TCdoperc> operacaoAtual();

    struct TTransportadora {
        QString Codigo, Nome, TransporteProprio, InscEst;
    };
    QList<TTransportadora> transportadoras();
    // The carrier of CodTranspt in the list; null when none.
    const TTransportadora* localiza(const QString& Codigo);
    QString semAcentos(const QString& Controle) const;

    TMotorFatura& m_;
    std::shared_ptr<TSelecaoAbastecimentos> abastecimentosEscolhidos_;
    QList<TTransportadora> transportadoras_;
    bool carregadas_ = false;
};
